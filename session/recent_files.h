// The data files opened last, kept in the settings file's [Data] section as Recent1 to
// Recent5, full paths, the newest first.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ferrolin {

inline constexpr std::string_view kDataSection = "Data";

// The section's list as the file holds it: the keys Recent1 to Recent5 that are there and
// not empty, in their order.
std::vector<std::string> ReadRecentFiles(std::string_view file);

// Whether the settings file can keep `path` as it is: a key's value is one line, so a path
// with a line end in it would read back as another path.
bool CanKeepRecentFile(std::string_view path);

// The keys of the list `now` whose paths are not those of the list `read`, a place past the
// end of `now` written empty: nothing while the list is as it was read. A path the file
// cannot keep is left out of the list written.
std::vector<std::pair<std::string_view, std::string>> ChangedRecentKeys(
    const std::vector<std::string>& read, const std::vector<std::string>& now);

}  // namespace ferrolin

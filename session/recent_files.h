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

// Recent1 to Recent5 for `recent`, a key past its end written empty.
std::vector<std::pair<std::string_view, std::string>> RecentFileKeys(
    const std::vector<std::string>& recent);

}  // namespace ferrolin

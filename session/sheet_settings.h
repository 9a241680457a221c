// The calculation sheet's title block kept in the settings file's [Sheet] section, so that
// the next run's sheets carry the project and the names this one ended with.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/title_block.h"

namespace ferrolin {

// The section of the settings file's text `file`; a key it lacks is empty.
TitleBlock ReadKeptTitleBlock(std::string_view file);

// The keys and values of `now` that differ from `read`, in the section's order, each value
// on one line.
std::vector<std::pair<std::string_view, std::string>> ChangedTitleKeys(const TitleBlock& read,
                                                                       const TitleBlock& now);

}  // namespace ferrolin

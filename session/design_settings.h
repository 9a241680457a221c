// The design case kept in the settings file's [Design] section, each field as the user
// typed it, so that the next run starts with the case this one ended with.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "properties/design/design_entry.h"

namespace ferrolin {

inline constexpr std::string_view kDesignSection = "Design";

struct KeptDesign {
    DesignEntry entry;
    // "Code takes one of B31.3, EN13480, Barlow" where the file names another code: no
    // case then, until one is chosen.
    std::string codeProblem;
};

// The section of the settings file's text `file`; each key it lacks keeps its default. A
// unit the input does not take is kept as none, which the case then refuses.
KeptDesign ReadKeptDesign(std::string_view file, char decimalSeparator);

// The section's keys and values for `entry`, in the order they are written.
std::vector<std::pair<std::string_view, std::string>> KeptDesignKeys(const DesignEntry& entry);

}  // namespace ferrolin

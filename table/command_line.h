// The command line of ferrolin-table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "property_table.h"

namespace ferrolin {

inline constexpr const char* kTableUsage =
    "usage: ferrolin-table [--material carbon|stainless|both] [--format csv|tsv] [--raw]\n"
    "                      [--data FILE] [--ini FILE] [--output FILE]\n";

struct CommandLine {
    TableOptions options;  // all but the decimal separator, which the locale gives
    std::string data;      // empty: FERROLIN.TXT beside the program
    std::string ini;       // empty: FERROLIN.INI beside the program
    std::string output;    // empty: standard output
};

// The options of `arguments` (the program's name left out), or nothing when they are not
// the program's: an unknown option, a value missing or not one of its choices, an option
// given twice, or an argument that is no option.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace ferrolin

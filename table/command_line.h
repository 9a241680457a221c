// The command line of ferrolin-table, read as GNU tools read theirs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "properties/selection/check_table.h"
#include "sheet/title_block.h"
#include "table_options.h"

namespace ferrolin {

inline constexpr const char* kTableProgram = "ferrolin-table";

// Options as given: each name without dashes, and its value.
using GivenOptions = std::vector<std::pair<std::string, std::string>>;

struct CommandLine {
    enum class Action { Table, Help, Version };
    Action action = Action::Table;
    TableOptions options;  // all but the decimal separator, which the locale gives
    std::string data;      // empty: FERROLIN.TXT beside the program
    std::string ini;       // empty: FERROLIN.INI beside the program
    std::string output;    // empty (or "-" on the command line): standard output
    // Each check's options as given, by their names without dashes, in their order. The
    // checks of one part share its options: a gas's are the flow's.
    std::array<GivenOptions, kCheckCount> cases;
    LightestOf lightest = LightestOf::None;  // --lightest[=row|table]
    // --columns: a count, or the data file's heading's (0); none: the settings file's.
    std::optional<std::int32_t> columns;
    // --check-data: the data file's problems instead of the table.
    bool checkData = false;
    // --sheet's cell, "SIZE/CLASS", and the sheet's title block.
    std::optional<std::string> sheet;
    TitleBlock sheetTitle;

    GivenOptions& Given(CheckKind check) { return cases[static_cast<std::size_t>(BoxOf(check))]; }
    const GivenOptions& Given(CheckKind check) const {
        return cases[static_cast<std::size_t>(BoxOf(check))];
    }
};

// The value of `option` as given; none where it is not.
const std::string* ValueIn(const GivenOptions& given, std::string_view option);

struct ParsedCommandLine {
    CommandLine line;
    // Empty when the arguments are the program's; else what is wrong with them, for
    // "ferrolin-table: <problem>".
    std::string problem;
};

// The options of `arguments` (the program's name left out), parsed by getopt_long: both
// "--option value" and "--option=value", unambiguous abbreviations, "--" to end the
// options. --help and --version end the parse where they stand. A problem is an unknown
// option, a value missing, empty or not one of its choices, an option given
// twice, or an argument that is no option.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage and one line on each option, as --help prints it.
std::string HelpText();

// Every long option the parser takes, without its dashes, in the order of the help.
std::vector<std::string> LongOptionNames();

}  // namespace ferrolin

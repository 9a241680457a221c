// ferrolin-table's options, in the order of its help and manual page: the table's own,
// each check's from the check table, then the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "properties/selection/check_table.h"

namespace ferrolin {

// getopt_long's values for the table's own options: past every character, so that no
// short option takes one of them. A check's options take theirs from kFirstCaseOption on.
enum OptionId : int {
    kMaterial = 256,
    kFormat,
    kSeparator,
    kUnits,
    kRaw,
    kData,
    kIni,
    kOutput,
    kColumns,
    kCheckData,
    kLightest,
    kSheet,
    kSheetProject,
    kSheetLine,
    kSheetRevision,
    kSheetPreparedBy,
    kSheetCheckedBy,
    kSheetDate,
    kHelp,
    kVersion,
    kFirstCaseOption = 1000,
};

struct OptionText {
    std::string name;
    int id;
    int takesValue;                  // as getopt_long's option says it
    std::string shown;               // the option as the help shows it
    std::string help;                // its lines, each under the one before
    std::optional<CheckKind> check;  // the check whose case it belongs to
};

// Every option, in the help's order.
const std::vector<OptionText>& Options();

// The option of `id`; none for another.
const OptionText* OptionById(int id);

}  // namespace ferrolin

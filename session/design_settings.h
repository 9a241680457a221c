// The design case kept in the settings file's [Design] section, each field as the user
// typed it, so that the next run starts with the case this one ended with.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mark_by.h"
#include "properties/design/design_entry.h"
#include "properties/design/flow_entry.h"
#include "properties/design/gas_entry.h"
#include "properties/design/load_entry.h"
#include "settings/access_settings.h"

namespace ferrolin {

// What the table's marks show: whether the table is marked, and by which of the cases.
struct MarkChoice {
    bool markTable = true;
    MarkBy by = kByPressure;

    bool operator==(const MarkChoice&) const = default;
};

struct KeptDesign {
    DesignEntry entry;
    LoadEntry load;
    FlowEntry flow;
    GasEntry gas;  // the flow's fields while its fluid is a gas
    MarkChoice marking;
    // "Code takes one of B31.3, EN13480, Barlow" where the file names another code: no
    // case then, until one is chosen; the same of the support model for the load case.
    std::string codeProblem;
    std::string modelProblem;
};

// A key's value holds no line end or NUL: a text pasted with one keeps its other
// characters, each such byte a blank.
std::string OneLine(std::string text);

// Of `now`, the keys whose values are not those of `read`: the same keys in the same order,
// as a section's keys were read and as they stand at close.
std::vector<std::pair<std::string_view, std::string>> ChangedValues(
    const std::vector<std::pair<std::string_view, std::string>>& read,
    std::vector<std::pair<std::string_view, std::string>> now);

// The section of the settings file's text `file`; each key it lacks keeps its default (the
// contents: water of `water` kg/mm3), and a marking the program does not know keeps its
// own. A unit the input does not take is kept as none, which the case refuses.
KeptDesign ReadKeptDesign(std::string_view file, char decimalSeparator, float water);

// The section's keys and values for the cases, in the order they are written.
std::vector<std::pair<std::string_view, std::string>> KeptDesignKeys(const KeptDesign& kept);

}  // namespace ferrolin

// The design case kept in the settings file's [Design] section, each field as the user
// typed it, so that the next run starts with the case this one ended with.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mark_by.h"
#include "properties/design/input_keys.h"
#include "properties/selection/check_traits.h"
#include "settings/access_settings.h"

namespace ferrolin {

// What the table's marks show: whether the table is marked, and by which of the cases.
struct MarkChoice {
    bool markTable = true;
    MarkBy by = kByPressure;

    bool operator==(const MarkChoice&) const = default;
};

struct KeptDesign {
    // Each check's fields; the gas's are the flow's while its fluid is a gas.
    CaseEntries entries;
    MarkChoice marking;
    // By CheckKind: "Code takes one of B31.3, EN13480, Barlow" where the file names another
    // code: no case then, until one is chosen; the same of the support model for the
    // supports.
    std::array<std::string, kCheckCount> choiceProblems;

    template <CheckKind K>
    EntryOf<K>& Entry() {
        return entries.Get<K>();
    }
    template <CheckKind K>
    const EntryOf<K>& Entry() const {
        return entries.Get<K>();
    }
    std::string& ChoiceProblem(CheckKind check) {
        return choiceProblems[static_cast<std::size_t>(check)];
    }
    const std::string& ChoiceProblem(CheckKind check) const {
        return choiceProblems[static_cast<std::size_t>(check)];
    }
};

// Each check's fields as a new case starts, its contents water of `water` kg/mm3.
CaseEntries DefaultsOf(float water, char decimalSeparator);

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

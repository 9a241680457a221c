// A load case as the user types it, field by field: the fields' texts and units and the
// support model; and what the table's marks can answer.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "load_case.h"

namespace ferrolin {

struct LoadEntry {
    // By LoadInput; numbers in the locale's decimal separator, as typed.
    std::array<std::string, kLoadInputCount> texts;
    // None for a unit that was named but is none of the input's.
    std::array<DesignUnit, kLoadInputCount> units{};
    SpanModel model = SpanModel::Simple;

    std::string& Text(LoadInput input) { return texts[static_cast<std::size_t>(input)]; }
    const std::string& Text(LoadInput input) const {
        return texts[static_cast<std::size_t>(input)];
    }
    DesignUnit& Unit(LoadInput input) { return units[static_cast<std::size_t>(input)]; }
    DesignUnit Unit(LoadInput input) const { return units[static_cast<std::size_t>(input)]; }

    bool operator==(const LoadEntry&) const = default;
};

// The fields as a new case starts: full of water of `water` kg/mm3 (in kg/m3), bare, no
// other load or allowance, 203 GPa, a sag of 2.5 mm, no bending stress or spacing yet.
LoadEntry DefaultLoadEntry(float water, char decimalSeparator);

struct LoadReading {
    // The case, when it is set: a bending stress given and every field accepted. An empty
    // spacing is a case without one.
    std::optional<LoadCase> load;
    // By LoadInput: the message that refuses the field, empty where it is accepted.
    std::array<std::string, kLoadInputCount> problems;
};

// The fields of `entry`; an emptied field that has a default (every one but the bending
// stress and the spacing) reads as `defaults`' text in `defaults`' unit, as a new case
// would have it.
LoadReading ReadLoadEntry(const LoadEntry& entry, const LoadEntry& defaults, char decimalSeparator);

// The contents' density the supports and a flow share: `load`'s, `defaults`' where it is
// emptied, with its problem.
DesignValue ReadContents(const LoadEntry& load, const LoadEntry& defaults, char decimalSeparator);

}  // namespace ferrolin

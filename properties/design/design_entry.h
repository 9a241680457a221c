// A design case as the user types it, field by field: the code, each input's text and
// unit, and whether the table is marked; and what those texts make of it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "design_case.h"
#include "design_codes.h"

namespace ferrolin {

struct DesignEntry {
    DesignCode code = DesignCode::B31_3;
    // By DesignInput; numbers in the locale's decimal separator, as typed.
    std::array<std::string, kDesignInputCount> texts;
    // None for a plain number, and for a unit that was named but is none of the input's.
    std::array<DesignUnit, kDesignInputCount> units{};

    std::string& Text(DesignInput input) { return texts[static_cast<std::size_t>(input)]; }
    const std::string& Text(DesignInput input) const {
        return texts[static_cast<std::size_t>(input)];
    }
    DesignUnit& Unit(DesignInput input) { return units[static_cast<std::size_t>(input)]; }
    DesignUnit Unit(DesignInput input) const { return units[static_cast<std::size_t>(input)]; }

    bool operator==(const DesignEntry&) const = default;
};

// The fields as a new case starts: no pressure or stress, the codes' usual factors, no
// allowance and the code's mill under-tolerance, in MPa and mm.
DesignEntry DefaultDesignEntry(char decimalSeparator);

// The text `input` starts with under `code`: "1", "0.4", "12.5", ...; empty for the pressure
// and the stress.
std::string DefaultText(DesignInput input, DesignCode code, char decimalSeparator);

// The code chosen, as a user switches codes: a tolerance still at the old code's default
// takes the new one's.
void ChooseCode(DesignEntry& entry, DesignCode code, char decimalSeparator);

// What ReadDesignEntry makes of the fields: an emptied factor, allowance or tolerance takes
// its default, and the tolerance may end in "%", as on the command line.
struct DesignReading {
    // The case, when it is set: a pressure and a stress given, every field of the code
    // accepted.
    std::optional<DesignCase> design;
    DesignUnit pressureUnit = DesignUnit::MPa;
    // By DesignInput: the message that refuses the field, empty where it is accepted, not
    // the code's, or an empty pressure or stress (which is no case, not a fault).
    std::array<std::string, kDesignInputCount> problems;
};

DesignReading ReadDesignEntry(const DesignEntry& entry, char decimalSeparator);

}  // namespace ferrolin

// A gas case as the user types it, field by field; the roughness and the friction formula
// are the liquid flow's fields, shared.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "flow_case.h"
#include "gas_case.h"

namespace ferrolin {

struct GasEntry {
    // By GasInput; numbers in the locale's decimal separator, as typed.
    std::array<std::string, kGasInputCount> texts;
    // None for a unit that was named but is none of the input's.
    std::array<DesignUnit, kGasInputCount> units{};

    std::string& Text(GasInput input) { return texts[static_cast<std::size_t>(input)]; }
    const std::string& Text(GasInput input) const { return texts[static_cast<std::size_t>(input)]; }
    DesignUnit& Unit(GasInput input) { return units[static_cast<std::size_t>(input)]; }
    DesignUnit Unit(GasInput input) const { return units[static_cast<std::size_t>(input)]; }

    bool operator==(const GasEntry&) const = default;
};

// The fields as a new case starts: no flow, pressure, temperature, molar mass or limits
// yet; Z 1, 0.018 cP, 100 m.
GasEntry DefaultGasEntry(char decimalSeparator);

struct GasReading {
    // The case, when it is set: the flow rate, the inlet pressure, the temperature and the
    // molar mass given, and every field accepted. An empty limit is a case without it.
    std::optional<GasCase> gas;
    // By GasInput: the message that refuses the field, empty where it is accepted.
    std::array<std::string, kGasInputCount> problems;
    // What refuses the shared roughness, for a gas case otherwise set.
    std::string roughnessProblem;
};

// The gas fields of `entry`, with the friction formula and the roughness the liquid's fields
// give (ReadRoughness). An emptied Z, viscosity or length reads as its default; an emptied
// limit is no limit.
GasReading ReadGasEntry(const GasEntry& entry, FrictionFormula friction,
                        const DesignValue& roughness, char decimalSeparator);

// What a case needs that `entry` leaves empty, in its inputs' order, as the window asks for it
// while there is no gas case: "the molar mass".
std::vector<std::string> MissingGasWords(const GasEntry& entry);

}  // namespace ferrolin

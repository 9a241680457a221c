/*
 * Converts gas inputs to the units the gas check takes, writes the messages that refuse them, and
 * picks the GasCase field each one sets. Names, units, ranges and fields come from the input's row
 * in kGasInputs. A standard volume is read as a mass flow, so the molar mass must be known before
 * the flow rate is read; FlowRateIn goes back the other way.
 */
#include "gas_case.h"

#include <cctype>

namespace ferrolin {
namespace {

// InfoOf indexes the table by the enum's value without searching, so a row out of place would give
// one input another's units, range and field.
constexpr bool InputsInOrder() {
    for (std::size_t i = 0; i < kGasInputCount; ++i) {
        if (static_cast<std::size_t>(kGasInputs[i].input) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InputsInOrder(), "each input's row stands where its GasInput says");

// The reference temperature of a standard volume, K.
CheckedNumber ReferenceTemperature(DesignUnit unit) {
    switch (unit) {
        case DesignUnit::NormalCubicMetrePerHour:
            return kNormalTemperature;
        case DesignUnit::StandardCubicMetrePerHour:
            return kStandardTemperature;
        default:
            // Serves scfm and MMscfd, whose volumes are at 60 °F. Mass units would land here too,
            // so callers ask IsStandardVolume first.
            return kRankineOf60Fahrenheit / kRankinePerKelvin;
    }
}

}  // namespace

const GasInputInfo& InfoOf(GasInput input) { return kGasInputs[static_cast<std::size_t>(input)]; }

std::optional<DesignUnit> UnitNamed(GasInput input, std::string_view text) {
    if (InfoOf(input).units.empty() && text.empty()) {
        return DesignUnit::None;
    }
    return UnitAmong(InfoOf(input).units, text);
}

std::string UnitProblem(GasInput input) {
    if (input == GasInput::FlowRate) {
        std::string units;
        for (const DesignUnit unit : kGasFlowRateUnits) {
            units += (units.empty() ? "" : ", ") + std::string(UnitText(unit));
        }
        return "A gas flow rate is a mass or a standard volume: " + units;
    }
    return UnitsProblem(InfoOf(input).name, InfoOf(input).units);
}

std::string NameInSentence(GasInput input) {
    std::string name(InfoOf(input).name);
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::string GaugeProblem(GasInput input, std::string_view text) {
    // Compares the list's address, not its contents: an input counts as an absolute pressure only
    // if its row points at kAbsolutePressureUnits itself.
    if (InfoOf(input).units.data() != std::data(kAbsolutePressureUnits)) {
        return {};
    }
    for (const DesignUnit unit : kAbsolutePressureUnits) {
        const std::string gauge = std::string(UnitText(unit)) + "g";
        // The length test comes first because the subtraction is unsigned and would wrap for a
        // text shorter than the unit.
        if (text.size() >= gauge.size() &&
            SameLetters(text.substr(text.size() - gauge.size()), gauge)) {
            return "The " + NameInSentence(input) + " is absolute: give it in " +
                   std::string(UnitText(unit)) + ", not " +
                   std::string(text.substr(text.size() - gauge.size()));
        }
    }
    return {};
}

bool IsStandardVolume(DesignUnit unit) {
    return unit == DesignUnit::NormalCubicMetrePerHour ||
           unit == DesignUnit::StandardCubicMetrePerHour ||
           unit == DesignUnit::StandardCubicFootPerMinute ||
           unit == DesignUnit::MillionStandardCubicFeetPerDay;
}

DesignValue ReadGasInput(GasInput input, std::string_view number, DesignUnit unit,
                         char decimalSeparator, float molarMass) {
    const GasInputInfo& info = InfoOf(input);
    if (!IsStandardVolume(unit)) {
        return ReadConverted(info.name, number, unit, decimalSeparator, info.range);
    }
    return ReadConvertedBy(
        info.name, number, decimalSeparator, info.range, [unit, molarMass](CheckedNumber x) {
            return MassFlowOfStandardVolume(InCheckUnits(x, unit), ReferenceTemperature(unit),
                                            Stored(molarMass));
        });
}

CheckedNumber FlowRateIn(CheckedNumber massFlow, DesignUnit unit, float molarMass) {
    // The size of one `unit` in check units, to divide by: for kg/h it is 1/3600 kg/s, so 0.5 kg/s
    // gives 1800.
    const CheckedNumber one = InCheckUnits(CheckedNumber(1), unit);  // kg/s, or m3/s
    if (!IsStandardVolume(unit)) {
        return massFlow / one;
    }
    return massFlow * kGasConstant * ReferenceTemperature(unit) /
           (kStandardPressure * Stored(molarMass)) / one;
}

float& FieldOf(GasCase& gas, GasInput input, DesignUnit unit) {
    const GasInputInfo& info = InfoOf(input);
    // Must come before the pointers are used, since this input's row has both null. emplace() also
    // resets a limit already present to 0, so call this only to write a value.
    if (input == GasInput::MaxDrop) {
        return (unit == DesignUnit::Percent ? gas.maxDropPercent : gas.maxDropPerLength).emplace();
    }
    return info.field != nullptr ? gas.*info.field : (gas.*info.limit).emplace();
}

}  // namespace ferrolin

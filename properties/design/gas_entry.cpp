/*
 * Turns the typed texts and units of a gas case into a GasCase, or into messages by field that say
 * why there is none. DefaultGasEntry gives the starting texts, which ReadGasEntry also hands to
 * the field walk as its defaults. One GasCase is filled field by field through a callback, and it
 * is put in the reading only when the walk, the outlet limit and the shared roughness all pass.
 */
#include "gas_entry.h"

#include "entry_fields.h"

#include "properties/numbers/number_formats.h"

namespace ferrolin {
namespace {

// The order the fields are read in: the molar mass before the flow rate, which a standard
// volume takes it for.
constexpr GasInput kReadOrder[] = {
    GasInput::MolarMass,   GasInput::FlowRate,          GasInput::InletPressure,
    GasInput::Temperature, GasInput::Compressibility,   GasInput::Viscosity,
    GasInput::Length,      GasInput::MinOutletPressure, GasInput::MaxDrop,
    GasInput::MaxVelocity, GasInput::ErosionalC};
// An input added to GasInput needs its place in the order above, or the build stops here.
static_assert(std::size(kReadOrder) == kGasInputCount, "every field is read");

}  // namespace

GasEntry DefaultGasEntry(char decimalSeparator) {
    GasEntry entry;
    for (std::size_t i = 0; i < kGasInputCount; ++i) {
        // An input without units has an empty list, on which front() would be undefined.
        entry.units[i] =
            kGasInputs[i].units.empty() ? DesignUnit::None : kGasInputs[i].units.front();
        entry.texts[i] =
            WithDecimalSeparator(std::string(kGasInputs[i].defaultText), decimalSeparator);
    }
    return entry;
}

std::vector<std::string> MissingGasWords(const GasEntry& entry) {
    std::vector<std::string> missing;
    for (const GasInputInfo& info : kGasInputs) {
        if (info.whenEmpty == WhenEmpty::NoCase && entry.Text(info.input).empty()) {
            missing.push_back("the " + NameInSentence(info.input));
        }
    }
    return missing;
}

GasReading ReadGasEntry(const GasEntry& entry, FrictionFormula friction,
                        const DesignValue& roughness, char decimalSeparator) {
    const GasEntry defaults = DefaultGasEntry(decimalSeparator);
    GasReading reading;
    GasCase gas;
    gas.friction = friction;
    const auto read = [&](GasInput input, const std::string& text,
                          DesignUnit unit) -> std::optional<std::string> {
        // The molar mass is still 0 here when it was left out or refused. The empty optional
        // differs from the empty string below, which means accepted.
        if (input == GasInput::FlowRate && IsStandardVolume(unit) && !(gas.molarMass > 0)) {
            return std::nullopt;  // no molar mass to make it a mass: the molar mass says why
        }
        const DesignValue value = ReadGasInput(input, text, unit, decimalSeparator, gas.molarMass);
        if (!value.problem.empty()) {
            // A gauge pressure typed with its unit says what the field takes.
            const std::string gauge = GaugeProblem(input, text);
            return gauge.empty() ? value.problem : gauge;
        }
        FieldOf(gas, input, unit) = value.value;
        if (input == GasInput::FlowRate) {
            gas.flowUnit = unit;
        }
        return std::string();
    };
    bool set = ReadEntryFields(entry, defaults, kReadOrder, reading.problems, read);
    // Compared after the walk, once both pressures are in Pa; equal ones are refused, as 500000
    // against 500000. An inlet still at 0 skips the test.
    if (gas.minOutletPressure && gas.inletPressure > 0 &&
        !(*gas.minOutletPressure < gas.inletPressure)) {
        reading.problems[static_cast<std::size_t>(GasInput::MinOutletPressure)] =
            std::string(kOutletNotBelowInlet);
        set = false;
    }
    // The liquid's roughness.
    if (!roughness.problem.empty()) {
        reading.roughnessProblem = roughness.problem;
        set = false;
    }
    gas.roughness = roughness.value;
    if (set) {
        reading.gas = gas;
    }
    return reading;
}

}  // namespace ferrolin

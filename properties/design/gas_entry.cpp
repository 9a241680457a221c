#include "gas_entry.h"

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
static_assert(std::size(kReadOrder) == kGasInputCount, "every field is read");

}  // namespace

GasEntry DefaultGasEntry(char decimalSeparator) {
    GasEntry entry;
    for (std::size_t i = 0; i < kGasInputCount; ++i) {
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
    bool set = true;
    for (const GasInputInfo& info : kGasInputs) {
        set = set && (info.whenEmpty != WhenEmpty::NoCase || !entry.Text(info.input).empty());
    }
    for (const GasInput input : kReadOrder) {
        const auto i = static_cast<std::size_t>(input);
        const bool byDefault = entry.texts[i].empty() && TakesDefaultWhenEmpty(input);
        if (entry.texts[i].empty() && !byDefault) {
            continue;  // not given yet, or a limit not given
        }
        const std::string& text = byDefault ? defaults.texts[i] : entry.texts[i];
        const DesignUnit unit = byDefault ? defaults.units[i] : entry.units[i];
        if (unit == DesignUnit::None && !InfoOf(input).units.empty()) {
            reading.problems[i] = UnitProblem(input);
            set = false;
            continue;
        }
        if (input == GasInput::FlowRate && IsStandardVolume(unit) && !(gas.molarMass > 0)) {
            set = false;
            continue;  // no molar mass to make it a mass: the molar mass says why
        }
        const DesignValue value = ReadGasInput(input, text, unit, decimalSeparator, gas.molarMass);
        if (!value.problem.empty()) {
            // A gauge pressure typed with its unit says what the field takes.
            const std::string gauge = GaugeProblem(input, text);
            reading.problems[i] = gauge.empty() ? value.problem : gauge;
            set = false;
            continue;
        }
        FieldOf(gas, input, unit) = value.value;
        if (input == GasInput::FlowRate) {
            gas.flowUnit = unit;
        }
    }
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

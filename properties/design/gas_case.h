// A gas flow case: what flows (its mass or standard volume flow rate, its molar mass,
// compressibility and viscosity), from what absolute pressure and at what temperature, over
// what length of line, and the limits it is held to, each input as the user gives it and as
// the gas check takes it. The roughness and the friction formula are the liquid's.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gas_check.h"

namespace ferrolin {

// Each input of a gas case, in the order the design window and the help show them.
enum class GasInput {
    FlowRate,
    InletPressure,
    Temperature,
    MolarMass,
    Compressibility,
    Viscosity,
    Length,
    MinOutletPressure,
    MaxDrop,
    MaxVelocity,
    ErosionalC,
};

struct GasInputInfo {
    GasInput input;
    std::string_view name;              // as a message names it: "Inlet pressure"
    std::span<const DesignUnit> units;  // empty: a plain number
    std::string_view settingsKey;       // [Design]: "InletPressure"
    std::string_view unitKey;           // "InletPressureUnit"; empty for a plain number
    std::string_view option;            // ferrolin-table's, without "--"
    std::string_view defaultText;       // written with "."; empty: none until given
    InputRange range;
    WhenEmpty whenEmpty;
    float GasCase::*field;                 // or
    std::optional<float> GasCase::*limit;  // for the limits, which may be absent
};

// In GasInput's order. The highest drop's field is its unit's: a share of the inlet
// pressure, or a drop per length.
// clang-format off
inline constexpr GasInputInfo kGasInputs[] = {
    {GasInput::FlowRate, "Gas flow rate", kGasFlowRateUnits, "GasFlowRate", "GasFlowRateUnit",
     "flow", "", InputRange::Positive, WhenEmpty::NoCase, &GasCase::massFlow, nullptr},
    {GasInput::InletPressure, "Inlet pressure", kAbsolutePressureUnits, "InletPressure",
     "InletPressureUnit", "inlet-pressure", "", InputRange::Positive, WhenEmpty::NoCase, &GasCase::inletPressure,
     nullptr},
    {GasInput::Temperature, "Gas temperature", kTemperatureUnits, "GasTemperature",
     "GasTemperatureUnit", "gas-temperature", "", InputRange::Absolute, WhenEmpty::NoCase, &GasCase::temperature,
     nullptr},
    {GasInput::MolarMass, "Molar mass", kMolarMassUnits, "MolarMass", "", "gas-molar-mass", "",
     InputRange::Positive, WhenEmpty::NoCase, &GasCase::molarMass, nullptr},
    {GasInput::Compressibility, "Compressibility factor Z", {}, "Compressibility", "",
     "compressibility", "1", InputRange::Positive, WhenEmpty::Default, &GasCase::compressibility, nullptr},
    {GasInput::Viscosity, "Gas viscosity", kViscosityUnits, "GasViscosity", "GasViscosityUnit",
     "viscosity", "0.018", InputRange::Positive, WhenEmpty::Default, &GasCase::viscosity, nullptr},
    {GasInput::Length, "Line length", kSpacingUnits, "GasLength", "GasLengthUnit", "gas-length",
     "100", InputRange::Positive, WhenEmpty::Default, &GasCase::length, nullptr},
    {GasInput::MinOutletPressure, "Lowest outlet pressure", kAbsolutePressureUnits,
     "MinOutletPressure", "MinOutletPressureUnit", "gas-min-outlet-pressure", "",
     InputRange::Positive, WhenEmpty::Nothing, nullptr, &GasCase::minOutletPressure},
    {GasInput::MaxDrop, "Highest pressure drop", kGasDropUnits, "MaxGasDrop", "MaxGasDropUnit",
     "max-drop", "", InputRange::Positive, WhenEmpty::Nothing, nullptr, nullptr},
    {GasInput::MaxVelocity, "Highest velocity", kVelocityUnits, "MaxGasVelocity",
     "MaxGasVelocityUnit", "max-velocity", "", InputRange::Positive, WhenEmpty::Nothing, nullptr,
     &GasCase::maxVelocity},
    {GasInput::ErosionalC, "Erosional constant C", {}, "ErosionalC", "", "erosional-c", "",
     InputRange::Positive, WhenEmpty::Nothing, nullptr, &GasCase::erosionalC},
};
// clang-format on

inline constexpr std::size_t kGasInputCount = std::size(kGasInputs);

const GasInputInfo& InfoOf(GasInput input);

// The unit `text` names among those `input` takes, matched without regard to case.
std::optional<DesignUnit> UnitNamed(GasInput input, std::string_view text);

// "<Input> takes one of the units ..."; for a gas flow rate given in a liquid's unit, "A gas
// flow rate is a mass or a standard volume: kg/h, lb/h, Nm3/h, Sm3/h, scfm, MMscfd".
std::string UnitProblem(GasInput input);

// The input's name as a sentence names it inside: "inlet pressure", "molar mass".
std::string NameInSentence(GasInput input);

// Where `text` ends in a gauge pressure's unit (barg, psig, kPag, MPag, without regard to
// case) and `input` is an absolute pressure: "The inlet pressure is absolute: give it in bar,
// not barg", in the unit typed; else empty.
std::string GaugeProblem(GasInput input, std::string_view text);

// Reads `number` in `unit` as `input`, converted as the gas check takes it and held to its
// range. A standard volume flow is made a mass flow by the stored molar mass `molarMass`
// (kg/mol, above 0) in the same extended steps: Qs × 101325 × M ÷ (R × Ts).
DesignValue ReadGasInput(GasInput input, std::string_view number, DesignUnit unit,
                         char decimalSeparator, float molarMass);

// A mass flow `massFlow` (kg/s) of a gas of stored molar mass `molarMass` (kg/mol) as a
// flow rate in `unit`, a mass or a standard volume: what ReadGasInput converts, undone.
CheckedNumber FlowRateIn(CheckedNumber massFlow, DesignUnit unit, float molarMass);

// The field of `gas` that `input` in `unit` sets; a limit's is made present.
float& FieldOf(GasCase& gas, GasInput input, DesignUnit unit);

// Whether `unit` is a standard volume flow, which the molar mass makes a mass flow.
bool IsStandardVolume(DesignUnit unit);

// The messages that hold the case's inputs to each other.
inline constexpr std::string_view kOutletNotBelowInlet =
    "Lowest outlet pressure must be below the inlet pressure";

}  // namespace ferrolin

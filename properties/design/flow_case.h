// A flow case: what flows through the line (its rate, its viscosity; its density is the
// contents' of the load case, one fluid for both), how rough the bore is, which friction
// formula is used, and the limits the flow is held to, each input as the user gives it (a
// number in the locale's separator, with its unit) and as the flow check takes it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "design_case.h"

namespace ferrolin {

// The Darcy friction factor's formula for turbulent flow.
enum class FrictionFormula {
    Colebrook,   // Colebrook-White, solved by iteration
    Churchill,   // Churchill (1977), every regime in one formula
    SwameeJain,  // Swamee-Jain's explicit approximation of Colebrook-White
};

// The formula a new case takes: Colebrook-White, the reference of the others.
inline constexpr FrictionFormula kDefaultFriction = FrictionFormula::Colebrook;

struct FrictionFormulaRow {
    FrictionFormula formula;
    std::string_view name;  // as the window shows it: "Colebrook-White"
    std::string_view key;   // as [Design] and the command line write it: "colebrook"
    // The formula as the calculation sheet writes it, with the regimes it takes.
    std::string_view equation;
};

// clang-format off
inline constexpr FrictionFormulaRow kFrictionFormulas[] = {
    {FrictionFormula::Colebrook, "Colebrook-White", "colebrook",
     "1/√f = −2·log10(ε/(3.7·d) + 2.51/(Re·√f)), solved by Newton's method; "
     "f = 64/Re below Re 2000"},
    {FrictionFormula::Churchill, "Churchill (1977)", "churchill",
     "f = 8·((8/Re)^12 + (A + B)^−1.5)^(1/12), A = (2.457·ln(1/((7/Re)^0.9 + "
     "0.27·ε/d)))^16, B = (37530/Re)^16, at every Re"},
    {FrictionFormula::SwameeJain, "Swamee-Jain", "swamee-jain",
     "f = 0.25 / log10(ε/(3.7·d) + 5.74/Re^0.9)²; f = 64/Re below Re 2000"},
};
// clang-format on

const FrictionFormulaRow& RowOf(FrictionFormula formula);
// The formula a key names, exactly as written; none for another.
std::optional<FrictionFormula> FrictionFormulaOfKey(std::string_view key);

// What the flow check sizes the line for: a liquid, whose density is the contents', or a
// gas, whose density falls along the line. The roughness and the friction formula are
// shared; each fluid keeps its own fields.
enum class Fluid : unsigned char { Liquid, Gas };

struct FluidRow {
    Fluid fluid;
    std::string_view name;  // as the window shows it: "Gas"
    std::string_view key;   // as [Design] writes it: "gas"
};

inline constexpr FluidRow kFluids[] = {{Fluid::Liquid, "Liquid", "liquid"},
                                       {Fluid::Gas, "Gas", "gas"}};

const FluidRow& RowOf(Fluid fluid);
// The fluid a key names, exactly as written; none for another.
std::optional<Fluid> FluidOfKey(std::string_view key);

// The case as the check takes it, every input a single after its conversion: the flow
// rate in m3/s, the density in kg/mm3 (the load case's contents), the viscosity in Pa·s,
// the roughness in mm, velocities in m/s and the pressure drop in Pa/m.
struct FlowCase {
    float flowRate = 0;   // Q
    float density = 0;    // ρ
    float viscosity = 0;  // μ
    float roughness = 0;  // ε
    FrictionFormula friction = kDefaultFriction;
    std::optional<float> maxVelocity;
    std::optional<float> minVelocity;
    std::optional<float> maxDrop;

    bool HasLimit() const { return maxVelocity || minVelocity || maxDrop; }

    bool operator==(const FlowCase&) const = default;
};

// Each input of a flow case, in the order the design window and the help show them. The
// density is the load case's contents.
enum class FlowInput {
    FlowRate,
    Viscosity,
    Roughness,
    MaxVelocity,
    MinVelocity,
    MaxDrop,
};

struct FlowInputInfo {
    FlowInput input;
    std::string_view name;  // as a message names it: "Flow rate"
    std::span<const DesignUnit> units;
    std::string_view settingsKey;  // [Design]: "FlowRate"
    std::string_view unitKey;      // "FlowRateUnit"
    std::string_view option;       // ferrolin-table's, without "--": "flow"
    std::string_view defaultText;  // written with "."; empty: none until given
    InputRange range;
    WhenEmpty whenEmpty;
    float FlowCase::*field;                 // or
    std::optional<float> FlowCase::*limit;  // for the limits, which may be absent
};

// In FlowInput's order.
// clang-format off
inline constexpr FlowInputInfo kFlowInputs[] = {
    {FlowInput::FlowRate, "Flow rate", kFlowRateUnits, "FlowRate", "FlowRateUnit", "flow", "",
     InputRange::Positive, WhenEmpty::NoCase, &FlowCase::flowRate, nullptr},
    {FlowInput::Viscosity, "Viscosity", kViscosityUnits, "Viscosity", "ViscosityUnit",
     "viscosity", "1", InputRange::Positive, WhenEmpty::Default, &FlowCase::viscosity, nullptr},
    {FlowInput::Roughness, "Roughness", kLengthUnits, "Roughness", "RoughnessUnit", "roughness",
     "0.045", InputRange::NotNegative, WhenEmpty::Default, &FlowCase::roughness, nullptr},
    {FlowInput::MaxVelocity, "Highest velocity", kVelocityUnits, "MaxVelocity", "MaxVelocityUnit",
     "max-velocity", "", InputRange::Positive, WhenEmpty::Nothing, nullptr, &FlowCase::maxVelocity},
    {FlowInput::MinVelocity, "Lowest velocity", kVelocityUnits, "MinVelocity", "MinVelocityUnit",
     "min-velocity", "", InputRange::NotNegative, WhenEmpty::Nothing, nullptr, &FlowCase::minVelocity},
    {FlowInput::MaxDrop, "Highest pressure drop", kDropUnits, "MaxDrop", "MaxDropUnit",
     "max-drop", "", InputRange::Positive, WhenEmpty::Nothing, nullptr, &FlowCase::maxDrop},
};
// clang-format on

inline constexpr std::size_t kFlowInputCount = std::size(kFlowInputs);

// ferrolin-table's options of the case, in the order of its help and manual page.
inline constexpr CaseOption kFlowOptions[] = {
    {"flow", "=VALUEUNIT",
     "check every bore: the flow rate, as 50m3/h\n"
     "(or L/s, L/min, gpm, kg/h, lb/h)"},
    {"viscosity", "=VALUEUNIT", "the dynamic viscosity, cP or Pa.s (default {Viscosity})"},
    {"roughness", "=VALUEUNIT", "the bore's roughness, mm or in (default {Roughness})"},
    {"friction", "=FORMULA", "colebrook (default), churchill or swamee-jain"},
    {"max-velocity", "=VALUEUNIT", "the highest velocity, m/s or ft/s"},
    {"min-velocity", "=VALUEUNIT", "the lowest velocity, m/s or ft/s"},
    {"max-drop", "=VALUEUNIT",
     "the highest pressure drop, as 20kPa/100m\n"
     "(or bar/100m, Pa/m, psi/100ft; a gas's also 10%)"},
    {"gas", "",
     "check every bore for a gas: --flow a mass or a\n"
     "standard volume (kg/h, lb/h, Nm3/h at 0 C, Sm3/h\n"
     "at 15 C, scfm and MMscfd at 60 F, each at\n"
     "101.325 kPa); --viscosity (default {GasViscosity}) and\n"
     "--max-velocity, at the outlet, the gas's"},
    {"inlet-pressure", "=VALUEUNIT",
     "the gas's absolute inlet pressure: MPa, bar, kPa\n"
     "or psi (bara, psia), as 10bar"},
    {"gas-temperature", "=VALUEUNIT", "the gas's temperature: C, K or F, as 15C"},
    {"gas-molar-mass", "=VALUE", "its molar mass, g/mol (air 28.96, methane 16.04)"},
    {"compressibility", "=Z", "its compressibility factor Z (default {Compressibility})"},
    {"gas-length", "=VALUEUNIT", "the line's length, m or ft (default {GasLength})"},
    {"gas-min-outlet-pressure", "=VALUEUNIT", "the lowest absolute outlet pressure"},
    {"erosional-c", "=C",
     "API RP 14E's constant, as 100: the outlet's\n"
     "velocity at most the erosional velocity"},
};

const FlowInputInfo& InfoOf(FlowInput input);

// The unit `text` names among those `input` takes, matched without regard to case.
std::optional<DesignUnit> UnitNamed(FlowInput input, std::string_view text);

// "<Input> takes one of the units m3/h, L/s, ...".
std::string UnitProblem(FlowInput input);

// Reads `number` in `unit` as `input`, converted as the check takes it and held to its
// range, as the other cases' inputs are read. A mass flow rate is made a volume by the
// contents' `density` (kg/mm3, above 0), in the same extended steps: kg/h ÷ 3600 ÷ ρ.
DesignValue ReadFlowInput(FlowInput input, std::string_view number, DesignUnit unit,
                          char decimalSeparator, float density);

// The field of `flow` that `input` sets; a limit's is made present.
float& FieldOf(FlowCase& flow, FlowInput input);

// The messages that hold the case's inputs to each other.
inline constexpr std::string_view kFlowNeedsDensity =
    "Contents density must be greater than 0 for a flow";
inline constexpr std::string_view kLowestAboveHighest =
    "Lowest velocity must not be greater than the highest velocity";

}  // namespace ferrolin

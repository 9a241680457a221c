// The units of the cases' inputs and results, in one place: their texts as the user writes
// them, the lists each kind of input takes, the one splitter of "40bar", and both
// directions of every conversion, each constant once.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "properties/numbers/checked_number.h"

namespace ferrolin {

enum class DesignUnit {
    None,
    MPa,
    Bar,
    Psi,
    Millimetre,
    Inch,
    Percent,
    KilogramPerCubicMetre,
    PoundPerCubicFoot,
    KilogramPerMetre,
    PoundPerFoot,
    GPa,
    Metre,
    Foot,
    // The flow case's: volume and mass flow rates, viscosities, velocities, pressure drops.
    CubicMetrePerHour,
    LitrePerSecond,
    LitrePerMinute,
    GallonPerMinute,  // US gallons
    KilogramPerHour,
    PoundPerHour,
    Centipoise,
    PascalSecond,
    MetrePerSecond,
    FootPerSecond,
    KilopascalPer100Metres,
    BarPer100Metres,
    PascalPerMetre,
    PsiPer100Feet,
    // The gas case's: absolute pressures (apart from the gauge ones of the design case),
    // standard volume flow rates, temperatures and the molar mass.
    AbsoluteMPa,
    AbsoluteBar,
    AbsoluteKilopascal,
    AbsolutePsi,
    NormalCubicMetrePerHour,         // at 0 °C and 101.325 kPa
    StandardCubicMetrePerHour,       // at 15 °C
    StandardCubicFootPerMinute,      // at 60 °F and 14.696 psia
    MillionStandardCubicFeetPerDay,  // the same
    Celsius,
    Kelvin,
    Fahrenheit,
    GramPerMole,
};

// What each kind of input takes, its first the one a new case starts with.
inline constexpr DesignUnit kPressureUnits[] = {DesignUnit::MPa, DesignUnit::Bar, DesignUnit::Psi};
inline constexpr DesignUnit kStressUnits[] = {DesignUnit::MPa, DesignUnit::Psi};
inline constexpr DesignUnit kLengthUnits[] = {DesignUnit::Millimetre, DesignUnit::Inch};
inline constexpr DesignUnit kPercentUnits[] = {DesignUnit::Percent};
inline constexpr DesignUnit kDensityUnits[] = {DesignUnit::KilogramPerCubicMetre,
                                               DesignUnit::PoundPerCubicFoot};
inline constexpr DesignUnit kLoadUnits[] = {DesignUnit::KilogramPerMetre, DesignUnit::PoundPerFoot};
inline constexpr DesignUnit kModulusUnits[] = {DesignUnit::GPa, DesignUnit::MPa, DesignUnit::Psi};
inline constexpr DesignUnit kSpacingUnits[] = {DesignUnit::Metre, DesignUnit::Foot};
inline constexpr DesignUnit kFlowRateUnits[] = {
    DesignUnit::CubicMetrePerHour, DesignUnit::LitrePerSecond,  DesignUnit::LitrePerMinute,
    DesignUnit::GallonPerMinute,   DesignUnit::KilogramPerHour, DesignUnit::PoundPerHour};
inline constexpr DesignUnit kViscosityUnits[] = {DesignUnit::Centipoise, DesignUnit::PascalSecond};
inline constexpr DesignUnit kVelocityUnits[] = {DesignUnit::MetrePerSecond,
                                                DesignUnit::FootPerSecond};
inline constexpr DesignUnit kDropUnits[] = {DesignUnit::KilopascalPer100Metres,
                                            DesignUnit::BarPer100Metres, DesignUnit::PascalPerMetre,
                                            DesignUnit::PsiPer100Feet};

inline constexpr DesignUnit kAbsolutePressureUnits[] = {
    DesignUnit::AbsoluteMPa, DesignUnit::AbsoluteBar, DesignUnit::AbsoluteKilopascal,
    DesignUnit::AbsolutePsi};
inline constexpr DesignUnit kGasFlowRateUnits[] = {DesignUnit::KilogramPerHour,
                                                   DesignUnit::PoundPerHour,
                                                   DesignUnit::NormalCubicMetrePerHour,
                                                   DesignUnit::StandardCubicMetrePerHour,
                                                   DesignUnit::StandardCubicFootPerMinute,
                                                   DesignUnit::MillionStandardCubicFeetPerDay};
inline constexpr DesignUnit kTemperatureUnits[] = {DesignUnit::Celsius, DesignUnit::Kelvin,
                                                   DesignUnit::Fahrenheit};
inline constexpr DesignUnit kMolarMassUnits[] = {DesignUnit::GramPerMole};
inline constexpr DesignUnit kGasDropUnits[] = {
    DesignUnit::Percent, DesignUnit::KilopascalPer100Metres, DesignUnit::BarPer100Metres,
    DesignUnit::PascalPerMetre, DesignUnit::PsiPer100Feet};

// A unit's text as the user writes it: "MPa", "bar", "psi", "mm", "in", "%", "kg/m3",
// "lb/ft3", "kg/m", "lb/ft", "GPa", "m", "ft", "m3/h", "L/s", "L/min", "gpm", "kg/h",
// "lb/h", "cP", "Pa·s", "m/s", "ft/s", "kPa/100m", "bar/100m", "Pa/m", "psi/100ft"; a gas's
// absolute "MPa", "bar", "kPa", "psi", "Nm3/h", "Sm3/h", "scfm", "MMscfd", "°C", "K", "°F",
// "g/mol".
std::string_view UnitText(DesignUnit unit);

// Whether `a` and `b` are the same letters, without regard to case: as a unit is matched.
bool SameLetters(std::string_view a, std::string_view b);

// The unit of `units` that `text` names, matched without regard to case; "Pa.s" names the
// pascal second too, for a keyboard without the dot above the line.
std::optional<DesignUnit> UnitAmong(std::span<const DesignUnit> units, std::string_view text);

// "<name> takes one of the units MPa, bar, psi".
std::string UnitsProblem(std::string_view name, std::span<const DesignUnit> units);

// The number and the unit of "40bar" or "1000kg/m3": the longest of `units` that ends the
// text, without regard to case. None where no unit ends it, or where the number before it
// ends in a letter: "3mm" ends in the metre's "m", but names a unit the input does not take.
std::optional<std::pair<std::string_view, DesignUnit>> SplitNumberAndUnit(
    std::span<const DesignUnit> units, std::string_view text);

// A value in `unit` in the unit the checks take: N/mm2, mm, kg/mm3, kg/m, m, m3/s (a mass
// flow in kg/s, which the flow's density makes a volume), Pa·s, m/s or Pa/m; a gas's
// absolute pressure in Pa, a standard volume flow in m3/s at its own reference (which the
// molar mass makes a mass flow), a temperature in K and a molar mass in kg/mol; each
// conversion checked extended operations by the unit's exact definition.
CheckedNumber InCheckUnits(CheckedNumber x, DesignUnit unit);

// A stored pressure or stress (N/mm2) in `unit` (MPa, bar or psi), rounded once.
float PressureIn(float newtonsPerSquareMillimetre, DesignUnit unit);

// A stored absolute pressure (Pa) in `unit` (an absolute MPa, bar, kPa or psi), rounded once.
float AbsolutePressureIn(float pascals, DesignUnit unit);

// A stored length (mm) in `unit` (mm or in), rounded once.
float LengthIn(float millimetres, DesignUnit unit);

// A stored load per length (kg/m) in lb/ft, and a stored span (m) in ft, rounded once.
float PoundsPerFoot(float kilogramsPerMetre);
float Feet(float metres);

// Whether `unit` is a mass flow rate, which the contents' density turns into a volume.
bool IsMassFlow(DesignUnit unit);

// A stored velocity (m/s) in ft/s, and a stored pressure drop (Pa/m) in kPa/100 m or in
// psi/100 ft, rounded once.
float FeetPerSecond(float metresPerSecond);
float KilopascalsPer100Metres(float pascalsPerMetre);
float PsiPer100Feet(float pascalsPerMetre);

}  // namespace ferrolin

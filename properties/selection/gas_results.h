// The gas flow check of a calculated wall: its results as the program shows them, how the run
// of every check runs it (its traits), and its rows of the table of quantities.
#pragma once

#include <optional>
#include <span>

#include "check_run.h"
#include "properties/design/gas_check.h"
#include "properties/design/gas_entry.h"
#include "properties/design/input_keys.h"
#include "quantity_row.h"

namespace ferrolin {

// The gas check of a calculation; none where it has no result (see `why`). Its pressures
// are shown in the inlet pressure's unit, in SI and US alike.
struct GasResults {
    std::optional<GasCheck> check;
    DesignUnit pressureUnit = DesignUnit::AbsoluteBar;
    CheckFault why;
};

// The gas check of the bore `inside` of a pipe of outside diameter `outside` and wall `wall`,
// its pressures shown in `pressureUnit` (the inlet's), as CheckDesignOf.
GasResults CheckGasOf(const GasCase& gas, DesignUnit pressureUnit, float outside, float wall,
                      float inside);

template <>
struct CheckTraits<CheckKind::Gas> : CheckTraitsBase {
    using Case = GasCase;
    using Results = GasResults;
    using Check = GasCheck;
    static constexpr QuantityGroup kGroups[] = {QuantityGroup::Gas, QuantityGroup::GasErosional,
                                                QuantityGroup::GasState, QuantityGroup::GasLimit};
    // Its rows of the table of quantities (below).
    static constexpr std::span<const QuantityRow> QuantityRows();

    static Results Run(const Case& gas, const CheckedWall& wall, const ShownUnits& units) {
        return CheckGasOf(gas, units.gasPressure, wall.section.outsideDiameter, wall.section.wall,
                          wall.insideDiameter);
    }
    // A gas always decides: a bore may choke.
    static bool Decides(const Case&) { return true; }
    static bool Fails(const Check& check) { return !check.fits; }
    static bool Shows(const Case& gas, QuantityGroup group) {
        switch (group) {
            case QuantityGroup::GasErosional:
                return gas.erosionalC.has_value();
            case QuantityGroup::GasLimit:
                return gas.HasLimit();
            default:
                return true;
        }
    }
    static void Note(const Check& check, WallCandidate& wall) { wall.choked = check.choked; }
    static bool BeyondFriction(const Check& check) { return check.beyondFriction; }

    // The user's case: its fields as typed and what they read as, kept in the settings
    // file's [Design] keys.
    using Input = GasInput;
    static constexpr auto& kInputs = kGasInputs;
    using Entry = GasEntry;
    using Reading = GasReading;
    static constexpr std::string_view kChoiceKey = "";

    static Entry Default(float, char separator) { return DefaultGasEntry(separator); }
    // With the liquid's roughness and formula, which the two fluids share.
    template <typename Entries>
    static Reading Read(const Entries& entries, const Entries&, char separator) {
        const auto& liquid = entries.template Get<CheckKind::Flow>();
        return ReadGasEntry(entries.template Get<CheckKind::Gas>(), liquid.friction,
                            ReadRoughness(liquid, separator), separator);
    }
    static const std::optional<Case>& CaseIn(const Reading& reading) { return reading.gas; }
    static std::optional<Case>& CaseIn(Reading& reading) { return reading.gas; }
    // While the fluid is a gas.
    template <typename Entries>
    static bool InEffect(const Entries& entries) {
        return entries.template Get<CheckKind::Flow>().fluid == Fluid::Gas;
    }
    static std::string FirstProblem(const Entry& entry, const Reading& reading);
    // Its pressures are shown in its inlet's unit.
    template <typename Entries>
    static void Show(const Entries& entries, const Reading&, ShownUnits& units) {
        const DesignUnit inlet =
            entries.template Get<CheckKind::Gas>().Unit(GasInput::InletPressure);
        units.gasPressure = inlet == DesignUnit::None ? DesignUnit::AbsoluteBar : inlet;
    }
    static void ReadKeys(const KeyReader& read, Entry& entry, std::string& choiceProblem,
                         char separator);
    static void AppendKeys(const Entry& entry, SettingsKeys& keys);
};

namespace quantity_rows {

inline const GasCheck* GasCheckOf(const R& r) {
    return r.gas != nullptr && r.gas->check ? &*r.gas->check : nullptr;
}
inline const GasOutlet* OutletOf(const R& r) {
    const GasCheck* check = GasCheckOf(r);
    return check != nullptr && check->outlet ? &*check->outlet : nullptr;
}
// A figure of the gas check, nothing without one; the factor, nothing beyond the formulas.
inline V GasFigure(const R& r, float GasCheck::*figure) {
    const GasCheck* check = GasCheckOf(r);
    return check != nullptr ? V::Of(check->*figure) : V{};
}
inline V GasFrictionOf(const R& r) {
    const GasCheck* check = GasCheckOf(r);
    return check != nullptr && check->beyondFriction ? V{} : GasFigure(r, &GasCheck::friction);
}
// A figure of the outlet as `convert` shows it: nothing where the bore chokes.
inline V OutletFigure(const R& r, float GasOutlet::*figure, float (*convert)(float)) {
    const GasOutlet* outlet = OutletOf(r);
    return outlet != nullptr ? V::Of(convert(outlet->*figure)) : V{};
}
// The inlet velocity as `convert` shows it, a choked bore's too: nothing beyond the formulas.
inline V InletVelocityOf(const R& r, float (*convert)(float)) {
    const GasCheck* check = GasCheckOf(r);
    return check != nullptr && check->inletVelocity ? V::Of(convert(*check->inletVelocity)) : V{};
}
inline V OutletPressureOf(const R& r) {
    const GasOutlet* outlet = OutletOf(r);
    return outlet != nullptr ? V::Of(AbsolutePressureIn(outlet->pressure, r.gas->pressureUnit))
                             : V{};
}
inline V ErosionalOf(const R& r, float (*convert)(float)) {
    const GasOutlet* outlet = OutletOf(r);
    return outlet != nullptr && outlet->erosionalVelocity
               ? V::Of(convert(*outlet->erosionalVelocity))
               : V{};
}
inline V GasRegimeOf(const R& r) {
    const GasCheck* check = GasCheckOf(r);
    return check != nullptr ? V::Saying(RegimeWord(check->regime)) : V{};
}
// Whether the bore chokes is known where the friction factor is.
inline V ChokedOf(const R& r) {
    const GasCheck* check = GasCheckOf(r);
    return check == nullptr || check->beyondFriction ? V{}
                                                     : V::Saying(check->choked ? "yes" : "no");
}
inline V GasFitsOf(const R& r) {
    const GasCheck* check = GasCheckOf(r);
    return check != nullptr ? V::Saying(check->fits ? "yes" : "no") : V{};
}

inline constexpr QuantityRow kGasRows[] = {
    {Quantity::GasReynolds, kGas, "Reynolds", "Reynolds", "", "", "", F::Whole, F::Whole,
     [](const R& r) { return GasFigure(r, &GasCheck::reynolds); },
     [](const R& r) { return GasFigure(r, &GasCheck::reynolds); }},
    {Quantity::GasFrictionFactor, kGas, "Friction factor", "Friction factor", "", "", "",
     F::FiveDecimals, F::FiveDecimals, GasFrictionOf, GasFrictionOf},
    {Quantity::OutletPressure, kGas, "Outlet pressure", "Outlet pressure", "", "", "",
     F::AbsolutePressure, F::AbsolutePressure, OutletPressureOf, OutletPressureOf},
    {Quantity::DropShare, kGas, "Drop", "Drop", "", "%", "%", F::Length, F::Length,
     [](const R& r) { return OutletFigure(r, &GasOutlet::dropPercent, AsStored); },
     [](const R& r) { return OutletFigure(r, &GasOutlet::dropPercent, AsStored); }},
    {Quantity::GasPressureDrop, kGas, "Pressure drop", "Pressure drop", "", "kPa/100 m",
     "psi/100 ft", F::Length, F::FineLength,
     [](const R& r) { return OutletFigure(r, &GasOutlet::dropPerLength, KilopascalsPer100Metres); },
     [](const R& r) { return OutletFigure(r, &GasOutlet::dropPerLength, PsiPer100Feet); }},
    {Quantity::InletVelocity, kGas, "Inlet velocity", "Inlet velocity", "", "m/s", "ft/s",
     F::Length, F::Length, [](const R& r) { return InletVelocityOf(r, AsStored); },
     [](const R& r) { return InletVelocityOf(r, FeetPerSecond); }},
    {Quantity::OutletVelocity, kGas, "Outlet velocity", "Outlet velocity", "", "m/s", "ft/s",
     F::Length, F::Length,
     [](const R& r) { return OutletFigure(r, &GasOutlet::velocity, AsStored); },
     [](const R& r) { return OutletFigure(r, &GasOutlet::velocity, FeetPerSecond); }},
    {Quantity::IsothermalMach, kGas, "Isothermal Mach", "Isothermal Mach", "", "", "",
     F::FourDecimals, F::FourDecimals,
     [](const R& r) { return OutletFigure(r, &GasOutlet::mach, AsStored); },
     [](const R& r) { return OutletFigure(r, &GasOutlet::mach, AsStored); }},
    {Quantity::ErosionalVelocity, kGasErosional, "Erosional velocity", "Erosional velocity", "",
     "m/s", "ft/s", F::Length, F::Length, [](const R& r) { return ErosionalOf(r, AsStored); },
     [](const R& r) { return ErosionalOf(r, FeetPerSecond); }},
    {Quantity::GasRegime, kGasState, "Regime", "Regime", "", "", "", F::Length, F::Length,
     GasRegimeOf, GasRegimeOf},
    {Quantity::Choked, kGasState, "Choked", "Choked", "", "", "", F::Length, F::Length, ChokedOf,
     ChokedOf},
    {Quantity::GasFits, kGasLimit, "Fits", "Fits", "", "", "", F::Length, F::Length, GasFitsOf,
     GasFitsOf},
};

}  // namespace quantity_rows

constexpr std::span<const QuantityRow> CheckTraits<CheckKind::Gas>::QuantityRows() {
    return quantity_rows::kGasRows;
}

}  // namespace ferrolin

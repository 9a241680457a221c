// Every quantity of a calculation as the program writes it, in SI and in US customary
// units. The table of quantities below is the one place a quantity is described: the
// property sheet's rows, ferrolin-table's columns and its help's list of them are made
// from it, so that their texts cannot differ.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "check_results.h"
#include "properties/design/design_case.h"
#include "properties/numbers/extended.h"
#include "properties/section/chart_quantities.h"
#include "properties/section/section_properties.h"

namespace ferrolin {

enum class Units { Si, Us };

// One per row of the table below, in its order.
enum class Quantity {
    Wall,
    OutsideDiameter,
    InsideDiameter,
    Radius,
    Mass,
    WaterFilledMass,
    CrossSectionArea,
    OutsideArea,
    InsideArea,
    SectionModulus,
    MomentOfInertia,
    RadiusOfGyration,
    OutsideSurface,
    InsideVolume,
    MinWall,
    RequiredWall,
    Mawp,
    Utilisation,
    Holds,
    Load,
    SpanByStress,
    SpanBySag,
    Span,
    Reaches,
    Velocity,
    Reynolds,
    FrictionFactor,
    PressureDrop,
    Regime,
    Fits,
    GasReynolds,
    GasFrictionFactor,
    OutletPressure,
    DropShare,
    GasPressureDrop,
    InletVelocity,
    OutletVelocity,
    IsothermalMach,
    ErosionalVelocity,
    GasRegime,
    Choked,
    GasFits,
};

// The rows a group gathers. ferrolin-table writes the groups one after the other, each in
// the table's order; the sheet keeps the table's order. A group of a user's case (a
// design check) shows only while that case is set.
enum class QuantityGroup {
    Window,        // the eleven numbers the window shows
    Chart,         // the three a pipe chart adds
    Pressure,      // the pressure design check, while a design case is set
    Span,          // the span check, while a load case is set
    Spacing,       // whether the span reaches the load case's support spacing, where it has one
    Flow,          // the flow check, while a flow case is set
    FlowLimit,     // whether the flow keeps within the flow case's limits, where it has one
    Gas,           // the gas check, while a gas case is set: the outlet's figures
    GasErosional,  // the erosional velocity, where the gas case has an erosional constant
    GasState,      // the gas's regime and whether it chokes
    GasLimit,      // whether the gas keeps within its limits, where it has one or C
};

// The groups of the users' cases that are shown: each of a case set, where that case shows it.
class CaseGroups {
public:
    constexpr CaseGroups() = default;
    constexpr void Show(QuantityGroup group) { bits_ |= BitOf(group); }
    constexpr bool Shows(QuantityGroup group) const { return (bits_ & BitOf(group)) != 0; }

private:
    static constexpr unsigned BitOf(QuantityGroup group) {
        return 1U << static_cast<unsigned>(group);
    }
    unsigned bits_ = 0;
};

// What the quantities are read from: the results of one calculation.
struct CalculationResults {
    const SectionProperties& section;
    const ChartQuantities& chart;
    const DesignResults* design = nullptr;  // none while no design case is set
    const SpanResults* span = nullptr;      // none while no load case is set
    const FlowResults* flow = nullptr;      // none while no flow case is set
    const GasResults* gas = nullptr;        // none while no gas case is set
};

// A quantity's value in one calculation: a number, a word ("yes", "beyond") or nothing,
// which is written as an empty field.
struct QuantityValue {
    enum class Kind { Absent, Number, Word };
    Kind kind = Kind::Absent;
    Extended number = 0;
    std::string_view word;

    static constexpr QuantityValue Of(Extended value) { return {Kind::Number, value, {}}; }
    static constexpr QuantityValue Saying(std::string_view text) { return {Kind::Word, 0, text}; }
};

// How a number is written: the length format (lengths, areas and masses), the same with
// three decimals (inches and square inches), the scientific one, for a pressure three
// decimals in MPa and the length format in bar and psi, or the length format's rounding
// with no decimals (the Reynolds number) or five (the friction factor).
// A gas's absolute pressure is in its inlet pressure's unit, as a design pressure's is; the
// isothermal Mach number has four decimals.
enum class QuantityFormat {
    Length,
    FineLength,
    Scientific,
    Pressure,
    Whole,
    FiveDecimals,
    AbsolutePressure,
    FourDecimals,
};

struct QuantityRow {
    Quantity quantity;
    QuantityGroup group;
    std::string_view name;     // the sheet's: "Water-filled mass"
    std::string_view heading;  // the table heading's, before its unit: "Water-filled"
    std::string_view note;     // what ferrolin-table's help says of it, if anything
    std::string_view siUnit;   // empty: none, or the case's pressure unit (a pressure format)
    std::string_view usUnit;
    QuantityFormat siFormat;
    QuantityFormat usFormat;
    QuantityValue (*si)(const CalculationResults&);
    QuantityValue (*us)(const CalculationResults&);
};

namespace quantity_rows {

using F = QuantityFormat;
using R = CalculationResults;
using V = QuantityValue;
constexpr QuantityGroup kWindow = QuantityGroup::Window;
constexpr QuantityGroup kChart = QuantityGroup::Chart;
constexpr QuantityGroup kPressure = QuantityGroup::Pressure;
constexpr QuantityGroup kSpan = QuantityGroup::Span;
constexpr QuantityGroup kSpacing = QuantityGroup::Spacing;
constexpr QuantityGroup kFlow = QuantityGroup::Flow;
constexpr QuantityGroup kFlowLimit = QuantityGroup::FlowLimit;
constexpr QuantityGroup kGas = QuantityGroup::Gas;
constexpr QuantityGroup kGasErosional = QuantityGroup::GasErosional;
constexpr QuantityGroup kGasState = QuantityGroup::GasState;
constexpr QuantityGroup kGasLimit = QuantityGroup::GasLimit;

inline const PressureCheck* CheckOf(const R& r) {
    return r.design != nullptr && r.design->check ? &*r.design->check : nullptr;
}
// A wall of the check in mm or in; nothing without a check.
inline V Wall(const R& r, float PressureCheck::*wall, Units units) {
    const PressureCheck* check = CheckOf(r);
    const DesignUnit unit = units == Units::Us ? DesignUnit::Inch : DesignUnit::Millimetre;
    return check != nullptr ? V::Of(LengthIn(check->*wall, unit)) : V{};
}
// The MAWP in the pressure unit the results name for the unit system.
inline V Mawp(const R& r, Units units) {
    const PressureCheck* check = CheckOf(r);
    if (check == nullptr || !check->mawp) {
        return V{};
    }
    const DesignUnit unit =
        units == Units::Us ? r.design->usPressureUnit : r.design->siPressureUnit;
    return V::Of(PressureIn(*check->mawp, unit));
}
inline V Utilisation(const R& r) {
    const PressureCheck* check = CheckOf(r);
    return check != nullptr && check->utilisation ? V::Of(*check->utilisation) : V{};
}
inline V HoldsOf(const R& r) {
    const PressureCheck* check = CheckOf(r);
    return check != nullptr ? V::Saying(HoldsWord(check->holds)) : V{};
}
inline const SpanCheck* SpanCheckOf(const R& r) {
    return r.span != nullptr && r.span->check ? &*r.span->check : nullptr;
}
inline V LoadOf(const R& r, Units units) {
    const SpanCheck* check = SpanCheckOf(r);
    if (check == nullptr) {
        return V{};
    }
    return V::Of(units == Units::Us ? PoundsPerFoot(check->load) : check->load);
}
// A span in m or ft; nothing where there is none.
inline V SpanOf(const R& r, std::optional<float> SpanCheck::*span, Units units) {
    const SpanCheck* check = SpanCheckOf(r);
    if (check == nullptr || !(check->*span)) {
        return V{};
    }
    return V::Of(units == Units::Us ? Feet(*(check->*span)) : *(check->*span));
}
inline V ReachesOf(const R& r) {
    const SpanCheck* check = SpanCheckOf(r);
    return check == nullptr || !check->reaches ? V{} : V::Saying(*check->reaches ? "yes" : "no");
}

inline const FlowCheck* FlowCheckOf(const R& r) {
    return r.flow != nullptr && r.flow->check ? &*r.flow->check : nullptr;
}
// A figure of the flow check as `convert` shows it; nothing without a check.
inline V FlowFigure(const R& r, float FlowCheck::*figure, float (*convert)(float)) {
    const FlowCheck* check = FlowCheckOf(r);
    return check != nullptr ? V::Of(convert(check->*figure)) : V{};
}
inline float AsStored(float value) { return value; }
// The friction factor and the drop made of it: nothing beyond the friction formulas.
inline V FrictionFigure(const R& r, float FlowCheck::*figure, float (*convert)(float)) {
    const FlowCheck* check = FlowCheckOf(r);
    return check != nullptr && check->beyondFriction ? V{} : FlowFigure(r, figure, convert);
}
inline V RegimeOf(const R& r) {
    const FlowCheck* check = FlowCheckOf(r);
    return check != nullptr ? V::Saying(RegimeWord(check->regime)) : V{};
}
inline V FitsOf(const R& r) {
    const FlowCheck* check = FlowCheckOf(r);
    return check == nullptr || !check->fits ? V{} : V::Saying(*check->fits ? "yes" : "no");
}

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

// The table of quantities, in the sheet's order. To add a quantity: a row here (and its
// name in Quantity), its calculation, its test.
inline constexpr QuantityRow kRows[] = {
    {Quantity::Wall, kWindow, "Wall", "Wall", "", "mm", "in", F::Length, F::FineLength,
     [](const R& r) { return V::Of(r.section.WallThickness); },
     [](const R& r) { return V::Of(r.chart.WallInches); }},
    {Quantity::OutsideDiameter, kWindow, "OD", "OD", "", "mm", "in", F::Length, F::FineLength,
     [](const R& r) { return V::Of(r.section.OutsideDiameter); },
     [](const R& r) { return V::Of(r.chart.OutsideDiameterInches); }},
    {Quantity::InsideDiameter, kWindow, "ID", "ID", "", "mm", "in", F::Length, F::FineLength,
     [](const R& r) { return V::Of(r.section.InsideDiameter); },
     [](const R& r) { return V::Of(r.chart.InsideDiameterInches); }},
    {Quantity::Radius, kWindow, "Radius", "Radius", "", "mm", "in", F::Length, F::FineLength,
     [](const R& r) { return V::Of(Radius(r.section)); },
     [](const R& r) { return V::Of(r.chart.RadiusInches); }},
    {Quantity::Mass, kWindow, "Mass", "Mass", "", "kg/m", "lb/ft", F::Length, F::Length,
     [](const R& r) { return V::Of(r.section.MassPerMetre); },
     [](const R& r) { return V::Of(r.chart.MassPoundsPerFoot); }},
    {Quantity::WaterFilledMass, kChart, "Water-filled mass", "Water-filled",
     "the mass full of water", "kg/m", "lb/ft", F::Length, F::Length,
     [](const R& r) { return V::Of(r.chart.WaterFilledMass); },
     [](const R& r) { return V::Of(r.chart.WaterFilledPoundsPerFoot); }},
    {Quantity::CrossSectionArea, kWindow, "CSA", "CSA", "", "mm2", "in2", F::Length, F::FineLength,
     [](const R& r) { return V::Of(r.section.CrossSectionArea); },
     [](const R& r) { return V::Of(r.chart.CrossSectionSquareInches); }},
    {Quantity::OutsideArea, kWindow, "OD area", "OD area", "", "mm2", "in2", F::Length,
     F::FineLength, [](const R& r) { return V::Of(r.section.OutsideArea); },
     [](const R& r) { return V::Of(r.chart.OutsideAreaSquareInches); }},
    {Quantity::InsideArea, kWindow, "ID area", "ID area", "", "mm2", "in2", F::Length,
     F::FineLength, [](const R& r) { return V::Of(r.section.InsideArea); },
     [](const R& r) { return V::Of(r.chart.InsideAreaSquareInches); }},
    {Quantity::SectionModulus, kWindow, "Z", "Z", "", "mm3", "in3", F::Scientific, F::Scientific,
     [](const R& r) { return V::Of(r.section.SectionModulus); },
     [](const R& r) { return V::Of(r.chart.SectionModulusCubicInches); }},
    {Quantity::MomentOfInertia, kWindow, "I", "I", "", "mm4", "in4", F::Scientific, F::Scientific,
     [](const R& r) { return V::Of(r.section.MomentOfInertia); },
     [](const R& r) { return V::Of(r.chart.MomentOfInertiaQuarticInches); }},
    {Quantity::RadiusOfGyration, kWindow, "r", "r", "", "mm", "in", F::Scientific, F::Scientific,
     [](const R& r) { return V::Of(r.section.RadiusOfGyration); },
     [](const R& r) { return V::Of(r.chart.RadiusOfGyrationInches); }},
    {Quantity::OutsideSurface, kChart, "Surface", "Surface", "outside, per length", "m2/m",
     "ft2/ft", F::Scientific, F::Scientific,
     [](const R& r) { return V::Of(r.chart.OutsideSurface); },
     [](const R& r) { return V::Of(r.chart.OutsideSurfaceSquareFeetPerFoot); }},
    {Quantity::InsideVolume, kChart, "Volume", "Volume", "inside, per length", "L/m", "gal/ft",
     F::Scientific, F::Scientific, [](const R& r) { return V::Of(r.chart.InsideVolume); },
     [](const R& r) { return V::Of(r.chart.InsideVolumeGallonsPerFoot); }},
    {Quantity::MinWall, kPressure, "Min wall", "Min wall", "", "mm", "in", F::Length, F::FineLength,
     [](const R& r) { return Wall(r, &PressureCheck::minWall, Units::Si); },
     [](const R& r) { return Wall(r, &PressureCheck::minWall, Units::Us); }},
    {Quantity::RequiredWall, kPressure, "Required wall", "Required wall", "", "mm", "in", F::Length,
     F::FineLength, [](const R& r) { return Wall(r, &PressureCheck::requiredWall, Units::Si); },
     [](const R& r) { return Wall(r, &PressureCheck::requiredWall, Units::Us); }},
    {Quantity::Mawp, kPressure, "MAWP", "MAWP", "", "", "", F::Pressure, F::Pressure,
     [](const R& r) { return Mawp(r, Units::Si); }, [](const R& r) { return Mawp(r, Units::Us); }},
    {Quantity::Utilisation, kPressure, "Utilisation", "Utilisation", "", "%", "%", F::Length,
     F::Length, Utilisation, Utilisation},
    {Quantity::Holds, kPressure, "Holds", "Holds", "", "", "", F::Length, F::Length, HoldsOf,
     HoldsOf},
    {Quantity::Load, kSpan, "Load", "Load", "", "kg/m", "lb/ft", F::Length, F::Length,
     [](const R& r) { return LoadOf(r, Units::Si); },
     [](const R& r) { return LoadOf(r, Units::Us); }},
    {Quantity::SpanByStress, kSpan, "Span by stress", "Span by stress", "", "m", "ft", F::Length,
     F::Length, [](const R& r) { return SpanOf(r, &SpanCheck::spanByStress, Units::Si); },
     [](const R& r) { return SpanOf(r, &SpanCheck::spanByStress, Units::Us); }},
    {Quantity::SpanBySag, kSpan, "Span by sag", "Span by sag", "", "m", "ft", F::Length, F::Length,
     [](const R& r) { return SpanOf(r, &SpanCheck::spanBySag, Units::Si); },
     [](const R& r) { return SpanOf(r, &SpanCheck::spanBySag, Units::Us); }},
    {Quantity::Span, kSpan, "Span", "Span", "", "m", "ft", F::Length, F::Length,
     [](const R& r) { return SpanOf(r, &SpanCheck::span, Units::Si); },
     [](const R& r) { return SpanOf(r, &SpanCheck::span, Units::Us); }},
    {Quantity::Reaches, kSpacing, "Reaches", "Reaches", "", "", "", F::Length, F::Length, ReachesOf,
     ReachesOf},
    {Quantity::Velocity, kFlow, "Velocity", "Velocity", "", "m/s", "ft/s", F::Length, F::Length,
     [](const R& r) { return FlowFigure(r, &FlowCheck::velocity, AsStored); },
     [](const R& r) { return FlowFigure(r, &FlowCheck::velocity, FeetPerSecond); }},
    {Quantity::Reynolds, kFlow, "Reynolds", "Reynolds", "", "", "", F::Whole, F::Whole,
     [](const R& r) { return FlowFigure(r, &FlowCheck::reynolds, AsStored); },
     [](const R& r) { return FlowFigure(r, &FlowCheck::reynolds, AsStored); }},
    {Quantity::FrictionFactor, kFlow, "Friction factor", "Friction factor", "", "", "",
     F::FiveDecimals, F::FiveDecimals,
     [](const R& r) { return FrictionFigure(r, &FlowCheck::friction, AsStored); },
     [](const R& r) { return FrictionFigure(r, &FlowCheck::friction, AsStored); }},
    {Quantity::PressureDrop, kFlow, "Pressure drop", "Pressure drop", "", "kPa/100 m", "psi/100 ft",
     F::Length, F::FineLength,
     [](const R& r) { return FrictionFigure(r, &FlowCheck::drop, KilopascalsPer100Metres); },
     [](const R& r) { return FrictionFigure(r, &FlowCheck::drop, PsiPer100Feet); }},
    {Quantity::Regime, kFlow, "Regime", "Regime", "", "", "", F::Length, F::Length, RegimeOf,
     RegimeOf},
    {Quantity::Fits, kFlowLimit, "Fits", "Fits", "", "", "", F::Length, F::Length, FitsOf, FitsOf},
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

inline constexpr std::size_t kCount = std::size(kRows);

constexpr bool RowsFollowTheirNames() {
    for (std::size_t i = 0; i < kCount; ++i) {
        if (static_cast<std::size_t>(kRows[i].quantity) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsFollowTheirNames(), "each row of the table stands where its Quantity says");

// The groups one after the other, each in the table's order.
constexpr std::array<Quantity, kCount> ByGroup() {
    std::array<Quantity, kCount> order{};
    std::size_t next = 0;
    for (const QuantityGroup group : {kWindow, kChart, kPressure, kSpan, kSpacing, kFlow,
                                      kFlowLimit, kGas, kGasErosional, kGasState, kGasLimit}) {
        for (const QuantityRow& row : kRows) {
            if (row.group == group) {
                order[next++] = row.quantity;
            }
        }
    }
    return order;
}

constexpr std::array<Quantity, kCount> InTableOrder() {
    std::array<Quantity, kCount> order{};
    for (std::size_t i = 0; i < kCount; ++i) {
        order[i] = kRows[i].quantity;
    }
    return order;
}

constexpr std::size_t CountOf(QuantityGroup group) {
    std::size_t count = 0;
    for (const QuantityRow& row : kRows) {
        count += row.group == group ? 1 : 0;
    }
    return count;
}

constexpr bool OfCase(QuantityGroup group) { return group >= kPressure; }

// The cases' rows come last, pressure, span, spacing, flow then its limit, so that both
// orders end in them alike.
constexpr bool CaseRowsLast() {
    const std::size_t cases = CountOf(kPressure) + CountOf(kSpan) + CountOf(kSpacing) +
                              CountOf(kFlow) + CountOf(kFlowLimit) + CountOf(kGas) +
                              CountOf(kGasErosional) + CountOf(kGasState) + CountOf(kGasLimit);
    for (std::size_t i = 0; i < kCount; ++i) {
        const bool ofCase = OfCase(kRows[i].group);
        if (ofCase != (i >= kCount - cases) ||
            (i > 0 && ofCase && kRows[i].group < kRows[i - 1].group)) {
            return false;
        }
    }
    return true;
}
static_assert(CaseRowsLast(), "the cases' rows are the table's last, in their groups' order");

}  // namespace quantity_rows

inline constexpr std::span<const QuantityRow> kQuantityRows = quantity_rows::kRows;

// The property sheet's order: the table's.
inline constexpr std::array<Quantity, quantity_rows::kCount> kSheetQuantities =
    quantity_rows::InTableOrder();

// ferrolin-table's order: the window's eleven numbers, the chart's three, then the design
// check's five, the span check's five and the flow check's six.
inline constexpr std::array<Quantity, quantity_rows::kCount> kTableQuantities =
    quantity_rows::ByGroup();

// Some of the quantities, in an order: a short list held by value.
class QuantityList {
public:
    constexpr void Add(Quantity quantity) { items_[size_++] = quantity; }
    constexpr std::size_t size() const { return size_; }
    constexpr const Quantity* begin() const { return items_.data(); }
    constexpr const Quantity* end() const { return items_.data() + size_; }
    constexpr Quantity operator[](std::size_t i) const { return items_[i]; }

private:
    std::array<Quantity, quantity_rows::kCount> items_{};
    std::size_t size_ = 0;
};

// Of `order`, the quantities shown: a case's only while it is set.
constexpr QuantityList Shown(std::span<const Quantity> order, CaseGroups groups) {
    QuantityList shown;
    for (const Quantity quantity : order) {
        const QuantityGroup group = quantity_rows::kRows[static_cast<std::size_t>(quantity)].group;
        if (quantity_rows::OfCase(group) && !groups.Shows(group)) {
            continue;
        }
        shown.Add(quantity);
    }
    return shown;
}

// Of `order`, the quantities of `group` alone.
constexpr QuantityList OfGroup(std::span<const Quantity> order, QuantityGroup group) {
    QuantityList list;
    for (const Quantity quantity : order) {
        if (quantity_rows::kRows[static_cast<std::size_t>(quantity)].group == group) {
            list.Add(quantity);
        }
    }
    return list;
}

constexpr const QuantityRow& RowOf(Quantity quantity) {
    return quantity_rows::kRows[static_cast<std::size_t>(quantity)];
}

// The sheet's name of a quantity: "Wall", "Water-filled mass", ...
std::string_view QuantityName(Quantity quantity);

// Its unit as the sheet shows it, "mm2", "lb/ft", ...; a pressure's is the design's, a gas's
// absolute pressure its inlet's ("bar abs").
std::string_view UnitOf(Quantity quantity, Units units, const DesignResults* design = nullptr,
                        const GasResults* gas = nullptr);

// Its table heading: "Wall (mm)", "Water-filled (lb/ft)", "MAWP (bar)", "Holds", ...
std::string TableHeading(Quantity quantity, Units units, const DesignResults* design = nullptr,
                         const GasResults* gas = nullptr);

// Its value in `results`.
QuantityValue ValueOf(Quantity quantity, Units units, const CalculationResults& results);

// Appends the value in the quantity's format; a word as it is, nothing for no value.
void AppendQuantityText(std::string& out, Quantity quantity, Units units,
                        const QuantityValue& value, char decimalSeparator,
                        const DesignResults* design = nullptr, const GasResults* gas = nullptr);

std::string QuantityText(Quantity quantity, Units units, const CalculationResults& results,
                         char decimalSeparator);

// ferrolin-table's columns as its help lists them: "Wall, OD, ..., Water-filled (the mass
// full of water), ..." in the table's order.
std::string TableColumnList();

// A group's columns as the help lists them: "Min wall, ..., Utilisation and Holds".
std::string ColumnList(QuantityGroup group);

}  // namespace ferrolin

// What a quantity of a calculation is: its row in the table of quantities (its names, units
// and formats, how its value is read from a calculation's results), its group, and the value
// it reads. Each check's own rows stand in its results' header; quantity_texts.h joins them.
#pragma once

#include <cstddef>
#include <string_view>

#include "properties/numbers/extended.h"
#include "properties/section/chart_quantities.h"
#include "properties/section/section_properties.h"

namespace ferrolin {

struct DesignResults;
struct SpanResults;
struct FlowResults;
struct GasResults;

enum class Units { Si, Us };

// One per row of the table of quantities, in its order.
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

inline float AsStored(float value) { return value; }

}  // namespace quantity_rows

}  // namespace ferrolin

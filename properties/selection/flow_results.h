// The liquid flow check of a calculated wall: its results as the program shows them, how the run
// of every check runs it (its traits), and its rows of the table of quantities.
#pragma once

#include <optional>
#include <span>

#include "check_run.h"
#include "properties/design/flow_check.h"
#include "properties/design/flow_entry.h"
#include "properties/design/input_keys.h"
#include "quantity_row.h"

namespace ferrolin {

// The flow check of a calculation; none where it has no result (see `why`).
struct FlowResults {
    std::optional<FlowCheck> check;
    CheckFault why;
};

// The flow check of the bore `inside` of a pipe of outside diameter `outside` and wall
// `wall`, as CheckDesignOf.
FlowResults CheckFlowOf(const FlowCase& flow, float outside, float wall, float inside);

template <>
struct CheckTraits<CheckKind::Flow> : CheckTraitsBase {
    using Case = FlowCase;
    using Results = FlowResults;
    using Check = FlowCheck;
    static constexpr QuantityGroup kGroups[] = {QuantityGroup::Flow, QuantityGroup::FlowLimit};
    // Its rows of the table of quantities (below).
    static constexpr std::span<const QuantityRow> QuantityRows();

    static Results Run(const Case& flow, const CheckedWall& wall, const ShownUnits&) {
        return CheckFlowOf(flow, wall.section.outsideDiameter, wall.section.wall,
                           wall.insideDiameter);
    }
    // Without a limit the flow's figures are shown and decide nothing.
    static bool Decides(const Case& flow) { return flow.HasLimit(); }
    static bool Fails(const Check& check) { return !check.fits.value_or(false); }
    static bool Shows(const Case& flow, QuantityGroup group) {
        return group != QuantityGroup::FlowLimit || flow.HasLimit();
    }
    static bool BeyondFriction(const Check& check) { return check.beyondFriction; }

    // The user's case: its fields as typed and what they read as, kept in the settings
    // file's [Design] keys.
    using Input = FlowInput;
    static constexpr auto& kInputs = kFlowInputs;
    using Entry = FlowEntry;
    using Reading = FlowReading;
    static constexpr std::string_view kChoiceKey = "";

    static Entry Default(float, char separator) { return DefaultFlowEntry(separator); }
    // With the supports' contents, the one fluid of both.
    template <typename Entries>
    static Reading Read(const Entries& entries, const Entries& defaults, char separator) {
        return ReadFlowEntry(entries.template Get<CheckKind::Flow>(),
                             ReadContents(entries.template Get<CheckKind::Span>(),
                                          defaults.template Get<CheckKind::Span>(), separator),
                             separator);
    }
    static const std::optional<Case>& CaseIn(const Reading& reading) { return reading.flow; }
    static std::optional<Case>& CaseIn(Reading& reading) { return reading.flow; }
    // While the fluid is a liquid.
    template <typename Entries>
    static bool InEffect(const Entries& entries) {
        return entries.template Get<CheckKind::Flow>().fluid == Fluid::Liquid;
    }
    static std::string FirstProblem(const Entry& entry, const Reading& reading);
    // The inputs' keys, the formula's and the fluid's.
    static void ReadKeys(const KeyReader& read, Entry& entry, std::string& choiceProblem,
                         char separator);
    static void AppendKeys(const Entry& entry, SettingsKeys& keys);
};

namespace quantity_rows {

inline const FlowCheck* FlowCheckOf(const R& r) {
    return r.flow != nullptr && r.flow->check ? &*r.flow->check : nullptr;
}
// A figure of the flow check as `convert` shows it; nothing without a check.
inline V FlowFigure(const R& r, float FlowCheck::*figure, float (*convert)(float)) {
    const FlowCheck* check = FlowCheckOf(r);
    return check != nullptr ? V::Of(convert(check->*figure)) : V{};
}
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

inline constexpr QuantityRow kFlowRows[] = {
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
};

}  // namespace quantity_rows

constexpr std::span<const QuantityRow> CheckTraits<CheckKind::Flow>::QuantityRows() {
    return quantity_rows::kFlowRows;
}

}  // namespace ferrolin

/*
 * Writes the flow check's part of the calculation sheet: FlowSummary gives one line with a
 * verdict, FlowDetail the inputs and each step of the working. Both read the case and the finished
 * results from the SheetContext and dereference them directly, so they may be called only when the
 * flow check ran. FlowDetail also calls FlowStepsOf for the intermediate values that the results
 * do not carry, while velocity, regime and drop come from the check itself.
 */
#include <exception>

#include "errors/error_message.h"
#include "properties/design/flow_check.h"
#include "properties/numbers/number_formats.h"
#include "sheet_parts.h"

// The flow check on the sheet: Darcy-Weisbach with the chosen friction formula, its inputs,
// the velocity, Reynolds, the friction factor, the pressure drop and the limits.
namespace ferrolin {
namespace {

struct FlowInputText {
    FlowInput input;
    std::string_view symbol;
    std::string_view unit;  // the stored value's
};

// The order here is the order in which the inputs are printed. Units are those of the stored
// values, whatever unit the user entered.
constexpr FlowInputText kFlowTexts[] = {
    {FlowInput::FlowRate, "Q", "m3/s"},      {FlowInput::Viscosity, "μ", "Pa·s"},
    {FlowInput::Roughness, "ε", "mm"},       {FlowInput::MaxVelocity, "vmax", "m/s"},
    {FlowInput::MinVelocity, "vmin", "m/s"}, {FlowInput::MaxDrop, "Δpmax", "Pa/m"},
};

// A limit that was not given comes back empty, and FlowDetail then writes no line for it.
std::optional<float> StoredValue(const FlowCase& flow, FlowInput input) {
    switch (input) {
        case FlowInput::FlowRate:
            return flow.flowRate;
        case FlowInput::Viscosity:
            return flow.viscosity;
        case FlowInput::Roughness:
            return flow.roughness;
        case FlowInput::MaxVelocity:
            return flow.maxVelocity;
        case FlowInput::MinVelocity:
            return flow.minVelocity;
        case FlowInput::MaxDrop:
            return flow.maxDrop;
    }
    return std::nullopt;
}

}  // namespace

Verdict FlowSummary(SheetWriter& out, const SheetContext& s) {
    const FlowResults& results = *s.cases.results.Of<CheckKind::Flow>();
    // An empty check means it faulted; results.why then holds the reason, and there are no figures
    // to show.
    if (!results.check) {
        return FaultSummary(out, "Flow", results.why);
    }
    const FlowCase& flow = *s.cases.set.Of<CheckKind::Flow>();
    std::string figures = "velocity " + s.Result("Velocity");
    if (flow.minVelocity) {
        figures += ", at least " + s.Figure(Quantity::Velocity, *flow.minVelocity,
                                            FeetPerSecond(*flow.minVelocity));
    }
    if (flow.maxVelocity) {
        figures += ", at most " + s.Figure(Quantity::Velocity, *flow.maxVelocity,
                                           FeetPerSecond(*flow.maxVelocity));
    }
    // Beyond the friction formulas there is no drop to quote, so the words replace the figure. The
    // velocity above stands, as it needs no friction factor.
    figures += results.check->beyondFriction
                   ? std::string("; beyond the friction formulas, no pressure drop")
                   : "; pressure drop " + s.Result("Pressure drop");
    if (flow.maxDrop) {
        // The limit is stored in Pa/m and shown per 100 m or 100 ft, so both conversions are
        // passed. A limit of 50 Pa/m is 5000 Pa over 100 m, shown as 5 kPa.
        figures +=
            ", at most " + s.Figure(Quantity::PressureDrop, KilopascalsPer100Metres(*flow.maxDrop),
                                    PsiPer100Feet(*flow.maxDrop));
    }
    figures += "; " + s.Result("Regime");
    // fits has three states: empty when there is nothing to judge, which gives None, otherwise
    // true for Pass or false for Fail. The presence test must come before the dereference.
    const Verdict verdict = !results.check->fits   ? Verdict::None
                            : *results.check->fits ? Verdict::Pass
                                                   : Verdict::Fail;
    SummaryLine(out, "Flow", figures, verdict);
    return verdict;
}

void FlowDetail(SheetWriter& out, const SheetContext& s) {
    const FlowCase& flow = *s.cases.set.Of<CheckKind::Flow>();
    out.Heading("FLOW: Darcy-Weisbach, Δp/L = f·ρ·v²/(2·d), friction factor by " +
                std::string(RowOf(flow.friction).name));
    out.Wrapped("  " + std::string(RowOf(flow.friction).equation), 4);
    for (const FlowInputText& input : kFlowTexts) {
        if (const std::optional<float> value = StoredValue(flow, input.input)) {
            InputLine(out, input.symbol, InfoOf(input.input).name, s.Input(*value), input.unit,
                      SourceOf(s.cases.sources, input.input));
        }
    }
    const SectionProperties& p = s.subject.section;
    InputLine(out, "ρ", "Contents density", DensityFormat(flow.density, s.separator), "kg/mm3",
              SourceOf(s.cases.sources, LoadInput::Contents));
    InputLine(out, "ID", "Inside diameter", s.Length(Stored(p.InsideDiameter)), "mm",
              "the section");
    // The inputs are already written at this point, so a faulted check still shows what it was
    // given, followed by the reason.
    if (!s.cases.results.Of<CheckKind::Flow>()->check) {
        out.Wrapped("  No result: " + s.cases.results.Of<CheckKind::Flow>()->why.message, 4);
        return;
    }
    FlowSteps steps;
    try {
        steps = FlowStepsOf(flow, p.InsideDiameter);
    } catch (const std::exception& error) {
        // The steps are the check's own operations and fault where it did; were they to
        // fault alone, the sheet says their fault, not the check's empty one.
        out.Wrapped("  No result: " + WithFullStop(MessageOf(error)), 4);
        return;
    }
    const FlowCheck& check = *s.cases.results.Of<CheckKind::Flow>()->check;
    const std::string d = s.Ratio(steps.d, 5);
    StepLine(out, "d = ID/1000", s.Length(Stored(p.InsideDiameter)) + " / 1000", d + " m");
    // The density is stored in kg/mm3, and a cubic metre holds 1E9 cubic millimetres: 0.000001
    // kg/mm3 becomes 1000 kg/m3.
    StepLine(out, "ρ in kg/m3", DensityFormat(flow.density, s.separator) + " × 1E9",
             s.Ratio(steps.rho, 2) + " kg/m3");
    const std::string area = s.Scientific(steps.area);
    StepLine(out, "A = π·d²/4", "π × " + d + "² / 4", area + " m2");
    StepLine(out, "v = Q/A", s.Input(flow.flowRate) + " / " + area, s.SiResult("Velocity"),
             "Velocity");
    // One text of the velocity serves both the Reynolds and the pressure drop lines, so the two
    // show the same digits.
    const std::string v = DecimalsFormat(check.velocity, 4, s.separator);
    StepLine(out, "Re = ρ·v·d/μ",
             s.Ratio(steps.rho, 2) + " × " + v + " × " + d + " / " + s.Input(flow.viscosity),
             s.SiResult("Reynolds"), "Reynolds");
    // The roughness is in mm and d in m, hence the 1000: 0.045 mm in a bore of 0.15 m gives 0.045
    // / 1000 / 0.15 = 0.0003.
    StepLine(out, "ε/d", s.Input(flow.roughness) + " / 1000 / " + d, s.Scientific(steps.relative));
    if (check.beyondFriction) {
        // No factor and no drop are written: the formulas do not hold there.
        out.Wrapped(
            "  " + BeyondFrictionWhy(flow.friction) + ": no friction factor, no pressure drop", 4);
    } else {
        FrictionStep(out, s, flow.friction, check.regime);
        // With f = 0.02, ρ = 1000, v = 2 and d = 0.1 the formula gives 0.02 × 1000 × 4 / 0.2 = 400
        // Pa/m, which is 40 kPa per 100 m.
        StepLine(
            out, "Δp/L = f·ρ·v²/(2·d)",
            s.SiResult("Friction factor") + " × " + s.Ratio(steps.rho, 2) + " × " + v +
                "² / (2 × " + d + ")",
            DecimalsFormat(check.drop, 2, s.separator) + " Pa/m = " + s.SiResult("Pressure drop"),
            "Pressure drop");
    }
    out.Wrapped("  Regime: " + s.SiResult("Regime") + " (" + RegimeBounds() + ")", 4);
    if (check.regime == FlowRegime::Transitional) {
        out.Wrapped("  The flow is transitional: " + std::string(kTransitionalWords) + ".", 4);
    }
    // With no verdict on limits the line is left out, in step with the None that FlowSummary
    // returns.
    if (check.fits) {
        out.Wrapped(std::string("  Within the limits given: ") + (*check.fits ? "yes" : "no"), 4);
    }
}

}  // namespace ferrolin

/*
 * Writes the span check's part of a calculation sheet from the case and results held in
 * SheetContext. SpanSummary gives a single line and returns the verdict; SpanDetail lists the
 * inputs and then the steps, stopping early where the check faulted or found no span. SpanStepsOf
 * works the steps between again, while the load and the spans are asked of the context by label,
 * such as "Span by stress".
 */
#include <exception>

#include "errors/error_message.h"
#include "properties/design/span_check.h"
#include "properties/numbers/number_formats.h"
#include "sheet_parts.h"

// The span check on the sheet: the beam, its inputs, the load, and the spans by stress and
// by sag.
namespace ferrolin {
namespace {

using N = CheckedNumber;

// Symbol and unit of an input as the detail prints them; its name comes from InfoOf. The unit also
// picks the number format, since SpanDetail compares it with "kg/mm3".
struct LoadInputText {
    LoadInput input;
    std::string_view symbol;
    std::string_view unit;  // the stored value's
};

constexpr LoadInputText kLoadTexts[] = {
    {LoadInput::Contents, "ρc", "kg/mm3"},
    {LoadInput::Insulation, "ti", "mm"},
    {LoadInput::InsulationDensity, "ρi", "kg/mm3"},
    {LoadInput::OtherLoad, "wo", "kg/m"},
    {LoadInput::SectionAllowance, "cs", "mm"},
    {LoadInput::BendingStress, "Sb", "MPa"},
    {LoadInput::Modulus, "E", "MPa"},
    {LoadInput::Sag, "δ", "mm"},
    {LoadInput::Spacing, "Ls", "m"},
};

}  // namespace

// The span's case and results must both be in the context, as the pointers from Of are
// dereferenced at once.
Verdict SpanSummary(SheetWriter& out, const SheetContext& s) {
    const SpanResults& results = *s.cases.results.Of<CheckKind::Span>();
    if (!results.check) {
        return FaultSummary(out, "Supports", results.why);
    }
    const LoadCase& load = *s.cases.set.Of<CheckKind::Span>();
    if (!results.check->span) {
        SummaryLine(out, "Supports", "no span: the pipe bends nothing or no wall is left",
                    Verdict::None);
        return Verdict::None;
    }
    std::string figures = "span " + s.Result("Span");
    Verdict verdict = Verdict::None;
    // reaches is an optional answer: this line tests that there is one, and the star below reads
    // it. A spacing not reached is present and false, which must give Fail, while no spacing
    // leaves None.
    if (load.spacing && results.check->reaches) {
        figures += " against the support spacing " +
                   s.Figure(Quantity::Span, *load.spacing, Feet(*load.spacing));
        verdict = *results.check->reaches ? Verdict::Pass : Verdict::Fail;
    }
    SummaryLine(out, "Supports", figures, verdict);
    return verdict;
}

void SpanDetail(SheetWriter& out, const SheetContext& s) {
    const LoadCase& load = *s.cases.set.Of<CheckKind::Span>();
    // Gives the divisor and factor shown in L1 and L2; the heading spells its numbers out, 12 and
    // 1 or 8 and 5, so the two must agree.
    const SpanBeam beam = BeamOf(load.model);
    out.Heading(load.model == SpanModel::Fixed
                    ? "SUPPORTS: beam fixed at both ends, M = w·L²/12, δ = w·L⁴/(384·E·I)"
                    : "SUPPORTS: simply supported beam, M = w·L²/8, δ = 5·w·L⁴/(384·E·I)");
    const SectionProperties& p = s.subject.section;
    for (const LoadInputText& input : kLoadTexts) {
        const LoadInputInfo& info = InfoOf(input.input);
        std::string value;
        if (input.input == LoadInput::Spacing) {
            if (!load.spacing) {
                continue;
            }
            value = s.Input(*load.spacing);
        } else if (input.unit == "kg/mm3") {
            value = DensityFormat(load.*info.field, s.separator);
        } else {
            value = s.Input(load.*info.field);
        }
        InputLine(out, input.symbol, info.name, value, input.unit,
                  SourceOf(s.cases.sources, input.input));
    }
    InputLine(out, "m", "Mass of the pipe", s.Length(Stored(p.MassPerMetre)), "kg/m",
              "the section");
    InputLine(out, "Ai", "Inside area", s.Length(Stored(p.InsideArea)), "mm2", "the section");
    if (!s.cases.results.Of<CheckKind::Span>()->check) {
        out.Wrapped("  No result: " + s.cases.results.Of<CheckKind::Span>()->why.message, 4);
        return;
    }
    SpanSteps steps;
    try {
        steps = SpanStepsOf(load, SpanSectionOf(p));
    } catch (const std::exception& error) {
        // The steps are the check's own operations and fault where it did; were they to
        // fault alone, the sheet says their fault, not the check's empty one.
        out.Wrapped("  No result: " + WithFullStop(MessageOf(error)), 4);
        return;
    }
    // Area in mm2 times 1000 mm of length is the volume of one metre: 5000 mm2 at 0.000001 kg/mm3
    // gives 5 kg/m.
    StepLine(
        out, "wc = Ai·1000·ρc",
        s.Length(Stored(p.InsideArea)) + " × 1000 × " + DensityFormat(load.contents, s.separator),
        s.Length(steps.contents) + " kg/m");
    // The ring between the bare pipe and the insulated one: D = 100 and ti = 50 give (200² −
    // 100²)·π/4, about 23562 mm2. With ti = 0 it comes to nothing.
    StepLine(out, "wi = ((D + 2·ti)² − D²)·π/4·1000·ρi",
             "((" + s.Length(Stored(p.OutsideDiameter)) + " + 2 × " + s.Input(load.insulation) +
                 ")² − " + s.Length(Stored(p.OutsideDiameter)) + "²) × π/4 × 1000 × " +
                 DensityFormat(load.insulationDensity, s.separator),
             s.Length(steps.insulation) + " kg/m");
    StepLine(out, "w = m + wc + wi + wo",
             s.Length(Stored(p.MassPerMetre)) + " + " + s.Length(steps.contents) + " + " +
                 s.Length(steps.insulation) + " + " + s.Input(load.otherLoad),
             s.SiResult("Load"), "Load");
    // From kg/m to N/mm, so that q goes with MPa and mm below: 10 kg/m gives 0.0980665 N/mm.
    StepLine(out, "q = w·g/1000", s.Length(Stored(steps.load)) + " × 9.80665 / 1000",
             s.Ratio(steps.q, 5) + " N/mm");
    if (load.sectionAllowance != 0) {
        StepLine(out, "Z, I of the wall less cs",
                 s.Length(Stored(p.WallThickness)) + " − " + s.Input(load.sectionAllowance),
                 s.Length(Stored(steps.wall)) + " mm");
    }
    // Taken from the steps, not from p, and kept as text so that L1 and L2 show the very figures
    // listed here.
    const std::string Z = s.Scientific(Stored(steps.sectionModulus));
    const std::string I = s.Scientific(Stored(steps.momentOfInertia));
    InputLine(out, "Z", "Section modulus", Z, "mm3", "the section");
    InputLine(out, "I", "Moment of inertia", I, "mm4", "the section");
    const SpanCheck& check = *s.cases.results.Of<CheckKind::Span>()->check;
    // Both formulas below divide by q, so a pipe that carries nothing must leave here.
    if (!check.span) {
        out.Wrapped("  No span: the pipe carries nothing or no wall is left to bend.", 4);
        return;
    }
    const std::string k = std::to_string(beam.momentDivisor);
    const std::string c = std::to_string(beam.sagFactor);
    const std::string q = s.Ratio(steps.q, 5);
    // M = q·L²/k set equal to Z·Sb and solved for L in mm, then brought to m: k = 8, Z = 50000, Sb
    // = 40 and q = 0.25 give √64000000 = 8000 mm, or 8 m.
    StepLine(out, "L1 = √(" + k + "·Z·Sb/q) / 1000",
             "√(" + k + " × " + Z + " × " + s.Input(load.bendingStress) + " / " + q + ") / 1000",
             s.SiResult("Span by stress"), "Span by stress");
    // The heading's sag formula solved for L: 16 times the sag allows twice the span.
    StepLine(out, "L2 = ⁴√(δ·384·E·I/(" + c + "·q)) / 1000",
             "⁴√(" + s.Input(load.sag) + " × 384 × " + s.Input(load.elasticModulus) + " × " + I +
                 " / (" + c + " × " + q + ")) / 1000",
             s.SiResult("Span by sag"), "Span by sag");
    StepLine(out, "L = min(L1, L2)", {}, s.SiResult("Span"), "Span");
    if (load.spacing && check.reaches) {
        out.Wrapped("  L ≥ Ls: " + s.SiResult("Span") + " against " + s.Input(*load.spacing) +
                        " m: " + (*check.reaches ? "yes" : "no"),
                    4);
    }
}

}  // namespace ferrolin

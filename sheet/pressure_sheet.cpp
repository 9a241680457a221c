/*
 * Writes the pressure part of the sheet twice over: PressureSummary gives one line and a verdict,
 * PressureDetail the full working followed by the hydrostatic test. Both read the case from
 * s.cases.set and the outcome from s.cases.results, and both dereference these without a test, so
 * they may be called only where the calculation holds a pressure check. The outcome's figures are
 * mostly quoted from the context's rows, while the intermediates are worked again through
 * PressureStepsOf and HydrotestOf. Text goes out through the SheetWriter, and no state is kept
 * between calls.
 */
#include <exception>

#include "errors/error_message.h"
#include "properties/design/design_codes.h"
#include "properties/design/hydrotest.h"
#include "properties/design/pressure_check.h"
#include "sheet_parts.h"

// The pressure check on the sheet: the code's clause, its inputs, each step of the wall and
// the MAWP, the formula's limits, and the hydrostatic test pressure.
namespace ferrolin {
namespace {

using N = CheckedNumber;

// The symbols of the inputs, as the code's equation writes them.
std::string_view SymbolOf(DesignInput input, DesignCode code) {
    // These texts are more than labels: WithNumbers looks an input up by them, so a symbol changed
    // here must change in the codes' {X} templates too. Two inputs share "E", which stays
    // unambiguous only while no code lists both.
    switch (input) {
        case DesignInput::Pressure:
            return "P";
        case DesignInput::Stress:
            return CodeRow(code).sheet->stress;
        case DesignInput::Smys:
            return "S";
        case DesignInput::TestStress:
            return "ST";
        case DesignInput::QualityFactor:
            return "E";
        case DesignInput::WeldFactor:
            return "W";
        case DesignInput::YCoefficient:
            return "Y";
        case DesignInput::JointCoefficient:
            return "z";
        case DesignInput::DesignFactor:
            return "F";
        case DesignInput::JointFactor:
            return "E";
        case DesignInput::TemperatureFactor:
            return "T";
        case DesignInput::Allowance:
            return "c";
        case DesignInput::Tolerance:
            return "u";
    }
    return {};
}

// The unit a value is stored in, whatever units the sheet is shown in. Factors have none, and
// InputLine then prints the bare number.
std::string_view StoredUnitOf(DesignInput input) {
    switch (input) {
        case DesignInput::Pressure:
        case DesignInput::Stress:
        case DesignInput::Smys:
        case DesignInput::TestStress:
            return "MPa";
        case DesignInput::Allowance:
            return "mm";
        case DesignInput::Tolerance:
            return "%";
        default:
            return {};
    }
}

// A code's equation with the case's numbers put in: each {X} the value of the input whose
// symbol is X, {D} the outside diameter, {ta} the wall left for pressure.
std::string WithNumbers(std::string_view equation, const SheetContext& s, const DesignCase& c,
                        std::string_view D, std::string_view ta = {}) {
    // Copies the plain text between braces and replaces each {symbol}. With D "114.3", "{D}/2"
    // gives "114.3" from the first pass; the second finds no brace, adds "/2" and stops.
    std::string text;
    for (std::size_t at = 0; at < equation.size();) {
        const std::size_t open = equation.find('{', at);
        const std::size_t close = equation.find('}', open);
        // A search that starts from npos also finds nothing, so this one test covers no brace at
        // all and a brace left open; the rest is then copied as it stands.
        if (open == std::string_view::npos || close == std::string_view::npos) {
            text += equation.substr(at);
            break;
        }
        text += equation.substr(at, open - at);
        const std::string_view symbol = equation.substr(open + 1, close - open - 1);
        if (symbol == "D") {
            text += D;
        } else if (symbol == "ta") {
            text += ta;
        } else {
            // Only the inputs this code uses are searched, and the first match wins. A symbol that
            // matches none adds nothing to the text.
            for (const DesignInput input : CodeRow(c.code).inputs) {
                if (SymbolOf(input, c.code) == symbol) {
                    text += s.Input(c.*InfoOf(input).field);
                    break;
                }
            }
        }
        at = close + 1;
    }
    return text;
}

// The formula's limits with the pipe's numbers, and any note of the code's.
void Limits(SheetWriter& out, const SheetContext& s, const DesignCase& c, N D, N t, N T) {
    // Each line is either a sentence, known by its empty formula, or a step with numbers and a
    // result. D is the outside diameter, t the pressure design thickness and T the nominal wall
    // before tolerance; t and T have the same type, so the compiler will not catch a swap.
    for (const CodeLimitLine& line : CodeRow(c.code).sheet->limits(c, D, t, T, s.separator)) {
        if (line.formula.empty()) {
            out.Wrapped("  " + line.sentence, line.note ? 4 : 6);
        } else {
            StepLine(out, line.formula, line.numbers, line.result);
        }
    }
}

}  // namespace

Verdict PressureSummary(SheetWriter& out, const SheetContext& s) {
    const DesignResults& results = *s.cases.results.Of<CheckKind::Pressure>();
    // Without a check there are no figures to quote, so the reason is written in their place and
    // the verdict is NotChecked, not Fail.
    if (!results.check) {
        return FaultSummary(out, "Pressure", results.why);
    }
    const PressureCheck& check = *results.check;
    // The pipe's wall follows pipeUnits and the required wall follows units. The two can differ,
    // so each text carries its own unit.
    std::string figures =
        "wall " + s.PipeResult("Wall") + " against the required " + s.Result("Required wall");
    figures += check.mawp ? "; MAWP " + s.Result("MAWP") : std::string("; no MAWP");
    figures += " against the design pressure " +
               s.Pressure(s.cases.set.Of<CheckKind::Pressure>()->pressure);
    if (check.utilisation) {
        figures += "; utilisation " + s.Result("Utilisation");
    }
    // Beyond is kept apart from Fail, because there the formula gives no answer either way.
    // Whatever is neither Beyond nor Yes counts as a failure.
    const Verdict verdict = check.holds == Holds::Beyond ? Verdict::Beyond
                            : check.holds == Holds::Yes  ? Verdict::Pass
                                                         : Verdict::Fail;
    SummaryLine(out, "Pressure", figures, verdict);
    return verdict;
}

namespace {

// The check: its inputs, its clause and its steps.
void PressureChecked(SheetWriter& out, const SheetContext& s) {
    const DesignCase& c = *s.cases.set.Of<CheckKind::Pressure>();
    const CodeSheetWords& text = *CodeRow(c.code).sheet;
    const SectionProperties& p = s.subject.section;
    out.Heading("PRESSURE: " + std::string(text.clause));
    for (const DesignInput input : CodeRow(c.code).inputs) {
        if (input == DesignInput::TestStress) {
            continue;  // the hydrotest's
        }
        // InfoOf gives a pointer to the member of the case that holds this input, so one loop
        // serves the inputs of every code.
        InputLine(out, SymbolOf(input, c.code), NameOf(input, c.code),
                  s.Input(c.*InfoOf(input).field), StoredUnitOf(input),
                  SourceOf(s.cases.sources, input));
    }
    InputLine(out, text.diameter, "Outside diameter", s.Length(Stored(p.OutsideDiameter)), "mm",
              "data file");
    InputLine(out, text.wall, "Nominal wall", s.Length(Stored(p.WallThickness)), "mm", "data file");
    // Tested only after the inputs are written, so that a sheet without a result still shows what
    // went into it.
    if (!s.cases.results.Of<CheckKind::Pressure>()->check) {
        out.Wrapped("  No result: " + s.cases.results.Of<CheckKind::Pressure>()->why.message, 4);
        return;
    }
    PressureSteps steps;
    try {
        steps = PressureStepsOf(c, p.OutsideDiameter, p.WallThickness);
    } catch (const std::exception& error) {
        // The check computed, so its own steps do too; were they to fault, the fault is
        // what the sheet says.
        out.Wrapped("  No result: " + WithFullStop(MessageOf(error)), 4);
        return;
    }
    const std::string D = s.Length(Stored(p.OutsideDiameter));
    const std::string T = s.Length(Stored(p.WallThickness));
    const std::string cText = s.Input(c.allowance);
    const std::string t = s.Length(steps.thickness);
    const std::string_view e = text.designWall;
    StepLine(out, text.thickness, WithNumbers(text.thicknessNumbers, s, c, D), t + " mm");
    // With u = 12.5, T = 8, c = 1 and t = 2.5 the steps run k = 0.875, Tm = 7, tr = 3.5 / 0.875 =
    // 4 and ta = 7 − 1 = 6. Dividing by k gives a nominal wall that still holds t + c once the
    // tolerance is taken off: 4 × 0.875 = 3.5.
    StepLine(out, "k = 1 − u/100", "1 − " + s.Input(c.tolerance) + "/100", s.Ratio(steps.k));
    const std::string minWall = s.SiResult("Min wall");
    StepLine(out, "Tm = " + std::string(text.wall) + "·k", T + " × " + s.Ratio(steps.k), minWall,
             "Min wall");
    StepLine(out, "tr = (" + std::string(e) + " + c) / k",
             "(" + t + " + " + cText + ") / " + s.Ratio(steps.k), s.SiResult("Required wall"),
             "Required wall");
    const std::string ta = s.Length(steps.allowed);
    StepLine(out, "ta = Tm − c", s.Length(Stored(steps.check.minWall)) + " − " + cText, ta + " mm");
    const PressureCheck& check = *s.cases.results.Of<CheckKind::Pressure>()->check;
    // Three outcomes are kept apart: no wall left after the allowance (zero included) is a MAWP of
    // 0, a MAWP that exists is worked as a step, and a missing one means the formula does not
    // reach this wall. The first must be tested first, or it could be reported as one of the
    // others.
    if (!(steps.allowed > N(0))) {
        out.Wrapped("  The allowance takes the whole wall: MAWP = 0", 4);
    } else if (check.mawp) {
        StepLine(out, text.mawp, WithNumbers(text.mawpNumbers, s, c, D, ta),
                 s.Megapascals(*check.mawp) + " MPa", "MAWP");
    } else {
        out.Wrapped("  MAWP: none, the wall itself lies beyond the formula", 4);
    }
    // The step divides by the MAWP and dereferences it, so a utilisation may be present only
    // together with a MAWP.
    if (check.utilisation) {
        StepLine(out, "Utilisation = P / MAWP × 100",
                 s.Input(c.pressure) + " / " + s.Megapascals(*check.mawp) + " × 100",
                 s.SiResult("Utilisation"), "Utilisation");
    }
    Limits(out, s, c, Stored(p.OutsideDiameter), steps.thickness, Stored(p.WallThickness));
    // The same three-way choice as in PressureSummary; the two must stay in step, or the detail
    // would contradict the summary.
    const std::string holds = check.holds == Holds::Beyond
                                  ? "beyond the formula: the code's special considerations apply"
                              : check.holds == Holds::Yes ? "yes"
                                                          : "no";
    out.Wrapped("  Holds: nominal wall " + T + " mm against the required " +
                    s.SiResult("Required wall") + ": " + holds,
                4);
}

// The test pressure, where the code has one Ferrolin computes.
void HydrotestDetail(SheetWriter& out, const SheetContext& s) {
    const DesignCase& c = *s.cases.set.Of<CheckKind::Pressure>();
    // The results say whether the code has a test pressure Ferrolin computes.
    if (!s.cases.results.Of<CheckKind::Pressure>()->hydrotest) {
        out.Heading("HYDROSTATIC TEST PRESSURE");
        out.Wrapped("  The code's test pressure is not computed by Ferrolin.", 4);
        return;
    }
    out.Heading("HYDROSTATIC TEST PRESSURE: " +
                std::string(CodeRow(c.code).sheet->hydrotestClause));
    // A test stress of zero or less counts as not given, and the allowable stress stands in for
    // it. With testStress 0 and stress 138, ST prints as 138 and its source names the allowable
    // stress.
    const float testStress = c.testStress > 0 ? c.testStress : c.stress;
    InputLine(out, "ST", "Stress at test temperature", s.Input(testStress), "MPa",
              c.testStress > 0 ? SourceOf(s.cases.sources, DesignInput::TestStress)
                               : "the allowable stress S");
    std::optional<HydrotestSteps> steps;
    // Stands as it is when nothing throws but the results hold no test pressure; an exception
    // replaces it with a text that gives the reason.
    std::string fault = "the test pressure does not compute.";
    try {
        steps = HydrotestOf(c);
    } catch (const std::exception& error) {
        fault = "the test pressure does not compute: " + WithFullStop(MessageOf(error));
    }
    // Both are needed: the steps supply the working, the stored result the closing line.
    if (!steps || !s.cases.results.Of<CheckKind::Pressure>()->testPressure) {
        out.Wrapped("  No result: " + fault, 4);
        return;
    }
    StepLine(out, "ST/S", s.Input(testStress) + " / " + s.Input(c.stress), s.Ratio(steps->ratio));
    // R is held between 1 and 6.5: a ratio of 0.9 gives 1, 1.2 stays 1.2 and 7 gives 6.5. At P =
    // 10 and R = 1.2, PT = 1.5 × 10 × 1.2 = 18 MPa. The empty numbers make StepLine leave out its
    // middle part.
    StepLine(out, "R = max(1, min(ST/S, 6.5))", {}, s.Ratio(steps->taken));
    StepLine(out, "PT = 1.5 × P × R",
             "1.5 × " + s.Input(c.pressure) + " × " + s.Ratio(steps->taken),
             s.Megapascals(steps->pressure) + " MPa", "Hydrotest pressure");
    // The steps above are in MPa; this line repeats the result in the sheet's own units.
    out.Wrapped("  Hydrotest pressure: " + s.Result(kHydrotestName), 4);
    out.Wrapped(
        "  Ferrolin does not check the pipe's stress at the test pressure against its yield "
        "strength; the code lets the test pressure be lowered for that.",
        4);
}

}  // namespace

void PressureDetail(SheetWriter& out, const SheetContext& s) {
    // An early return in PressureChecked ends only that part, so the hydrostatic test always gets
    // its heading.
    PressureChecked(out, s);
    HydrotestDetail(out, s);
}

}  // namespace ferrolin

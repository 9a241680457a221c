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

// What each code's clause and symbols are.
struct CodeText {
    std::string_view clause;
    std::string_view thickness;  // "t = P·D / (2·(S·E·W + P·Y))"
    std::string_view mawp;
    std::string_view wall;  // the nominal wall's symbol
};

CodeText TextOf(DesignCode code) {
    switch (code) {
        case DesignCode::B31_3:
            return {"ASME B31.3-2022, 304.1.2, eq. (3a), valid for t < D/6 and P/(S·E) ≤ 0.385",
                    "t = P·D / (2·(S·E·W + P·Y))", "MAWP = 2·S·E·W·ta / (D − 2·Y·ta)", "T"};
        case DesignCode::EN13480:
            return {"EN 13480-3:2017, 6.1, eq. (6.1-1), valid for Do/Di ≤ 1.7",
                    "e = P·Do / (2·f·z + P)", "MAWP = 2·f·z·ea / (Do − ea)", "T"};
        case DesignCode::Barlow:
            return {"Barlow's formula as ASME B31.4-2022 403.2.1 and B31.8-2022 841.1.1 write it",
                    "t = P·D / (2·S·F·E·T)", "MAWP = 2·S·F·E·T·ta / D", "tn"};
    }
    return {};
}

// The symbols of the inputs, as the code's equation writes them.
std::string_view SymbolOf(DesignInput input, DesignCode code) {
    switch (input) {
        case DesignInput::Pressure:
            return "P";
        case DesignInput::Stress:
            return code == DesignCode::EN13480 ? "f" : "S";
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

// The thickness's numbers put in, in the order the code's equation is written.
std::string ThicknessNumbers(const SheetContext& s, const DesignCase& c, std::string_view D) {
    const std::string P = s.Input(c.pressure);
    const std::string S = s.Input(c.stress);
    switch (c.code) {
        case DesignCode::B31_3:
            return P + " × " + std::string(D) + " / (2 × (" + S + " × " + s.Input(c.qualityFactor) +
                   " × " + s.Input(c.weldFactor) + " + " + P + " × " + s.Input(c.yCoefficient) +
                   "))";
        case DesignCode::EN13480:
            return P + " × " + std::string(D) + " / (2 × " + S + " × " +
                   s.Input(c.jointCoefficient) + " + " + P + ")";
        case DesignCode::Barlow:
            return P + " × " + std::string(D) + " / (2 × " + S + " × " + s.Input(c.designFactor) +
                   " × " + s.Input(c.jointFactor) + " × " + s.Input(c.temperatureFactor) + ")";
    }
    return {};
}

std::string MawpNumbers(const SheetContext& s, const DesignCase& c, std::string_view D,
                        std::string_view ta) {
    const std::string S = s.Input(c.stress);
    const std::string a(ta);
    switch (c.code) {
        case DesignCode::B31_3:
            return "2 × " + S + " × " + s.Input(c.qualityFactor) + " × " + s.Input(c.weldFactor) +
                   " × " + a + " / (" + std::string(D) + " − 2 × " + s.Input(c.yCoefficient) +
                   " × " + a + ")";
        case DesignCode::EN13480:
            return "2 × " + S + " × " + s.Input(c.jointCoefficient) + " × " + a + " / (" +
                   std::string(D) + " − " + a + ")";
        case DesignCode::Barlow:
            return "2 × " + S + " × " + s.Input(c.designFactor) + " × " + s.Input(c.jointFactor) +
                   " × " + s.Input(c.temperatureFactor) + " × " + a + " / " + std::string(D);
    }
    return {};
}

// The formula's limits with the pipe's numbers, and Barlow's thin-wall note.
void Limits(SheetWriter& out, const SheetContext& s, const DesignCase& c, N D, N t, N T) {
    const auto within = [](bool holds) { return holds ? "within" : "not within"; };
    switch (c.code) {
        case DesignCode::B31_3: {
            const N sixth = D / 6;
            StepLine(out, "D/6", s.Length(D) + " / 6", s.Length(sixth) + " mm");
            out.Wrapped("  t < D/6: " + s.Length(t) + " < " + s.Length(sixth) + ", " +
                            within(t < sixth) + " the formula",
                        6);
            const N ratio = Stored(c.pressure) / (Stored(c.stress) * Stored(c.qualityFactor));
            StepLine(out, "P/(S·E)",
                     s.Input(c.pressure) + " / (" + s.Input(c.stress) + " × " +
                         s.Input(c.qualityFactor) + ")",
                     s.Ratio(ratio) + " ≤ 0.385: " + within(!(ratio > N(0.385L))) + " the formula");
            return;
        }
        case DesignCode::EN13480: {
            const N Di = D - (2 * t);
            StepLine(out, "Di = Do − 2·e", s.Length(D) + " − 2 × " + s.Length(t),
                     s.Length(Di) + " mm");
            const bool holds = Di > N(0) && !(D / Di > N(1.7L));
            out.Wrapped(
                "  Do/Di ≤ 1.7: " + (Di > N(0) ? s.Ratio(D / Di) : std::string("no bore left")) +
                    ", " + within(holds) + " the formula",
                6);
            return;
        }
        case DesignCode::Barlow: {
            const N ratio = D / T;
            StepLine(out, "D/tn", s.Length(D) + " / " + s.Length(T), s.Ratio(ratio, 2));
            if (ratio < N(20)) {
                out.Wrapped(
                    "  D/tn is below 20: Barlow's thin-wall formula is meant for D/t of 20 and "
                    "more (B31.4 403.2.1); the result is an estimate for this pipe.",
                    4);
            }
            return;
        }
    }
}

}  // namespace

Verdict PressureSummary(SheetWriter& out, const SheetContext& s) {
    const DesignResults& results = *s.design;
    if (!results.check) {
        return FaultSummary(out, "Pressure", results.why);
    }
    const PressureCheck& check = *results.check;
    std::string figures =
        "wall " + s.PipeResult("Wall") + " against the required " + s.Result("Required wall");
    figures += check.mawp ? "; MAWP " + s.Result("MAWP") : std::string("; no MAWP");
    figures += " against the design pressure " + s.Pressure(s.cases.design->pressure);
    if (check.utilisation) {
        figures += "; utilisation " + s.Result("Utilisation");
    }
    const Verdict verdict = check.holds == Holds::Beyond ? Verdict::Beyond
                            : check.holds == Holds::Yes  ? Verdict::Pass
                                                         : Verdict::Fail;
    SummaryLine(out, "Pressure", figures, verdict);
    return verdict;
}

void PressureDetail(SheetWriter& out, const SheetContext& s) {
    const DesignCase& c = *s.cases.design;
    const CodeText text = TextOf(c.code);
    const SectionProperties& p = s.subject.section;
    out.Heading("PRESSURE: " + std::string(text.clause));
    for (const DesignInput input : CodeRow(c.code).inputs) {
        if (input == DesignInput::TestStress) {
            continue;  // the hydrotest's
        }
        InputLine(out, SymbolOf(input, c.code), NameOf(input, c.code),
                  s.Input(c.*InfoOf(input).field), StoredUnitOf(input),
                  SourceOf(s.cases.sources.design, input));
    }
    InputLine(out, c.code == DesignCode::EN13480 ? "Do" : "D", "Outside diameter",
              s.Length(Stored(p.OutsideDiameter)), "mm", "data file");
    InputLine(out, text.wall, "Nominal wall", s.Length(Stored(p.WallThickness)), "mm", "data file");
    if (!s.design->check) {
        out.Wrapped("  No result: " + s.design->why.message, 4);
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
    const std::string_view e = c.code == DesignCode::EN13480 ? "e" : "t";
    StepLine(out, text.thickness, ThicknessNumbers(s, c, D), t + " mm");
    StepLine(out, "k = 1 − u/100", "1 − " + s.Input(c.tolerance) + "/100", s.Ratio(steps.k));
    const std::string minWall = s.SiResult("Min wall");
    StepLine(out, "Tm = " + std::string(text.wall) + "·k", T + " × " + s.Ratio(steps.k), minWall,
             "Min wall");
    StepLine(out, "tr = (" + std::string(e) + " + c) / k",
             "(" + t + " + " + cText + ") / " + s.Ratio(steps.k), s.SiResult("Required wall"),
             "Required wall");
    const std::string ta = s.Length(steps.allowed);
    StepLine(out, "ta = Tm − c", s.Length(Stored(steps.check.minWall)) + " − " + cText, ta + " mm");
    const PressureCheck& check = *s.design->check;
    if (!(steps.allowed > N(0))) {
        out.Wrapped("  The allowance takes the whole wall: MAWP = 0", 4);
    } else if (check.mawp) {
        StepLine(out, text.mawp, MawpNumbers(s, c, D, ta), s.Megapascals(*check.mawp) + " MPa",
                 "MAWP");
    } else {
        out.Wrapped("  MAWP: none, the wall itself lies beyond the formula", 4);
    }
    if (check.utilisation) {
        StepLine(out, "Utilisation = P / MAWP × 100",
                 s.Input(c.pressure) + " / " + s.Megapascals(*check.mawp) + " × 100",
                 s.SiResult("Utilisation"), "Utilisation");
    }
    Limits(out, s, c, Stored(p.OutsideDiameter), steps.thickness, Stored(p.WallThickness));
    const std::string holds = check.holds == Holds::Beyond
                                  ? "beyond the formula: the code's special considerations apply"
                              : check.holds == Holds::Yes ? "yes"
                                                          : "no";
    out.Wrapped("  Holds: nominal wall " + T + " mm against the required " +
                    s.SiResult("Required wall") + ": " + holds,
                4);
}

void HydrotestDetail(SheetWriter& out, const SheetContext& s) {
    const DesignCase& c = *s.cases.design;
    if (c.code != DesignCode::B31_3) {
        out.Heading("HYDROSTATIC TEST PRESSURE");
        out.Wrapped("  The code's test pressure is not computed by Ferrolin.", 4);
        return;
    }
    out.Heading("HYDROSTATIC TEST PRESSURE: ASME B31.3-2022, 345.4.2, eq. (24)");
    const float testStress = c.testStress > 0 ? c.testStress : c.stress;
    InputLine(out, "ST", "Stress at test temperature", s.Input(testStress), "MPa",
              c.testStress > 0 ? SourceOf(s.cases.sources.design, DesignInput::TestStress)
                               : "the allowable stress S");
    std::optional<HydrotestSteps> steps;
    std::string fault = "the test pressure does not compute.";
    try {
        steps = HydrotestOf(c);
    } catch (const std::exception& error) {
        fault = "the test pressure does not compute: " + WithFullStop(MessageOf(error));
    }
    if (!steps || !s.design->testPressure) {
        out.Wrapped("  No result: " + fault, 4);
        return;
    }
    StepLine(out, "ST/S", s.Input(testStress) + " / " + s.Input(c.stress), s.Ratio(steps->ratio));
    StepLine(out, "R = max(1, min(ST/S, 6.5))", {}, s.Ratio(steps->taken));
    StepLine(out, "PT = 1.5 × P × R",
             "1.5 × " + s.Input(c.pressure) + " × " + s.Ratio(steps->taken),
             s.Megapascals(steps->pressure) + " MPa", "Hydrotest pressure");
    out.Wrapped("  Hydrotest pressure: " + s.Result(kHydrotestName), 4);
    out.Wrapped(
        "  Ferrolin does not check the pipe's stress at the test pressure against its yield "
        "strength; the code lets the test pressure be lowered for that.",
        4);
}

}  // namespace ferrolin

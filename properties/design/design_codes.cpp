/*
 * Keeps the wall-thickness rules of three piping codes in one table, kCodes. Each row carries a
 * code's names, its inputs, its sheet wording and pointers to three calculations: the thickness a
 * pressure needs, whether a wall lies beyond the formula, and the pressure a wall can take.
 * Callers turn a settings or option text into a DesignCode, fetch its row and call through it with
 * a DesignCase already in N/mm2 and mm. The data is all constexpr, and static_asserts hold the
 * table's order and its hydrotest entries to the rules the lookups and the sheet rely on.
 */
#include "design_codes.h"

#include <algorithm>
#include <array>

#include "properties/numbers/number_formats.h"

namespace ferrolin {
namespace {

using N = CheckedNumber;
using I = DesignInput;

// ASME B31.3-2022, 304.1.2: the thickness of eq. (3a) holds while t < D/6 and P/(SE) does
// not pass 0.385 (304.1.2(b)); a thicker wall or a higher pressure needs the code's
// special considerations.
struct B31_3Factors {
    N S, E, W, Y;
    explicit B31_3Factors(const DesignCase& c)
        : S(Stored(c.stress)),
          E(Stored(c.qualityFactor)),
          W(Stored(c.weldFactor)),
          Y(Stored(c.yCoefficient)) {}
};

// The L suffix keeps the limit in long double, so it is not first rounded to double before the
// ratio is compared with it.
constexpr N kB31_3PressureRatioLimit{0.385L};

// 304.1.2 eq. (3a): t = P·D / (2·(S·E·W + P·Y)).
N B31_3Thickness(const DesignCase& c, N P, N D) {
    const B31_3Factors f(c);
    // With P = 4, D = 60.3, S = 138, E = W = 1 and Y = 0.4 this is 241.2 / 279.2, about 0.864 mm.
    // The allowance and the mill tolerance play no part in it.
    return (P * D) / (2 * ((f.S * f.E * f.W) + (P * f.Y)));
}

// 304.1.2(a) and (b): t < D/6, and P/(SE) ≤ 0.385 (the limit is P/SE, without W).
bool B31_3Beyond(const DesignCase& c, N P, N D, N t) {
    const B31_3Factors f(c);
    // The two limits treat equality differently: a wall of exactly D/6 is already beyond (D = 60,
    // t = 10), while a ratio of exactly 0.385 still passes.
    return t * 6 >= D || P / (f.S * f.E) > kB31_3PressureRatioLimit;
}

// Eq. (3a) solved for P: 2·S·E·W·ta / (D − 2·Y·ta), while ta < D/6.
std::optional<N> B31_3Mawp(const DesignCase& c, N D, N ta) {
    // Refusing thick walls first also keeps the divisor below positive: with ta under D/6 and Y
    // under 1, 2·Y·ta stays under D/3.
    if (ta * 6 >= D) {
        return std::nullopt;
    }
    const B31_3Factors f(c);
    // Undoes B31_3Thickness: S = 138, E = W = 1, Y = 0.4, D = 60 and ta = 3 give 828 / 57.6 =
    // 14.375, and that pressure needs 3 mm again. A change to one formula needs the matching
    // change in the other.
    return ((2 * (f.S * f.E * f.W)) * ta) / (D - ((2 * f.Y) * ta));
}

// EN 13480-3:2017, 6.1: eq. (6.1-1) holds while Do/Di ≤ 1.7.
constexpr N kEN13480DiameterRatioLimit{1.7L};

// 6.1 eq. (6.1-1): e = P·Do / (2·f·z + P).
N EN13480Thickness(const DesignCase& c, N P, N D) {
    const N f = Stored(c.stress);
    const N z = Stored(c.jointCoefficient);
    return (P * D) / ((2 * (f * z)) + P);
}

// 6.1: Do/Di ≤ 1.7, Di = Do − 2e.
bool EN13480Beyond(const DesignCase&, N, N D, N t) {
    const N Di = D - (2 * t);
    // Di is tested first because a wall of half the diameter or more leaves no bore to divide by.
    // For D = 100, t = 20 gives 100/60 = 1.667 and holds; t = 21 gives 100/58 = 1.724 and is
    // beyond.
    return Di <= 0 || D / Di > kEN13480DiameterRatioLimit;
}

// Eq. (6.1-1) solved for P: 2·f·z·ea / (Do − ea), while Do/Di ≤ 1.7.
std::optional<N> EN13480Mawp(const DesignCase& c, N D, N ta) {
    const N Di = D - (2 * ta);
    // The same test as EN13480Beyond, so a wall that function refuses gets no pressure here. Past
    // it ta is below D/2, which keeps D − ta positive.
    if (Di <= 0 || D / Di > kEN13480DiameterRatioLimit) {
        return std::nullopt;
    }
    const N f = Stored(c.stress);
    const N z = Stored(c.jointCoefficient);
    // With f = 150, z = 1, D = 100 and ta = 4 this is 1200 / 96 = 12.5, which EN13480Thickness
    // turns back into 1250 / 312.5 = 4 mm.
    return ((2 * (f * z)) * ta) / (D - ta);
}

// Barlow's formula as ASME B31.4-2022 403.2.1 and B31.8-2022 841.1.1 write it (and 49 CFR
// 192.105, 195.106), with no limit of its own: the stress is SMYS × F × E × T.
N BarlowStress(const DesignCase& c) {
    // The Smys input is stored in the same field as the allowable stress, so for this code
    // c.stress holds the SMYS. A SMYS of 245 with F = 0.72 and the other factors 1 gives about
    // 176.4.
    const N S = Stored(c.stress);
    const N F = Stored(c.designFactor);
    const N E = Stored(c.jointFactor);
    const N T = Stored(c.temperatureFactor);
    return S * F * E * T;
}

// B31.8 841.1.1: t = P·D / (2·S·F·E·T).
N BarlowThickness(const DesignCase& c, N P, N D) { return (P * D) / (2 * BarlowStress(c)); }

// Barlow's row still needs a function of this signature, so that callers can ask every code the
// same question.
bool BarlowBeyond(const DesignCase&, N, N, N) { return false; }

// B31.4 403.2.1: the thin-wall formula is meant for D/t of 20 and more; below, its result is
// an estimate (the sheet says so; the check does not refuse it).
constexpr N kBarlowThinWallRatio{20};

// P = 2·S·F·E·T·t / D.
std::optional<N> BarlowMawp(const DesignCase& c, N D, N ta) {
    // Has a value for every wall, since this code sets no limit; the optional only matches the
    // other codes' signature.
    return ((2 * BarlowStress(c)) * ta) / D;
}

// The limits' lines, as the sheet writes them with the pipe's numbers; a limit itself is
// written with a point, as the clause writes it.
std::string Length(N value, char separator) { return LengthFormat(value.Value(), separator); }
std::string Ratio(N value, char separator, int decimals = 4) {
    return DecimalsFormat(value.Value(), decimals, separator);
}
std::string Within(bool holds) { return holds ? "within" : "not within"; }

std::vector<CodeLimitLine> B31_3Limits(const DesignCase& c, N D, N t, N, char separator) {
    const N sixth = D / 6;
    // S·E without W, as in B31_3Beyond, so that the sheet's verdict rests on the same ratio as the
    // check.
    const N ratio = Stored(c.stress) * Stored(c.qualityFactor);
    const N pressureRatio = Stored(c.pressure) / ratio;
    // Prints the stored single in its shortest form, so the sheet shows the inputs themselves
    // rather than values rounded to a fixed number of decimals.
    const auto input = [&](float value) { return ShortestSingle(value, separator); };
    return {
        {"D/6", Length(D, separator) + " / 6", Length(sixth, separator) + " mm", {}},
        {{},
         {},
         {},
         "t < D/6: " + Length(t, separator) + " < " + Length(sixth, separator) + ", " +
             Within(t < sixth) + " the formula"},
        {"P/(S·E)",
         input(c.pressure) + " / (" + input(c.stress) + " × " + input(c.qualityFactor) + ")",
         Ratio(pressureRatio, separator) + " ≤ " + Ratio(kB31_3PressureRatioLimit, '.', 3) + ": " +
             Within(!(pressureRatio > kB31_3PressureRatioLimit)) + " the formula",
         {}},
    };
}

std::vector<CodeLimitLine> EN13480Limits(const DesignCase&, N D, N t, N, char separator) {
    const N Di = D - (2 * t);
    // The bore is tested before the division, and again where the ratio is printed: with no bore
    // the line says so instead of giving a number.
    const bool holds = Di > N(0) && !(D / Di > kEN13480DiameterRatioLimit);
    return {
        {"Di = Do − 2·e",
         Length(D, separator) + " − 2 × " + Length(t, separator),
         Length(Di, separator) + " mm",
         {}},
        {{},
         {},
         {},
         "Do/Di ≤ " + Ratio(kEN13480DiameterRatioLimit, '.', 1) + ": " +
             (Di > N(0) ? Ratio(D / Di, separator) : std::string("no bore left")) + ", " +
             Within(holds) + " the formula"},
    };
}

std::vector<CodeLimitLine> BarlowLimits(const DesignCase&, N D, N, N T, char separator) {
    // Uses the wall T, shown as tn, and not the required thickness t, which is left unnamed in the
    // parameters.
    const N ratio = D / T;
    std::vector<CodeLimitLine> lines{{"D/tn",
                                      Length(D, separator) + " / " + Length(T, separator),
                                      Ratio(ratio, separator, 2),
                                      {}}};
    // 60.3 / 3.91 is about 15.4 and gets the note; 219.1 / 6.3 is about 34.8 and does not, nor
    // does a ratio of exactly 20.
    if (ratio < kBarlowThinWallRatio) {
        lines.push_back({{},
                         {},
                         {},
                         "D/tn is below 20: Barlow's thin-wall formula is meant for D/t of 20 "
                         "and more (B31.4 403.2.1); the result is an estimate for this pipe.",
                         true});
    }
    return lines;
}

// Filled by position, so the order must follow CodeSheetWords. Each formula stands beside its
// template with the symbols in braces; the two must be changed together, and must agree with
// B31_3Thickness and B31_3Mawp.
constexpr CodeSheetWords kB31_3Words{
    "ASME B31.3-2022, 304.1.2, eq. (3a), valid for t < D/6 and P/(S·E) ≤ 0.385",
    "t = P·D / (2·(S·E·W + P·Y))",
    "{P} × {D} / (2 × ({S} × {E} × {W} + {P} × {Y}))",
    "MAWP = 2·S·E·W·ta / (D − 2·Y·ta)",
    "2 × {S} × {E} × {W} × {ta} / ({D} − 2 × {Y} × {ta})",
    "D",
    "T",
    "t",
    "S",
    "ASME B31.3-2022, 345.4.2, eq. (24)",
    B31_3Limits};
constexpr CodeSheetWords kEN13480Words{"EN 13480-3:2017, 6.1, eq. (6.1-1), valid for Do/Di ≤ 1.7",
                                       "e = P·Do / (2·f·z + P)",
                                       "{P} × {D} / (2 × {f} × {z} + {P})",
                                       "MAWP = 2·f·z·ea / (Do − ea)",
                                       "2 × {f} × {z} × {ta} / ({D} − {ta})",
                                       "Do",
                                       "T",
                                       "e",
                                       "f",
                                       "",
                                       EN13480Limits};
constexpr CodeSheetWords kBarlowWords{
    "Barlow's formula as ASME B31.4-2022 403.2.1 and B31.8-2022 841.1.1 write it",
    "t = P·D / (2·S·F·E·T)",
    "{P} × {D} / (2 × {S} × {F} × {E} × {T})",
    "MAWP = 2·S·F·E·T·ta / D",
    "2 × {S} × {F} × {E} × {T} × {ta} / {D}",
    "D",
    "tn",
    "t",
    "S",
    "",
    BarlowLimits};

constexpr DesignInput kB31_3Inputs[] = {I::Pressure,      I::Stress,     I::TestStress,
                                        I::QualityFactor, I::WeldFactor, I::YCoefficient,
                                        I::Allowance,     I::Tolerance};
constexpr DesignInput kEN13480Inputs[] = {I::Pressure, I::Stress, I::JointCoefficient, I::Allowance,
                                          I::Tolerance};
// Lists Smys where the other codes list Stress; AppliesTo and InputOfOption tell the two apart by
// this.
constexpr DesignInput kBarlowInputs[] = {
    I::Pressure,          I::Smys,      I::DesignFactor, I::JointFactor,
    I::TemperatureFactor, I::Allowance, I::Tolerance};

// Rows must stand in DesignCode's order, because CodeRow indexes by the enum's value. A new code
// needs its enumerator and its row at the same position.
constexpr DesignCodeRow kCodes[] = {
    {DesignCode::B31_3, "B31.3", "b31.3", "B31.3 (process piping)", "B31.3", "12.5",
     "Allowable stress S", kB31_3Inputs, I::JointFactor, true, B31_3Thickness, B31_3Beyond,
     B31_3Mawp, &kB31_3Words},
    {DesignCode::EN13480, "EN13480", "en13480", "EN 13480-3 (European industrial piping)",
     "EN 13480-3", "12.5", "Design stress f", kEN13480Inputs, I::JointCoefficient, false,
     EN13480Thickness, EN13480Beyond, EN13480Mawp, &kEN13480Words},
    {DesignCode::Barlow, "Barlow", "barlow", "Barlow (pipelines: B31.4, B31.8, 49 CFR 192, 195)",
     "Barlow", "0", "SMYS", kBarlowInputs, I::JointFactor, false, BarlowThickness, BarlowBeyond,
     BarlowMawp, &kBarlowWords},
};

constexpr bool CodesInOrder() {
    for (std::size_t i = 0; i < std::size(kCodes); ++i) {
        if (static_cast<std::size_t>(kCodes[i].code) != i) {
            return false;
        }
    }
    return true;
}
static_assert(CodesInOrder(), "each code's row stands where its DesignCode says");

constexpr bool TestClauseWhereTestPressure() {
    for (const DesignCodeRow& row : kCodes) {
        // Equality here means a mismatch: a row with a hydrotest but no clause, or a clause but no
        // hydrotest, stops the build.
        if (row.hydrotest == row.sheet->hydrotestClause.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(TestClauseWhereTestPressure(), "a code's sheet cites the test pressure it gives");

}  // namespace

std::span<const DesignCodeRow> DesignCodes() { return kCodes; }

// No range check: the code must be one of the enumerators that has a row.
const DesignCodeRow& CodeRow(DesignCode code) { return kCodes[static_cast<std::size_t>(code)]; }

// Compares exactly, case included: "B31.3" is found here, while "b31.3" is only the command line's
// spelling and gives nothing.
std::optional<DesignCode> CodeOfSettingsValue(std::string_view value) {
    for (const DesignCodeRow& row : kCodes) {
        if (row.settingsValue == value) {
            return row.code;
        }
    }
    return std::nullopt;
}

std::optional<DesignCode> CodeOfOptionValue(std::string_view value) {
    for (const DesignCodeRow& row : kCodes) {
        if (row.optionValue == value) {
            return row.code;
        }
    }
    return std::nullopt;
}

bool AppliesTo(DesignInput input, DesignCode code) {
    const std::span<const DesignInput> inputs = CodeRow(code).inputs;
    return std::find(inputs.begin(), inputs.end(), input) != inputs.end();
}

std::string_view NameOf(DesignInput input, DesignCode code) {
    // Both stress inputs take the code's own term, so Stress reads "Design stress f" under EN
    // 13480-3; the other inputs keep one name under every code.
    return input == DesignInput::Stress || input == DesignInput::Smys ? CodeRow(code).stressName
                                                                      : InfoOf(input).name;
}

std::optional<DesignInput> InputOfOption(std::string_view option, DesignCode code) {
    std::optional<DesignInput> found;
    for (const DesignInputInfo& info : kDesignInputs) {
        if (info.option != option) {
            continue;
        }
        // Of the inputs that share it, the code's own; else the first.
        if (!found || (AppliesTo(info.input, code) && !AppliesTo(*found, code))) {
            // "stress" under Barlow first finds Stress, then Smys replaces it. "joint-factor"
            // under B31.3 keeps JointCoefficient, the first found, as neither input applies there;
            // a caller that cares must ask AppliesTo. An unknown option gives nothing.
            found = info.input;
        }
    }
    return found;
}

}  // namespace ferrolin

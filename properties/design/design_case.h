// A pressure design case: the code, the design pressure and the allowable stress, the
// code's factors, the allowance and the mill under-tolerance, each as the user gives it
// (a number in the locale's separator, with its unit) and as the check takes it; and the
// inputs' rows, which every reader of a case (the settings file, the command line, the
// window, the sheets) takes its names from.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "units.h"

namespace ferrolin {

enum class DesignCode {
    B31_3,    // ASME B31.3, process piping, eq. (3a)
    EN13480,  // EN 13480-3, European industrial piping, eq. (6.1-1)
    Barlow,   // pipelines: ASME B31.4 / B31.8, 49 CFR 192.105 / 195.106
};

// The case as the check takes it: every input stored as a single after its conversion,
// pressures and stresses in N/mm2, the allowance in mm, the tolerance in per cent.
struct DesignCase {
    DesignCode code = DesignCode::B31_3;
    float pressure = 0;         // P
    float stress = 0;           // S (B31.3: at the design temperature; EN 13480-3: f; Barlow: SMYS)
    float qualityFactor = 1;    // E, B31.3
    float weldFactor = 1;       // W, B31.3
    float yCoefficient = 0.4f;  // Y, B31.3
    float jointCoefficient = 1;   // z, EN 13480-3
    float designFactor = 0.72f;   // F, Barlow
    float jointFactor = 1;        // E, Barlow
    float temperatureFactor = 1;  // T, Barlow
    float allowance = 0;          // c
    float tolerance = 12.5f;      // u: 12.5 for B31.3 and EN 13480-3, 0 for Barlow
    float testStress = 0;         // ST, B31.3's hydrotest: 0 until given, and then S is taken
};

// Each input of a case, in the order the design window and the help show them.
enum class DesignInput {
    Pressure,
    Stress,      // the allowable stress of B31.3 and EN 13480-3
    Smys,        // Barlow's, kept apart, so that a switch of codes never carries one into the other
    TestStress,  // B31.3's stress at the test temperature, for the hydrotest pressure
    QualityFactor,
    WeldFactor,
    YCoefficient,
    JointCoefficient,
    DesignFactor,
    JointFactor,
    TemperatureFactor,
    Allowance,
    Tolerance,
};

// The range an input's stored value must lie in, each with its message.
// What an emptied field stands for: its default, shown greyed in the field; no case until it
// is given; or nothing (a limit not given, the test stress that is then the design stress).
enum class WhenEmpty : unsigned char { Default, NoCase, Nothing };

// Whether an emptied field of `input` stands for its default, which it then shows greyed: the
// one rule of every case's rows.
template <typename Input>
bool TakesDefaultWhenEmpty(Input input) {
    return InfoOf(input).whenEmpty == WhenEmpty::Default;
}

enum class InputRange {
    Positive,     // " must be greater than 0"
    NotNegative,  // " must not be negative"
    Percent,      // " must be at least 0 and less than 100"
    BelowOne,     // " must be at least 0 and less than 1"
    Factor,       // " must be greater than 0 and at most 1"
    Absolute,     // " must be above absolute zero", of a temperature in K
};

// The words after an input's name that refuse `value`, or nothing where it lies in `range`.
std::string RangeProblem(InputRange range, float value);

// One of ferrolin-table's options of a case, as its help shows it: the option without
// "--", its value's placeholder and the help's lines, each under the one before.
struct CaseOption {
    std::string_view name;
    std::string_view value;  // "=VALUEUNIT"; empty for a flag
    std::string_view help;
};

struct DesignInputInfo {
    DesignInput input;
    std::string_view name;  // as a message names it: "Design pressure", "Quality factor E"
    std::span<const DesignUnit> units;  // empty: a plain number
    // The [Design] key of its text and that of its unit (none for a plain number or the
    // per cent); z of EN 13480-3 and E of the pipeline codes share "JointFactor".
    // The name is the input's under B31.3; a code may name it otherwise (NameOf).
    std::string_view settingsKey;
    std::string_view unitKey;
    // ferrolin-table's option, without "--"; z and E share "joint-factor", the allowable
    // stress and the SMYS "stress".
    std::string_view option;
    // The text a new case starts with, written with "."; the tolerance's is the code's.
    std::string_view defaultText;
    InputRange range;
    WhenEmpty whenEmpty;  // no case until the pressure and the stress are given
    float DesignCase::*field;
};

// In DesignInput's order: name, units, settings key and unit key, option, default text,
// range, required, field.
// clang-format off
inline constexpr DesignInputInfo kDesignInputs[] = {
    {DesignInput::Pressure, "Design pressure", kPressureUnits, "Pressure", "PressureUnit",
     "pressure", "", InputRange::Positive, WhenEmpty::NoCase, &DesignCase::pressure},
    {DesignInput::Stress, "Allowable stress S", kStressUnits, "Stress", "StressUnit",
     "stress", "", InputRange::Positive, WhenEmpty::NoCase, &DesignCase::stress},
    {DesignInput::Smys, "SMYS", kStressUnits, "Smys", "SmysUnit",
     "stress", "", InputRange::Positive, WhenEmpty::NoCase, &DesignCase::stress},
    {DesignInput::TestStress, "Stress at test temperature", kStressUnits, "TestStress",
     "TestStressUnit", "test-stress", "", InputRange::Positive, WhenEmpty::Nothing, &DesignCase::testStress},
    {DesignInput::QualityFactor, "Quality factor E", {}, "QualityFactor", "",
     "quality-factor", "1", InputRange::Factor, WhenEmpty::Default, &DesignCase::qualityFactor},
    {DesignInput::WeldFactor, "Weld strength reduction factor W", {}, "WeldFactor", "",
     "weld-factor", "1", InputRange::Factor, WhenEmpty::Default, &DesignCase::weldFactor},
    {DesignInput::YCoefficient, "Coefficient Y", {}, "YCoefficient", "",
     "y-coefficient", "0.4", InputRange::BelowOne, WhenEmpty::Default, &DesignCase::yCoefficient},
    {DesignInput::JointCoefficient, "Joint coefficient z", {}, "JointFactor", "",
     "joint-factor", "1", InputRange::Factor, WhenEmpty::Default, &DesignCase::jointCoefficient},
    {DesignInput::DesignFactor, "Design factor F", {}, "DesignFactor", "",
     "design-factor", "0.72", InputRange::Factor, WhenEmpty::Default, &DesignCase::designFactor},
    {DesignInput::JointFactor, "Joint factor E", {}, "JointFactor", "",
     "joint-factor", "1", InputRange::Factor, WhenEmpty::Default, &DesignCase::jointFactor},
    {DesignInput::TemperatureFactor, "Temperature derating factor T", {}, "TemperatureFactor", "",
     "temperature-factor", "1", InputRange::Factor, WhenEmpty::Default, &DesignCase::temperatureFactor},
    {DesignInput::Allowance, "Allowance", kLengthUnits, "Allowance", "AllowanceUnit",
     "allowance", "0", InputRange::NotNegative, WhenEmpty::Default, &DesignCase::allowance},
    {DesignInput::Tolerance, "Mill under-tolerance", kPercentUnits, "Tolerance", "",
     "tolerance", "", InputRange::Percent, WhenEmpty::Default, &DesignCase::tolerance},
};
// clang-format on

inline constexpr std::size_t kDesignInputCount = std::size(kDesignInputs);

// ferrolin-table's options of the case, in the order of its help and manual page.
inline constexpr CaseOption kDesignOptions[] = {
    {"code", "=CODE", "b31.3, en13480 or barlow (default b31.3)"},
    {"pressure", "=VALUEUNIT", "check every wall: the design pressure, as 40bar"},
    {"stress", "=VALUEUNIT", "the allowable stress (barlow: SMYS), MPa or psi"},
    {"test-stress", "=VALUEUNIT",
     "b31.3's stress at the test temperature, for the\n"
     "hydrotest pressure of --sheet (default: --stress)"},
    {"allowance", "=VALUEUNIT", "the allowance c, mm or in (default {Allowance})"},
    {"tolerance", "=PERCENT", "mill under-tolerance (default 12.5, barlow 0)"},
    {"quality-factor", "=E", "b31.3's E (default {QualityFactor})"},
    {"weld-factor", "=W", "b31.3's W (default {WeldFactor})"},
    {"y-coefficient", "=Y", "b31.3's Y (default {YCoefficient})"},
    {"joint-factor", "=Z", "en13480's z, barlow's E (default {JointFactor})"},
    {"design-factor", "=F", "barlow's F (default {DesignFactor})"},
    {"temperature-factor", "=T", "barlow's T (default {TemperatureFactor})"},
};

const DesignInputInfo& InfoOf(DesignInput input);

// The unit `text` names among those `input` takes, matched without regard to case; none
// when it is none of them.
std::optional<DesignUnit> UnitNamed(DesignInput input, std::string_view text);

// What reading an input gave: its stored single, or the message that refuses it.
struct DesignValue {
    float value = 0;
    std::string problem;  // empty when accepted
};

// Reads `number` (in the locale's `decimalSeparator`) in `unit` as `input`, converts it as
// the check takes it, each conversion one checked extended operation rounded once to
// single, and holds it to the input's range. The messages: "<Input> is not a number",
// "... must be greater than 0" (pressure, stress), "... must not be negative" (allowance),
// "... must be at least 0 and less than 100" (tolerance), "... must be greater than 0 and
// at most 1" (E, W, z, F, the joint factor, T), "... must be at least 0 and less than 1" (Y),
// "... is too large" (a number no single holds).
// The messages name the input as `code` does (NameOf): "SMYS must be greater than 0".
DesignValue ReadDesignInput(DesignInput input, std::string_view number, DesignUnit unit,
                            char decimalSeparator, DesignCode code = DesignCode::B31_3);

// Reads `number` (in the locale's `decimalSeparator`) in `unit` as the input `name`,
// converted to the unit the checks take (N/mm2, mm, kg/mm3, kg/m, m; each conversion one
// checked extended operation, rounded once to single), then held to `range`: "<name> is
// not a number", "<name> is too large", "<name> must ...".
DesignValue ReadConverted(std::string_view name, std::string_view number, DesignUnit unit,
                          char decimalSeparator, InputRange range);

// The same with the conversion `convert` makes of the number read, in extended steps
// before the one rounding.
DesignValue ReadConvertedBy(std::string_view name, std::string_view number, char decimalSeparator,
                            InputRange range,
                            const std::function<CheckedNumber(CheckedNumber)>& convert);

// The message for a unit `input` does not take: "<Input> takes one of the units MPa, bar,
// psi".
std::string UnitProblem(DesignInput input, DesignCode code = DesignCode::B31_3);

}  // namespace ferrolin

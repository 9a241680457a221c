// A pressure design case: the code, the design pressure and the allowable stress, the
// code's factors, the allowance and the mill under-tolerance, each as the user gives it
// (a number in the locale's separator, with its unit) and as the check takes it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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
};

// The mill under-tolerance a code starts with: Barlow's codes use the nominal wall.
float DefaultTolerance(DesignCode code);

// Each input of a case, in the order the design window and the help show them.
enum class DesignInput {
    Pressure,
    Stress,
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

// The units an input takes, with their conversion to the unit the check takes: the
// pressure case's, then the load case's.
enum class DesignUnit {
    None,
    MPa,
    Bar,
    Psi,
    Millimetre,
    Inch,
    Percent,
    KilogramPerCubicMetre,
    PoundPerCubicFoot,
    KilogramPerMetre,
    PoundPerFoot,
    GPa,
    Metre,
    Foot,
};

struct DesignInputInfo {
    DesignInput input;
    std::string_view name;  // as a message names it: "Design pressure", "Quality factor E"
    std::span<const DesignUnit> units;  // empty: a plain number
    // The codes it belongs to; all for the pressure, the stress, the allowance and the
    // tolerance.
    bool b31_3, en13480, barlow;
};

const DesignInputInfo& InfoOf(DesignInput input);

// A unit's text as the user writes it: "MPa", "bar", "psi", "mm", "in", "%", "kg/m3",
// "lb/ft3", "kg/m", "lb/ft", "GPa", "m", "ft".
std::string_view UnitText(DesignUnit unit);

// The unit of `units` that `text` names, matched without regard to case.
std::optional<DesignUnit> UnitAmong(std::span<const DesignUnit> units, std::string_view text);

// "<name> takes one of the units MPa, bar, psi".
std::string UnitsProblem(std::string_view name, std::span<const DesignUnit> units);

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
DesignValue ReadDesignInput(DesignInput input, std::string_view number, DesignUnit unit,
                            char decimalSeparator);

// Reads `number` (in the locale's `decimalSeparator`) in `unit` as the input `name`,
// converted to the unit the checks take (N/mm2, mm, kg/mm3, kg/m, m; each conversion one
// checked extended operation, rounded once to single), then held to its range by
// `rangeProblem`, which gives the words after the name that refuse a value, or nothing:
// "<name> is not a number", "<name> is too large", "<name> must ...".
DesignValue ReadConverted(std::string_view name, std::string_view number, DesignUnit unit,
                          char decimalSeparator,
                          const std::function<std::string(float)>& rangeProblem);

// A stored pressure or stress (N/mm2) in `unit` (MPa, bar or psi), rounded once.
float PressureIn(float newtonsPerSquareMillimetre, DesignUnit unit);

// A stored length (mm) in `unit` (mm or in), rounded once.
float LengthIn(float millimetres, DesignUnit unit);

// The message for a unit `input` does not take: "<Input> takes one of the units MPa, bar,
// psi".
std::string UnitProblem(DesignInput input);

}  // namespace ferrolin

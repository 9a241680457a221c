#include "design_case.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

#include "errors/error.h"
#include "properties/numbers/checked_number.h"
#include "properties/numbers/text_to_number.h"

namespace ferrolin {
namespace {

constexpr DesignUnit kPressureUnits[] = {DesignUnit::MPa, DesignUnit::Bar, DesignUnit::Psi};
constexpr DesignUnit kStressUnits[] = {DesignUnit::MPa, DesignUnit::Psi};
constexpr DesignUnit kLengthUnits[] = {DesignUnit::Millimetre, DesignUnit::Inch};
constexpr DesignUnit kPercent[] = {DesignUnit::Percent};

// In DesignInput's order.
constexpr std::array<DesignInputInfo, 11> kInputs = {{
    {DesignInput::Pressure, "Design pressure", kPressureUnits, true, true, true},
    {DesignInput::Stress, "Allowable stress", kStressUnits, true, true, true},
    {DesignInput::QualityFactor, "Quality factor E", {}, true, false, false},
    {DesignInput::WeldFactor, "Weld strength reduction factor W", {}, true, false, false},
    {DesignInput::YCoefficient, "Coefficient Y", {}, true, false, false},
    {DesignInput::JointCoefficient, "Joint coefficient z", {}, false, true, false},
    {DesignInput::DesignFactor, "Design factor F", {}, false, false, true},
    {DesignInput::JointFactor, "Joint factor E", {}, false, false, true},
    {DesignInput::TemperatureFactor, "Temperature derating factor T", {}, false, false, true},
    {DesignInput::Allowance, "Allowance", kLengthUnits, true, true, true},
    {DesignInput::Tolerance, "Mill under-tolerance", kPercent, true, true, true},
}};

constexpr bool InputsInOrder() {
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        if (static_cast<std::size_t>(kInputs[i].input) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InputsInOrder(), "each input's row stands where its DesignInput says");

// The unit's exact definitions, each the extended number nearest the decimal.
constexpr CheckedNumber kBarsPerMegapascal{10};
constexpr CheckedNumber kNewtonsPerPoundForce{4.4482216152605L};
constexpr CheckedNumber kSquareMillimetresPerSquareInch{645.16L};
constexpr CheckedNumber kMillimetresPerInch{25.4L};
constexpr CheckedNumber kKilogramsPerPound{0.45359237L};
constexpr CheckedNumber kCubicMetresPerCubicFoot{0.028316846592L};
constexpr CheckedNumber kCubicMillimetresPerCubicMetre{1000000000};
constexpr CheckedNumber kMetresPerFoot{0.3048L};

// A value in `unit` in the unit the checks take: N/mm2, mm, kg/mm3, kg/m or m.
CheckedNumber InCheckUnits(CheckedNumber x, DesignUnit unit) {
    switch (unit) {
        case DesignUnit::Bar:
            return x / kBarsPerMegapascal;
        case DesignUnit::Psi:
            return x * kNewtonsPerPoundForce / kSquareMillimetresPerSquareInch;
        case DesignUnit::Inch:
            return x * kMillimetresPerInch;
        case DesignUnit::KilogramPerCubicMetre:
            return x / kCubicMillimetresPerCubicMetre;
        case DesignUnit::PoundPerCubicFoot:
            return x * kKilogramsPerPound / kCubicMetresPerCubicFoot /
                   kCubicMillimetresPerCubicMetre;
        case DesignUnit::PoundPerFoot:
            return x * kKilogramsPerPound / kMetresPerFoot;
        case DesignUnit::GPa:
            return x * 1000;
        case DesignUnit::Foot:
            return x * kMetresPerFoot;
        default:
            break;
    }
    return x;
}

// The range an input's stored value must lie in, as its message says it; empty when it
// does.
std::string RangeProblem(DesignInput input, float v) {
    switch (input) {
        case DesignInput::Pressure:
        case DesignInput::Stress:
            return v > 0 ? "" : " must be greater than 0";
        case DesignInput::Allowance:
            return v >= 0 ? "" : " must not be negative";
        case DesignInput::Tolerance:
            return v >= 0 && v < 100 ? "" : " must be at least 0 and less than 100";
        case DesignInput::YCoefficient:
            return v >= 0 && v < 1 ? "" : " must be at least 0 and less than 1";
        case DesignInput::QualityFactor:
        case DesignInput::WeldFactor:
        case DesignInput::JointCoefficient:
        case DesignInput::DesignFactor:
        case DesignInput::JointFactor:
        case DesignInput::TemperatureFactor:
            return v > 0 && v <= 1 ? "" : " must be greater than 0 and at most 1";
    }
    return {};
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

float DefaultTolerance(DesignCode code) { return code == DesignCode::Barlow ? 0.0f : 12.5f; }

const DesignInputInfo& InfoOf(DesignInput input) {
    return kInputs[static_cast<std::size_t>(input)];
}

std::string_view UnitText(DesignUnit unit) {
    switch (unit) {
        case DesignUnit::MPa:
            return "MPa";
        case DesignUnit::Bar:
            return "bar";
        case DesignUnit::Psi:
            return "psi";
        case DesignUnit::Millimetre:
            return "mm";
        case DesignUnit::Inch:
            return "in";
        case DesignUnit::Percent:
            return "%";
        case DesignUnit::KilogramPerCubicMetre:
            return "kg/m3";
        case DesignUnit::PoundPerCubicFoot:
            return "lb/ft3";
        case DesignUnit::KilogramPerMetre:
            return "kg/m";
        case DesignUnit::PoundPerFoot:
            return "lb/ft";
        case DesignUnit::GPa:
            return "GPa";
        case DesignUnit::Metre:
            return "m";
        case DesignUnit::Foot:
            return "ft";
        case DesignUnit::None:
            break;
    }
    return {};
}

std::optional<DesignUnit> UnitAmong(std::span<const DesignUnit> units, std::string_view text) {
    for (const DesignUnit unit : units) {
        if (SameLetters(UnitText(unit), text)) {
            return unit;
        }
    }
    return std::nullopt;
}

std::string UnitsProblem(std::string_view name, std::span<const DesignUnit> units) {
    std::string message = std::string(name) + " takes one of the units ";
    for (std::size_t i = 0; i < units.size(); ++i) {
        message += (i == 0 ? "" : ", ") + std::string(UnitText(units[i]));
    }
    return message;
}

std::optional<DesignUnit> UnitNamed(DesignInput input, std::string_view text) {
    if (InfoOf(input).units.empty() && text.empty()) {
        return DesignUnit::None;
    }
    return UnitAmong(InfoOf(input).units, text);
}

std::string UnitProblem(DesignInput input) {
    return UnitsProblem(InfoOf(input).name, InfoOf(input).units);
}

float PressureIn(float newtonsPerSquareMillimetre, DesignUnit unit) {
    const CheckedNumber x = Stored(newtonsPerSquareMillimetre);
    switch (unit) {
        case DesignUnit::Bar:
            return Single(x * kBarsPerMegapascal);
        case DesignUnit::Psi:
            return Single(x * kSquareMillimetresPerSquareInch / kNewtonsPerPoundForce);
        default:
            return newtonsPerSquareMillimetre;
    }
}

float LengthIn(float millimetres, DesignUnit unit) {
    return unit == DesignUnit::Inch ? Single(Stored(millimetres) / kMillimetresPerInch)
                                    : millimetres;
}

DesignValue ReadConverted(std::string_view name, std::string_view number, DesignUnit unit,
                          char decimalSeparator,
                          const std::function<std::string(float)>& rangeProblem) {
    Extended given = 0;
    try {
        given = TextToNumber(number, decimalSeparator);
    } catch (const Error&) {
        // A hundred thousand digits are a number, only one too large for any unit.
        return {0,
                std::string(name) + (IsDecimalText(number, decimalSeparator) ? " is too large"
                                                                             : " is not a number")};
    }
    float value = 0;
    try {
        value = Single(InCheckUnits(CheckedNumber(given), unit));
    } catch (const Error&) {
        return {0, std::string(name) + " is too large"};
    }
    const std::string range = rangeProblem(value);
    return range.empty() ? DesignValue{value, {}} : DesignValue{0, std::string(name) + range};
}

DesignValue ReadDesignInput(DesignInput input, std::string_view number, DesignUnit unit,
                            char decimalSeparator) {
    return ReadConverted(InfoOf(input).name, number, unit, decimalSeparator,
                         [input](float value) { return RangeProblem(input, value); });
}

}  // namespace ferrolin

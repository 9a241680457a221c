#include "load_case.h"

#include <array>

#include "errors/error.h"
#include "properties/numbers/checked_number.h"
#include "properties/numbers/text_to_number.h"

namespace ferrolin {
namespace {

constexpr DesignUnit kDensityUnits[] = {DesignUnit::KilogramPerCubicMetre,
                                        DesignUnit::PoundPerCubicFoot};
constexpr DesignUnit kLengthUnits[] = {DesignUnit::Millimetre, DesignUnit::Inch};
constexpr DesignUnit kLoadUnits[] = {DesignUnit::KilogramPerMetre, DesignUnit::PoundPerFoot};
constexpr DesignUnit kStressUnits[] = {DesignUnit::MPa, DesignUnit::Psi};
constexpr DesignUnit kModulusUnits[] = {DesignUnit::GPa, DesignUnit::MPa, DesignUnit::Psi};
constexpr DesignUnit kSpacingUnits[] = {DesignUnit::Metre, DesignUnit::Foot};

// In LoadInput's order.
constexpr std::array<LoadInputInfo, kLoadInputCount> kInputs = {{
    {LoadInput::Contents, "Contents density", kDensityUnits},
    {LoadInput::Insulation, "Insulation thickness", kLengthUnits},
    {LoadInput::InsulationDensity, "Insulation density", kDensityUnits},
    {LoadInput::OtherLoad, "Other load", kLoadUnits},
    {LoadInput::SectionAllowance, "Section allowance", kLengthUnits},
    {LoadInput::BendingStress, "Allowable bending stress", kStressUnits},
    {LoadInput::Modulus, "Elastic modulus", kModulusUnits},
    {LoadInput::Sag, "Sag limit", kLengthUnits},
    {LoadInput::Spacing, "Support spacing", kSpacingUnits},
}};

constexpr bool InputsInOrder() {
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        if (static_cast<std::size_t>(kInputs[i].input) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InputsInOrder(), "each input's row stands where its LoadInput says");

// The units' exact definitions, each the extended number nearest the decimal.
constexpr CheckedNumber kKilogramsPerPound{0.45359237L};
constexpr CheckedNumber kCubicMetresPerCubicFoot{0.028316846592L};
constexpr CheckedNumber kCubicMillimetresPerCubicMetre{1000000000};
constexpr CheckedNumber kMetresPerFoot{0.3048L};
constexpr CheckedNumber kMillimetresPerInch{25.4L};
constexpr CheckedNumber kNewtonsPerPoundForce{4.4482216152605L};
constexpr CheckedNumber kSquareMillimetresPerSquareInch{645.16L};

CheckedNumber InCheckUnits(CheckedNumber x, DesignUnit unit) {
    switch (unit) {
        case DesignUnit::KilogramPerCubicMetre:
            return x / kCubicMillimetresPerCubicMetre;
        case DesignUnit::PoundPerCubicFoot:
            return x * kKilogramsPerPound / kCubicMetresPerCubicFoot /
                   kCubicMillimetresPerCubicMetre;
        case DesignUnit::PoundPerFoot:
            return x * kKilogramsPerPound / kMetresPerFoot;
        case DesignUnit::Inch:
            return x * kMillimetresPerInch;
        case DesignUnit::GPa:
            return x * 1000;
        case DesignUnit::Psi:
            return x * kNewtonsPerPoundForce / kSquareMillimetresPerSquareInch;
        case DesignUnit::Foot:
            return x * kMetresPerFoot;
        default:
            break;
    }
    return x;
}

bool Positive(LoadInput input) {
    return input == LoadInput::BendingStress || input == LoadInput::Modulus ||
           input == LoadInput::Sag || input == LoadInput::Spacing;
}

}  // namespace

const LoadInputInfo& InfoOf(LoadInput input) { return kInputs[static_cast<std::size_t>(input)]; }

std::optional<DesignUnit> UnitNamed(LoadInput input, std::string_view text) {
    return UnitAmong(InfoOf(input).units, text);
}

std::string UnitProblem(LoadInput input) {
    return UnitsProblem(InfoOf(input).name, InfoOf(input).units);
}

DesignValue ReadLoadInput(LoadInput input, std::string_view number, DesignUnit unit,
                          char decimalSeparator) {
    const std::string name(InfoOf(input).name);
    Extended given = 0;
    try {
        given = TextToNumber(number, decimalSeparator);
    } catch (const Error&) {
        return {0, name + " is not a number"};
    }
    float value = 0;
    try {
        value = Single(InCheckUnits(CheckedNumber(given), unit));
    } catch (const Error&) {
        return {0, name + " is too large"};
    }
    if (Positive(input) ? !(value > 0) : !(value >= 0)) {
        return {0, name + (Positive(input) ? " must be greater than 0" : " must not be negative")};
    }
    return {value, {}};
}

float PoundsPerFoot(float kilogramsPerMetre) {
    return Single(Stored(kilogramsPerMetre) * kMetresPerFoot / kKilogramsPerPound);
}

float Feet(float metres) { return Single(Stored(metres) / kMetresPerFoot); }

}  // namespace ferrolin

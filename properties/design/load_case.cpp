#include "load_case.h"

#include <array>

#include "properties/numbers/checked_number.h"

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

constexpr CheckedNumber kKilogramsPerPound{0.45359237L};
constexpr CheckedNumber kMetresPerFoot{0.3048L};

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
    return ReadConverted(InfoOf(input).name, number, unit, decimalSeparator,
                         [input](float value) -> std::string {
                             if (Positive(input)) {
                                 return value > 0 ? "" : " must be greater than 0";
                             }
                             return value >= 0 ? "" : " must not be negative";
                         });
}

float& FieldOf(LoadCase& load, LoadInput input) {
    switch (input) {
        case LoadInput::Contents:
            return load.contents;
        case LoadInput::Insulation:
            return load.insulation;
        case LoadInput::InsulationDensity:
            return load.insulationDensity;
        case LoadInput::OtherLoad:
            return load.otherLoad;
        case LoadInput::SectionAllowance:
            return load.sectionAllowance;
        case LoadInput::BendingStress:
            return load.bendingStress;
        case LoadInput::Modulus:
            return load.modulus;
        case LoadInput::Sag:
            return load.sag;
        case LoadInput::Spacing:
            break;
    }
    return load.spacing.emplace();
}

float PoundsPerFoot(float kilogramsPerMetre) {
    return Single(Stored(kilogramsPerMetre) * kMetresPerFoot / kKilogramsPerPound);
}

float Feet(float metres) { return Single(Stored(metres) / kMetresPerFoot); }

}  // namespace ferrolin

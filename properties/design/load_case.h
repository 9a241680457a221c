// A load case for the supports: what the pipe carries between them (its contents, its
// insulation, any other load), how it is held (simply supported, or fixed at both ends) and
// what limits its span (the bending stress and the sag), each input as the user gives it
// (a number in the locale's separator, with its unit) and as the span check takes it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "design_case.h"

namespace ferrolin {

enum class SpanModel {
    Simple,  // simply supported: M = wL²/8, sag 5wL⁴/384EI
    Fixed,   // fixed at both ends: M = wL²/12, sag wL⁴/384EI
};

// How each support model is named, in SpanModel's order: by the settings file's SpanModel and
// --span ("simple"), and by the window's list and the property sheet ("simply supported").
struct SpanModelRow {
    SpanModel model;
    std::string_view key;
    std::string_view name;
};
inline constexpr SpanModelRow kSpanModels[] = {
    {SpanModel::Simple, "simple", "simply supported"},
    {SpanModel::Fixed, "fixed", "fixed at both ends"},
};

const SpanModelRow& RowOf(SpanModel model);

// The model `key` names ("simple", "fixed"); none for another text.
std::optional<SpanModel> SpanModelOfKey(std::string_view key);

// The case as the check takes it, every input a single after its conversion: densities in
// kg/mm3, lengths in mm, the other load in kg/m, stresses and the modulus in N/mm2, the
// spacing in m.
struct LoadCase {
    float contents = 0;           // ρc; a case starts with the water the program uses
    float insulation = 0;         // ti
    float insulationDensity = 0;  // ρi
    float otherLoad = 0;          // wo
    float sectionAllowance = 0;   // cs, taken off the wall for Z and I
    SpanModel model = SpanModel::Simple;
    float bendingStress = 0;        // Sb
    float elasticModulus = 203000;  // E: carbon steel at room temperature
    float sag = 2.5f;               // δ
    std::optional<float> spacing;   // none: no spacing to check against
};

// Each input of a load case, in the order the design window and the help show them.
enum class LoadInput {
    Contents,
    Insulation,
    InsulationDensity,
    OtherLoad,
    SectionAllowance,
    BendingStress,
    Modulus,
    Sag,
    Spacing,
};

struct LoadInputInfo {
    LoadInput input;
    std::string_view name;  // as a message names it: "Contents density"
    std::span<const DesignUnit> units;
    std::string_view settingsKey;  // [Design]: "Contents"
    std::string_view unitKey;      // "ContentsUnit"
    std::string_view option;       // ferrolin-table's, without "--": "contents"
    // The text a new case starts with, written with "."; the contents' is the settings
    // file's water.
    std::string_view defaultText;
    InputRange range;
    WhenEmpty whenEmpty;
    float LoadCase::*field;  // none for the spacing, which may be absent
};

// In LoadInput's order.
inline constexpr LoadInputInfo kLoadInputs[] = {
    {LoadInput::Contents, "Contents density", kDensityUnits, "Contents", "ContentsUnit", "contents",
     "", InputRange::NotNegative, WhenEmpty::Default, &LoadCase::contents},
    {LoadInput::Insulation, "Insulation thickness", kLengthUnits, "Insulation", "InsulationUnit",
     "insulation", "0", InputRange::NotNegative, WhenEmpty::Default, &LoadCase::insulation},
    {LoadInput::InsulationDensity, "Insulation density", kDensityUnits, "InsulationDensity",
     "InsulationDensityUnit", "insulation-density", "0", InputRange::NotNegative,
     WhenEmpty::Default, &LoadCase::insulationDensity},
    {LoadInput::OtherLoad, "Other load", kLoadUnits, "OtherLoad", "OtherLoadUnit", "other-load",
     "0", InputRange::NotNegative, WhenEmpty::Default, &LoadCase::otherLoad},
    {LoadInput::SectionAllowance, "Section allowance", kLengthUnits, "SectionAllowance",
     "SectionAllowanceUnit", "section-allowance", "0", InputRange::NotNegative, WhenEmpty::Default,
     &LoadCase::sectionAllowance},
    {LoadInput::BendingStress, "Allowable bending stress", kStressUnits, "BendingStress",
     "BendingStressUnit", "bending-stress", "", InputRange::Positive, WhenEmpty::NoCase,
     &LoadCase::bendingStress},
    {LoadInput::Modulus, "Elastic modulus", kModulusUnits, "Modulus", "ModulusUnit", "modulus",
     "203", InputRange::Positive, WhenEmpty::Default, &LoadCase::elasticModulus},
    {LoadInput::Sag, "Sag limit", kLengthUnits, "Sag", "SagUnit", "sag", "2.5",
     InputRange::Positive, WhenEmpty::Default, &LoadCase::sag},
    {LoadInput::Spacing, "Support spacing", kSpacingUnits, "Spacing", "SpacingUnit", "spacing", "",
     InputRange::Positive, WhenEmpty::Nothing, nullptr},
};

inline constexpr std::size_t kLoadInputCount = std::size(kLoadInputs);

// ferrolin-table's options of the case, in the order of its help and manual page.
inline constexpr CaseOption kLoadOptions[] = {
    {"span", "=MODEL", "check every span: simple or fixed (supports)"},
    {"bending-stress", "=VALUEUNIT", "the allowable bending stress, MPa or psi"},
    {"modulus", "=VALUEUNIT", "the elastic modulus: GPa, MPa, psi (default {Modulus})"},
    {"sag", "=VALUEUNIT", "the sag limit, mm or in (default {Sag})"},
    {"contents", "=VALUEUNIT",
     "the density of the contents, of a span or a flow:\n"
     "kg/m3 or lb/ft3 (default water)"},
    {"insulation", "=VALUEUNIT", "the insulation's thickness, mm or in (default {Insulation})"},
    {"insulation-density", "=VALUEUNIT",
     "the insulation's density: kg/m3, lb/ft3 (default {InsulationDensity#})"},
    {"other-load", "=VALUEUNIT", "jacket, tracing, lining: kg/m or lb/ft (default {OtherLoad#})"},
    {"section-allowance", "=VALUEUNIT",
     "taken off the wall for Z and I, mm or in (default {SectionAllowance#})"},
    {"spacing", "=VALUEUNIT", "the support spacing to check against, m or ft"},
};

const LoadInputInfo& InfoOf(LoadInput input);

// The unit `text` names among those `input` takes, matched without regard to case.
std::optional<DesignUnit> UnitNamed(LoadInput input, std::string_view text);

// "<Input> takes one of the units kg/m3, lb/ft3".
std::string UnitProblem(LoadInput input);

// Reads `number` in `unit` as `input`, converted as the check takes it (each conversion
// one checked extended operation, rounded once to single) and held to its range: "<Input>
// is not a number", "... must not be negative" (densities, the insulation, the other load,
// the allowance), "... must be greater than 0" (Sb, E, δ, the spacing), "... is too
// large".
DesignValue ReadLoadInput(LoadInput input, std::string_view number, DesignUnit unit,
                          char decimalSeparator);

// The field of `load` that `input` sets; the spacing's is made present.
float& FieldOf(LoadCase& load, LoadInput input);

}  // namespace ferrolin

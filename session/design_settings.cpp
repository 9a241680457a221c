#include "design_settings.h"

#include <array>
#include <optional>

#include "settings/access_settings.h"

namespace ferrolin {
namespace {

constexpr std::array<std::pair<std::string_view, DesignCode>, 3> kCodeNames = {{
    {"B31.3", DesignCode::B31_3},
    {"EN13480", DesignCode::EN13480},
    {"Barlow", DesignCode::Barlow},
}};

struct InputKey {
    DesignInput input;
    std::string_view key;
    std::string_view unitKey;  // empty: a plain number, or the tolerance's per cent
};

// In the order they are written. The joint factor is z of EN 13480-3 and E of the pipeline
// codes, under one key: the chosen code's.
constexpr std::array<InputKey, 10> kInputKeys = {{
    {DesignInput::Pressure, "Pressure", "PressureUnit"},
    {DesignInput::Stress, "Stress", "StressUnit"},
    {DesignInput::QualityFactor, "QualityFactor", ""},
    {DesignInput::WeldFactor, "WeldFactor", ""},
    {DesignInput::YCoefficient, "YCoefficient", ""},
    {DesignInput::JointFactor, "JointFactor", ""},
    {DesignInput::DesignFactor, "DesignFactor", ""},
    {DesignInput::TemperatureFactor, "TemperatureFactor", ""},
    {DesignInput::Allowance, "Allowance", "AllowanceUnit"},
    {DesignInput::Tolerance, "Tolerance", ""},
}};

// A key's value holds no line end or NUL: a text pasted with one keeps its other
// characters, each such byte a blank.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n' || c == '\0') {
            c = ' ';
        }
    }
    return text;
}

struct LoadKey {
    LoadInput input;
    std::string_view key;
    std::string_view unitKey;
};

// In the order they are written, the model between the allowance and the stress.
constexpr std::array<LoadKey, 9> kLoadKeys = {{
    {LoadInput::Contents, "Contents", "ContentsUnit"},
    {LoadInput::Insulation, "Insulation", "InsulationUnit"},
    {LoadInput::InsulationDensity, "InsulationDensity", "InsulationDensityUnit"},
    {LoadInput::OtherLoad, "OtherLoad", "OtherLoadUnit"},
    {LoadInput::SectionAllowance, "SectionAllowance", "SectionAllowanceUnit"},
    {LoadInput::BendingStress, "BendingStress", "BendingStressUnit"},
    {LoadInput::Modulus, "Modulus", "ModulusUnit"},
    {LoadInput::Sag, "Sag", "SagUnit"},
    {LoadInput::Spacing, "Spacing", "SpacingUnit"},
}};
constexpr std::string_view kModels[] = {"simple", "fixed"};
constexpr std::string_view kMarks[] = {"pressure", "span", "both"};

std::string JointText(const DesignEntry& entry) {
    return entry.code == DesignCode::EN13480 ? entry.Text(DesignInput::JointCoefficient)
                                             : entry.Text(DesignInput::JointFactor);
}

}  // namespace

KeptDesign ReadKeptDesign(std::string_view file, char decimalSeparator, float water) {
    KeptDesign kept{
        DefaultDesignEntry(decimalSeparator), DefaultLoadEntry(water, decimalSeparator), {}, {}};
    DesignEntry& entry = kept.entry;
    const auto read = [&](std::string_view key) {
        return ReadSettingsKey(file, kDesignSection, key);
    };
    if (const auto code = read("Code")) {
        std::string names;
        bool known = false;
        for (const auto& [name, value] : kCodeNames) {
            if (*code == name) {
                ChooseCode(entry, value, decimalSeparator);
                known = true;
            }
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
        if (!known) {
            kept.codeProblem = "Code takes one of " + names;
        }
    }
    for (const InputKey& k : kInputKeys) {
        if (const auto text = read(k.key)) {
            entry.Text(k.input) = *text;
            if (k.input == DesignInput::JointFactor) {
                entry.Text(DesignInput::JointCoefficient) = *text;
            }
        }
        if (const auto unit = k.unitKey.empty() ? std::nullopt : read(k.unitKey)) {
            entry.Unit(k.input) = UnitNamed(k.input, *unit).value_or(DesignUnit::None);
        }
    }
    if (const auto mark = read("MarkTable")) {
        entry.markTable = *mark != "0";
    }
    LoadEntry& load = kept.load;
    for (const LoadKey& k : kLoadKeys) {
        if (const auto text = read(k.key)) {
            load.Text(k.input) = *text;
        }
        if (const auto unit = read(k.unitKey)) {
            load.Unit(k.input) = UnitNamed(k.input, *unit).value_or(DesignUnit::None);
        }
    }
    if (const auto model = read("SpanModel")) {
        if (*model == kModels[0] || *model == kModels[1]) {
            load.model = *model == kModels[1] ? SpanModel::Fixed : SpanModel::Simple;
        } else {
            kept.modelProblem = "Support model takes one of simple, fixed";
        }
    }
    // An unknown marking keeps its default: it is no value of a case.
    if (const auto mark = read("Mark")) {
        for (std::size_t i = 0; i < std::size(kMarks); ++i) {
            load.markBy = *mark == kMarks[i] ? static_cast<MarkBy>(i) : load.markBy;
        }
    }
    return kept;
}

std::vector<std::pair<std::string_view, std::string>> KeptDesignKeys(const DesignEntry& entry,
                                                                     const LoadEntry& load) {
    std::vector<std::pair<std::string_view, std::string>> keys;
    keys.emplace_back("Code", kCodeNames[static_cast<std::size_t>(entry.code)].first);
    for (const InputKey& k : kInputKeys) {
        keys.emplace_back(
            k.key,
            OneLine(k.input == DesignInput::JointFactor ? JointText(entry) : entry.Text(k.input)));
        if (!k.unitKey.empty()) {
            keys.emplace_back(k.unitKey, UnitText(entry.Unit(k.input)));
        }
    }
    keys.emplace_back("MarkTable", entry.markTable ? "1" : "0");
    for (const LoadKey& k : kLoadKeys) {
        if (k.input == LoadInput::BendingStress) {
            keys.emplace_back("SpanModel", kModels[static_cast<std::size_t>(load.model)]);
        }
        keys.emplace_back(k.key, OneLine(load.Text(k.input)));
        keys.emplace_back(k.unitKey, UnitText(load.Unit(k.input)));
    }
    keys.emplace_back("Mark", kMarks[static_cast<std::size_t>(load.markBy)]);
    return keys;
}

}  // namespace ferrolin

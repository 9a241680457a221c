#include "design_entry.h"

namespace ferrolin {
namespace {

float& FieldOf(DesignCase& design, DesignInput input) {
    switch (input) {
        case DesignInput::Pressure:
            return design.pressure;
        case DesignInput::Stress:
            return design.stress;
        case DesignInput::QualityFactor:
            return design.qualityFactor;
        case DesignInput::WeldFactor:
            return design.weldFactor;
        case DesignInput::YCoefficient:
            return design.yCoefficient;
        case DesignInput::JointCoefficient:
            return design.jointCoefficient;
        case DesignInput::DesignFactor:
            return design.designFactor;
        case DesignInput::JointFactor:
            return design.jointFactor;
        case DesignInput::TemperatureFactor:
            return design.temperatureFactor;
        case DesignInput::Allowance:
            return design.allowance;
        case DesignInput::Tolerance:
            break;
    }
    return design.tolerance;
}

// "0.4" or "0,4": a default as the user would type it.
std::string InLocale(std::string text, char decimalSeparator) {
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        }
    }
    return text;
}

}  // namespace

bool AppliesTo(DesignInput input, DesignCode code) {
    const DesignInputInfo& info = InfoOf(input);
    switch (code) {
        case DesignCode::B31_3:
            return info.b31_3;
        case DesignCode::EN13480:
            return info.en13480;
        case DesignCode::Barlow:
            return info.barlow;
    }
    return false;
}

std::string DefaultText(DesignInput input, DesignCode code, char decimalSeparator) {
    switch (input) {
        case DesignInput::Pressure:
        case DesignInput::Stress:
            return {};
        case DesignInput::YCoefficient:
            return InLocale("0.4", decimalSeparator);
        case DesignInput::DesignFactor:
            return InLocale("0.72", decimalSeparator);
        case DesignInput::Allowance:
            return "0";
        case DesignInput::Tolerance:
            return code == DesignCode::Barlow ? "0" : InLocale("12.5", decimalSeparator);
        case DesignInput::QualityFactor:
        case DesignInput::WeldFactor:
        case DesignInput::JointCoefficient:
        case DesignInput::JointFactor:
        case DesignInput::TemperatureFactor:
            break;
    }
    return "1";
}

DesignEntry DefaultDesignEntry(char decimalSeparator) {
    DesignEntry entry;
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const auto input = static_cast<DesignInput>(i);
        entry.texts[i] = DefaultText(input, entry.code, decimalSeparator);
        const auto units = InfoOf(input).units;
        entry.units[i] = units.empty() ? DesignUnit::None : units.front();
    }
    return entry;
}

void ChooseCode(DesignEntry& entry, DesignCode code, char decimalSeparator) {
    std::string& tolerance = entry.Text(DesignInput::Tolerance);
    if (tolerance == DefaultText(DesignInput::Tolerance, entry.code, decimalSeparator)) {
        tolerance = DefaultText(DesignInput::Tolerance, code, decimalSeparator);
    }
    entry.code = code;
}

DesignReading ReadDesignEntry(const DesignEntry& entry, char decimalSeparator) {
    DesignReading reading;
    DesignCase design;
    design.code = entry.code;
    bool set = true;
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const auto input = static_cast<DesignInput>(i);
        if (!AppliesTo(input, entry.code)) {
            continue;
        }
        const bool required = input == DesignInput::Pressure || input == DesignInput::Stress;
        if (required && entry.texts[i].empty()) {
            set = false;  // no case yet: nothing to refuse
            continue;
        }
        const DesignUnit unit = entry.units[i];
        if (unit == DesignUnit::None && !InfoOf(input).units.empty()) {
            reading.problems[i] = UnitProblem(input);
            set = false;
            continue;
        }
        const DesignValue value = ReadDesignInput(input, entry.texts[i], unit, decimalSeparator);
        if (!value.problem.empty()) {
            reading.problems[i] = value.problem;
            set = false;
            continue;
        }
        FieldOf(design, input) = value.value;
    }
    reading.pressureUnit = entry.Unit(DesignInput::Pressure);
    if (set) {
        reading.design = design;
    }
    return reading;
}

}  // namespace ferrolin

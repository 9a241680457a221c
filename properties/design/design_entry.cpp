/*
 * Turns the typed fields of a design entry into a checked DesignCase, and supplies the default
 * texts that fill them. Texts, units and problems share one index, the DesignInput's value.
 * DefaultText serves a new entry, a switch of code and the reading of emptied fields, so the three
 * agree on what a default is.
 */
#include "design_entry.h"

#include "properties/numbers/number_formats.h"

namespace ferrolin {

std::string DefaultText(DesignInput input, DesignCode code, char decimalSeparator) {
    const std::string_view text = input == DesignInput::Tolerance ? CodeRow(code).defaultTolerance
                                                                  : InfoOf(input).defaultText;
    return WithDecimalSeparator(std::string(text), decimalSeparator);
}

DesignEntry DefaultDesignEntry(char decimalSeparator) {
    DesignEntry entry;
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const auto input = static_cast<DesignInput>(i);
        entry.texts[i] = DefaultText(input, entry.code, decimalSeparator);
        const auto units = InfoOf(input).units;
        // The first unit listed is the starting one. None is kept for inputs without units, so
        // ReadDesignEntry can refuse None wherever a list exists.
        entry.units[i] = units.empty() ? DesignUnit::None : units.front();
    }
    return entry;
}

void ChooseCode(DesignEntry& entry, DesignCode code, char decimalSeparator) {
    std::string& tolerance = entry.Text(DesignInput::Tolerance);
    // The texts are compared, not the numbers: with a default of "12.5", a typed "12.5" follows
    // the new code but "12.50" stays.
    if (tolerance == DefaultText(DesignInput::Tolerance, entry.code, decimalSeparator)) {
        tolerance = DefaultText(DesignInput::Tolerance, code, decimalSeparator);
    }
    // Set last, since the comparison above needs the old code's default.
    entry.code = code;
}

DesignReading ReadDesignEntry(const DesignEntry& entry, char decimalSeparator) {
    DesignReading reading;
    DesignCase design;
    design.code = entry.code;
    // Once false it stays false, yet the loop runs on, so one pass collects the problems of all
    // the fields.
    bool set = true;
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const auto input = static_cast<DesignInput>(i);
        // A text left in a field the code does not take is neither read nor able to block the
        // case.
        if (!AppliesTo(input, entry.code)) {
            continue;
        }
        if (InfoOf(input).whenEmpty == WhenEmpty::NoCase && entry.texts[i].empty()) {
            set = false;  // no case yet: nothing to refuse
            continue;
        }
        if (input == DesignInput::TestStress && entry.texts[i].empty()) {
            continue;  // the test is taken at the design stress
        }
        const DesignUnit unit = entry.units[i];
        if (unit == DesignUnit::None && !InfoOf(input).units.empty()) {
            reading.problems[i] = UnitProblem(input, entry.code);
            set = false;
            continue;
        }
        // As the command line takes them: an emptied factor, allowance or tolerance is its
        // default, and the tolerance may say its per cent.
        std::string text = entry.texts[i];
        if (text.empty() && TakesDefaultWhenEmpty(input)) {
            text = DefaultText(input, entry.code, decimalSeparator);
        } else if (input == DesignInput::Tolerance && text.back() == '%') {
            // "12.5%" is read as "12.5"; just one sign is dropped.
            text.pop_back();
        }
        const DesignValue value = ReadDesignInput(input, text, unit, decimalSeparator, entry.code);
        if (!value.problem.empty()) {
            reading.problems[i] = value.problem;
            set = false;
            continue;
        }
        design.*InfoOf(input).field = value.value;
    }
    reading.pressureUnit = entry.Unit(DesignInput::Pressure);
    // A partly filled case is never handed out.
    if (set) {
        reading.design = design;
    }
    return reading;
}

}  // namespace ferrolin

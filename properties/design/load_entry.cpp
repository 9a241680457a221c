#include "load_entry.h"

#include <charconv>

#include "properties/numbers/checked_number.h"

namespace ferrolin {
namespace {

// The shortest decimal of a single, in the locale's separator: 1000, 1020.5.
std::string Shortest(float value, char decimalSeparator) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    std::string shortest(text.data(), result.ptr);
    for (char& c : shortest) {
        c = c == '.' ? decimalSeparator : c;
    }
    return shortest;
}

}  // namespace

LoadEntry DefaultLoadEntry(float water, char decimalSeparator) {
    LoadEntry entry;
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        entry.units[i] = InfoOf(static_cast<LoadInput>(i)).units.front();
        entry.texts[i] = "0";
    }
    // kg/mm3 as kg/m3, which reads back as the same single.
    entry.Text(LoadInput::Contents) =
        Shortest(Single(Stored(water) * CheckedNumber(1000000000)), decimalSeparator);
    entry.Text(LoadInput::BendingStress).clear();
    entry.Text(LoadInput::Modulus) = "203";
    entry.Text(LoadInput::Sag) = Shortest(2.5f, decimalSeparator);
    entry.Text(LoadInput::Spacing).clear();
    return entry;
}

LoadReading ReadLoadEntry(const LoadEntry& entry, char decimalSeparator) {
    LoadReading reading;
    LoadCase load;
    load.model = entry.model;
    bool set = true;
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        const auto input = static_cast<LoadInput>(i);
        const bool optional = input == LoadInput::Spacing || input == LoadInput::BendingStress;
        if (optional && entry.texts[i].empty()) {
            set = set && input != LoadInput::BendingStress;  // no case yet, or no spacing
            continue;
        }
        if (entry.units[i] == DesignUnit::None) {
            reading.problems[i] = UnitProblem(input);
            set = false;
            continue;
        }
        const DesignValue value =
            ReadLoadInput(input, entry.texts[i], entry.units[i], decimalSeparator);
        if (!value.problem.empty()) {
            reading.problems[i] = value.problem;
            set = false;
            continue;
        }
        FieldOf(load, input) = value.value;
    }
    if (set) {
        reading.load = load;
    }
    return reading;
}

}  // namespace ferrolin

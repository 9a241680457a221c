/*
 * Reads a support load case from its typed fields, each going through ReadLoadInput into one
 * LoadCase that is handed out only if the whole walk succeeds. ReadContents reads the contents'
 * density alone, so it can be had while other fields are empty or refused.
 */
#include "load_entry.h"

#include "entry_fields.h"

#include "properties/numbers/checked_number.h"
#include "properties/numbers/number_formats.h"
#include "properties/numbers/unit_definitions.h"

namespace ferrolin {

LoadEntry DefaultLoadEntry(float water, char decimalSeparator) {
    LoadEntry entry;
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        const LoadInputInfo& info = kLoadInputs[i];
        entry.units[i] = info.units.front();
        entry.texts[i] = WithDecimalSeparator(std::string(info.defaultText), decimalSeparator);
    }
    // kg/mm3 as kg/m3, which reads back as the same single.
    entry.Text(LoadInput::Contents) =
        ShortestSingle(Single(Stored(water) * kCubicMillimetresPerCubicMetre), decimalSeparator);
    return entry;
}

LoadReading ReadLoadEntry(const LoadEntry& entry, const LoadEntry& defaults,
                          char decimalSeparator) {
    LoadReading reading;
    LoadCase load;
    load.model = entry.model;
    const bool set = ReadEntryFields(
        entry, defaults, InputsOf(kLoadInputs), reading.problems,
        [&](LoadInput input, const std::string& text, DesignUnit unit) {
            const DesignValue value = ReadLoadInput(input, text, unit, decimalSeparator);
            if (value.problem.empty()) {
                // FieldOf makes the spacing present, so it is called for accepted values only.
                FieldOf(load, input) = value.value;
            }
            return std::optional(value.problem);
        });
    if (set) {
        reading.load = load;
    }
    return reading;
}

DesignValue ReadContents(const LoadEntry& load, const LoadEntry& defaults, char decimalSeparator) {
    // Text and unit come from the same entry, so a default of 1000 kg/m3 is not read in the
    // emptied field's lb/ft3.
    const LoadEntry& from = load.Text(LoadInput::Contents).empty() ? defaults : load;
    return from.Unit(LoadInput::Contents) == DesignUnit::None
               ? DesignValue{0, UnitProblem(LoadInput::Contents)}
               : ReadLoadInput(LoadInput::Contents, from.Text(LoadInput::Contents),
                               from.Unit(LoadInput::Contents), decimalSeparator);
}

}  // namespace ferrolin

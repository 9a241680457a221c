/*
 * Turns a flow's typed texts and units into a FlowCase, or into one message for each refused
 * field. ReadFlowEntry settles the density first, because a mass flow rate needs it to become a
 * volume, then reads the fields, then compares the two velocity limits. The case is handed over
 * only when a flow rate is given and nothing is refused.
 */
#include "flow_entry.h"

#include "entry_fields.h"

#include "properties/numbers/number_formats.h"

namespace ferrolin {

FlowEntry DefaultFlowEntry(char decimalSeparator) {
    FlowEntry entry;
    for (std::size_t i = 0; i < kFlowInputCount; ++i) {
        // The first unit listed is the one the default text is written in, so reordering an
        // input's units changes what its default means.
        entry.units[i] = kFlowInputs[i].units.front();
        entry.texts[i] =
            WithDecimalSeparator(std::string(kFlowInputs[i].defaultText), decimalSeparator);
    }
    return entry;
}

FlowReading ReadFlowEntry(const FlowEntry& entry, const DesignValue& contents,
                          char decimalSeparator) {
    const FlowEntry defaults = DefaultFlowEntry(decimalSeparator);
    FlowReading reading;
    FlowCase flow;
    flow.friction = entry.friction;
    bool set = !entry.Text(FlowInput::FlowRate).empty();

    // The one fluid: the supports' contents, which a flow needs above 0.
    float density = 0;
    if (set) {
        density = contents.value;
        if (!contents.problem.empty()) {
            reading.densityProblem = contents.problem;
        } else if (!(density > 0)) {
            reading.densityProblem = std::string(kFlowNeedsDensity);
        }
        set = reading.densityProblem.empty();
    }
    flow.density = density;

    const auto read = [&](FlowInput input, const std::string& text,
                          DesignUnit unit) -> std::optional<std::string> {
        if (input == FlowInput::FlowRate && IsMassFlow(unit) && !(density > 0)) {
            return std::nullopt;  // no density to make it a volume: the density says why
        }
        const DesignValue value = ReadFlowInput(input, text, unit, decimalSeparator, density);
        if (value.problem.empty()) {
            FieldOf(flow, input) = value.value;
        }
        return value.problem;
    };
    // The call stands left of && so that the fields are read and their messages filled even when
    // the density has already cleared `set`.
    set = ReadEntryFields(entry, defaults, InputsOf(kFlowInputs), reading.problems, read) && set;
    if (flow.minVelocity && flow.maxVelocity && *flow.minVelocity > *flow.maxVelocity) {
        reading.problems[static_cast<std::size_t>(FlowInput::MinVelocity)] =
            std::string(kLowestAboveHighest);
        set = false;
    }
    if (set) {
        reading.flow = flow;
    }
    return reading;
}

DesignValue ReadRoughness(const FlowEntry& liquid, char decimalSeparator) {
    const FlowEntry defaults = DefaultFlowEntry(decimalSeparator);
    // An emptied text takes the default's unit along with its number: 0.045 is in mm, whatever
    // unit the emptied field still names.
    const FlowEntry& from = liquid.Text(FlowInput::Roughness).empty() ? defaults : liquid;
    const DesignUnit unit = from.Unit(FlowInput::Roughness);
    return unit == DesignUnit::None
               ? DesignValue{0, UnitProblem(FlowInput::Roughness)}
               : ReadFlowInput(FlowInput::Roughness, from.Text(FlowInput::Roughness), unit,
                               decimalSeparator, 0);
}

}  // namespace ferrolin

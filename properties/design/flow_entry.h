// A flow case as the user types it, field by field: the fields' texts and units and the
// friction formula; the density is the load case's contents field.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "design_case.h"
#include "flow_case.h"

namespace ferrolin {

struct FlowEntry {
    // By FlowInput; numbers in the locale's decimal separator, as typed.
    std::array<std::string, kFlowInputCount> texts;
    // None for a unit that was named but is none of the input's.
    std::array<DesignUnit, kFlowInputCount> units{};
    FrictionFormula friction = kDefaultFriction;
    // Which fluid the flow check takes: the gas's fields are an entry of their own.
    Fluid fluid = Fluid::Liquid;

    std::string& Text(FlowInput input) { return texts[static_cast<std::size_t>(input)]; }
    const std::string& Text(FlowInput input) const {
        return texts[static_cast<std::size_t>(input)];
    }
    DesignUnit& Unit(FlowInput input) { return units[static_cast<std::size_t>(input)]; }
    DesignUnit Unit(FlowInput input) const { return units[static_cast<std::size_t>(input)]; }

    bool operator==(const FlowEntry&) const = default;
};

// The fields as a new case starts: no flow rate or limits yet, 1 cP, 0.045 mm, by
// Colebrook-White.
FlowEntry DefaultFlowEntry(char decimalSeparator);

struct FlowReading {
    // The case, when it is set: a flow rate given, a contents density above 0 and every
    // field accepted. An empty limit is a case without it.
    std::optional<FlowCase> flow;
    // By FlowInput: the message that refuses the field, empty where it is accepted.
    std::array<std::string, kFlowInputCount> problems;
    // What refuses the contents' density for a flow given: its own message, or that a
    // flow needs one above 0. Empty without a flow rate.
    std::string densityProblem;
};

// The flow fields of `entry` with the contents' density `contents`, as the supports' fields
// read it (ReadContents). An emptied viscosity or roughness reads as its default (1 cP,
// 0.045 mm) in its default's unit; an emptied limit is no limit.
FlowReading ReadFlowEntry(const FlowEntry& entry, const DesignValue& contents,
                          char decimalSeparator);

// The roughness a gas shares with the liquid: `liquid`'s, its default where it is emptied,
// with its problem.
DesignValue ReadRoughness(const FlowEntry& liquid, char decimalSeparator);

}  // namespace ferrolin

/*
 * Turns the flow options' texts into one liquid flow case, or into the first problem found.
 * ReadFlowOptions fills an entry that starts from the defaults, has ReadFlowEntry judge it as a
 * whole, and stores the case only once nothing is refused. The friction and roughness helpers also
 * serve the gas's reader, so both fluids take the same spellings.
 */
#include "design_options.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "option_choice.h"
#include "properties/design/flow_entry.h"

// The flow's options: a liquid's, or with --gas a gas's.
namespace ferrolin {

// Without --friction, `friction` keeps what the caller put there, so it must hold a default
// beforehand.
std::string ReadFrictionOption(const CommandLine& line, FrictionFormula& friction) {
    const std::string* given = ValueIn(line.Given(CheckKind::Flow), "friction");
    if (given == nullptr) {
        return {};
    }
    const auto choice = [](const FrictionFormulaRow& row) {
        return std::pair{row.key, row.formula};
    };
    return TakeChoice("friction", *given, kFrictionFormulas, friction, choice);
}

std::string TakeRoughnessOption(std::string_view text, TypedOption& roughness) {
    const auto split = SplitNumberAndUnit(InfoOf(FlowInput::Roughness).units, text);
    if (!split) {
        return "--roughness: " + UnitProblem(FlowInput::Roughness);
    }
    roughness = {std::string(split->first), split->second};
    return {};
}

DesignValue ReadRoughnessOption(const TypedOption& roughness, char decimalSeparator) {
    FlowEntry liquid = DefaultFlowEntry(decimalSeparator);
    // A unit typed without a number still replaces the default, so the empty number is what gets
    // read, not the default roughness.
    if (!roughness.number.empty() || roughness.unit != DesignUnit::None) {
        liquid.Text(FlowInput::Roughness) = roughness.number;
        liquid.Unit(FlowInput::Roughness) = roughness.unit;
    }
    return ReadRoughness(liquid, decimalSeparator);
}

std::string ReadFlowOptions(const CommandLine& line, char decimalSeparator, TableOptions& options) {
    const auto given = [&](std::string_view name) {
        return ValueIn(line.Given(CheckKind::Flow), name);
    };
    if (line.Given(CheckKind::Flow).empty()) {
        return {};
    }
    const std::string_view gas = RowOf(CheckKind::Gas).caseOption;
    if (given(gas) != nullptr) {
        return {};  // a gas's: its own reader's
    }
    // Checked ahead of the missing --flow: --inlet-pressure alone is told that it requires --gas,
    // the more useful answer.
    for (const auto& [option, value] : line.Given(CheckKind::Flow)) {
        if (IsGasOption(option)) {
            return "option '--" + option + "' requires --" + std::string(gas);
        }
    }
    if (std::string problem = CaseOptionProblem(line, CheckKind::Flow); !problem.empty()) {
        return problem;
    }
    FlowEntry entry = DefaultFlowEntry(decimalSeparator);
    if (std::string problem = ReadFrictionOption(line, entry.friction); !problem.empty()) {
        return problem;
    }
    OptionInputs<FlowInput> inputs;
    for (const auto& [option, text] : line.Given(CheckKind::Flow)) {
        const FlowInputInfo* known = RowOfOption(kFlowInputs, option);
        if (known == nullptr) {
            continue;  // the formula
        }
        const auto split = SplitNumberAndUnit(known->units, text);
        // A rate no liquid unit fits is tried against the gas's units first, so a standard volume
        // is pointed to --gas instead of getting the list of liquid units.
        if (!split && known->input == FlowInput::FlowRate) {
            if (std::string problem = GasFlowRateProblem(text); !problem.empty()) {
                return problem;
            }
        }
        if (!split) {
            return "--" + option + ": " + UnitProblem(known->input);
        }
        if (split->first.empty()) {
            return "--" + option + ": " + std::string(known->name) + " is not a number";
        }
        entry.Text(known->input) = std::string(split->first);
        entry.Unit(known->input) = split->second;
        // Kept in the order typed, so that of two refused inputs the one given first is named.
        inputs.emplace_back(option, known->input);
    }
    const FlowReading reading = ReadFlowEntry(
        entry, ContentsOption(line, options.waterDensity, decimalSeparator), decimalSeparator);
    // The density comes from --contents, which is among the span's options and so never in
    // `inputs`; its problem needs its own prefix.
    if (!reading.densityProblem.empty()) {
        return "--contents: " + reading.densityProblem;
    }
    if (std::string problem = FirstOptionProblem(inputs, reading.problems); !problem.empty()) {
        return problem;
    }
    // On any earlier return the case already in `options` stays as it was.
    options.cases.Of<CheckKind::Flow>() = reading.flow;
    return {};
}

}  // namespace ferrolin

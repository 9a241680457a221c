#include "design_options.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "properties/design/flow_entry.h"
#include "properties/design/gas_case.h"

// The flow's options: a liquid's, or with --gas a gas's.
namespace ferrolin {

std::string ReadFrictionOption(const CommandLine& line, FlowEntry& entry) {
    const std::string* friction = ValueIn(line.Given(CheckKind::Flow), "friction");
    if (friction == nullptr) {
        return {};
    }
    const std::optional<FrictionFormula> formula = FrictionFormulaOfKey(*friction);
    if (!formula) {
        std::string names;
        for (const FrictionFormulaRow& row : kFrictionFormulas) {
            names += (names.empty() ? "'" : ", '") + std::string(row.key) + "'";
        }
        return "invalid argument '" + *friction + "' for '--friction'; valid arguments are " +
               names;
    }
    entry.friction = *formula;
    return {};
}

std::string ReadFlowOptions(const CommandLine& line, char decimalSeparator, TableOptions& options) {
    const auto given = [&](std::string_view name) {
        return ValueIn(line.Given(CheckKind::Flow), name);
    };
    if (line.Given(CheckKind::Flow).empty()) {
        return {};
    }
    if (given("gas") != nullptr) {
        return {};  // a gas's: its own reader's
    }
    for (const auto& [option, value] : line.Given(CheckKind::Flow)) {
        if (IsGasOption(option)) {
            return "option '--" + option + "' requires --gas";
        }
    }
    if (given("flow") == nullptr) {
        return "option '--" + line.Given(CheckKind::Flow).front().first + "' requires --flow";
    }
    FlowEntry entry = DefaultFlowEntry(decimalSeparator);
    if (std::string problem = ReadFrictionOption(line, entry); !problem.empty()) {
        return problem;
    }
    std::vector<std::pair<std::string_view, FlowInput>> inputs;  // in the line's order
    for (const auto& [option, text] : line.Given(CheckKind::Flow)) {
        const auto known =
            std::find_if(std::begin(kFlowInputs), std::end(kFlowInputs),
                         [&](const FlowInputInfo& info) { return info.option == option; });
        if (known == std::end(kFlowInputs)) {
            continue;  // the formula
        }
        const auto split = SplitNumberAndUnit(known->units, text);
        if (!split && known->input == FlowInput::FlowRate) {
            // A standard volume is a gas's: the molar mass makes it a mass.
            if (const auto gas = SplitNumberAndUnit(InfoOf(GasInput::FlowRate).units, text)) {
                return "--flow: " + std::string(UnitText(gas->second)) +
                       " is a gas's flow rate unit: a gas line takes --gas";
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
        inputs.emplace_back(option, known->input);
    }
    // The one fluid: the contents given, else the water.
    LoadEntry contents = DefaultLoadEntry(options.waterDensity, decimalSeparator);
    if (const std::string* density = ValueIn(line.Given(CheckKind::Span), "contents")) {
        const auto split = SplitNumberAndUnit(InfoOf(LoadInput::Contents).units, *density);
        if (split) {
            contents.Text(LoadInput::Contents) = std::string(split->first);
            contents.Unit(LoadInput::Contents) = split->second;
        }
    }
    const FlowReading reading =
        ReadFlowEntry(entry, contents, DefaultLoadEntry(options.waterDensity, decimalSeparator),
                      decimalSeparator);
    if (!reading.densityProblem.empty()) {
        return "--contents: " + reading.densityProblem;
    }
    for (const auto& [option, input] : inputs) {
        if (const std::string& problem = reading.problems[static_cast<std::size_t>(input)];
            !problem.empty()) {
            return "--" + std::string(option) + ": " + problem;
        }
    }
    options.cases.Of<CheckKind::Flow>() = reading.flow;
    return {};
}

}  // namespace ferrolin

#include "design_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "properties/design/design_entry.h"
#include "properties/design/flow_entry.h"

namespace ferrolin {
namespace {

const std::string* ValueIn(const GivenOptions& given, std::string_view option) {
    for (const auto& [name, value] : given) {
        if (name == option) {
            return &value;
        }
    }
    return nullptr;
}

const std::string* ValueGiven(const CommandLine& line, std::string_view option) {
    return ValueIn(line.Given(CheckKind::Pressure), option);
}

}  // namespace

std::string ReadDesignOptions(const CommandLine& line, char decimalSeparator,
                              TableOptions& options) {
    if (line.Given(CheckKind::Pressure).empty()) {
        return {};
    }
    DesignCode code = DesignCode::B31_3;
    if (const std::string* given = ValueGiven(line, "code")) {
        const std::optional<DesignCode> known = CodeOfOptionValue(*given);
        if (!known) {
            std::string names;
            for (const DesignCodeRow& row : DesignCodes()) {
                names += (names.empty() ? "'" : ", '") + std::string(row.optionValue) + "'";
            }
            return "invalid argument '" + *given + "' for '--code'; valid arguments are " + names;
        }
        code = *known;
    }
    if (ValueGiven(line, "pressure") == nullptr) {
        return "option '--" + line.Given(CheckKind::Pressure).front().first +
               "' requires --pressure";
    }
    if (ValueGiven(line, "stress") == nullptr) {
        return "option '--pressure' requires --stress";
    }
    DesignEntry entry = DefaultDesignEntry(decimalSeparator);
    ChooseCode(entry, code, decimalSeparator);
    std::vector<std::pair<std::string_view, DesignInput>> given;  // in the line's order
    for (const auto& [option, text] : line.Given(CheckKind::Pressure)) {
        const std::optional<DesignInput> input = InputOfOption(option, code);
        if (!input) {
            continue;  // the code
        }
        if (!AppliesTo(*input, code)) {
            return "option '--" + option +
                   "' does not apply to --code=" + std::string(CodeRow(code).optionValue);
        }
        std::string_view number = text;
        DesignUnit unit = DesignUnit::None;
        if (*input == DesignInput::Tolerance) {
            if (!number.empty() && number.back() == '%') {
                number.remove_suffix(1);
            }
            unit = DesignUnit::Percent;
        } else if (!InfoOf(*input).units.empty()) {
            const auto split = SplitNumberAndUnit(InfoOf(*input).units, text);
            if (!split) {
                return "--" + option + ": " + UnitProblem(*input, code);
            }
            number = split->first;
            unit = split->second;
        }
        if (number.empty()) {
            // On the command line an empty pressure is a mistake, not a case left unset.
            return "--" + option + ": " +
                   ReadDesignInput(*input, number, unit, decimalSeparator, code).problem;
        }
        entry.Text(*input) = std::string(number);
        entry.Unit(*input) = unit;
        given.emplace_back(option, *input);
    }
    const DesignReading reading = ReadDesignEntry(entry, decimalSeparator);
    for (const auto& [option, input] : given) {
        if (const std::string& problem = reading.problems[static_cast<std::size_t>(input)];
            !problem.empty()) {
            return "--" + std::string(option) + ": " + problem;
        }
    }
    options.pressureUnit = reading.pressureUnit;
    options.cases.design = reading.design;
    return {};
}

std::string ReadLoadOptions(const CommandLine& line, char decimalSeparator, TableOptions& options) {
    const auto given = [&](std::string_view name) {
        return ValueIn(line.Given(CheckKind::Span), name);
    };
    if (line.Given(CheckKind::Span).empty()) {
        return {};
    }
    const std::string* model = given("span");
    if (model == nullptr) {
        // The contents serve a flow as well as a span.
        for (const auto& [option, value] : line.Given(CheckKind::Span)) {
            if (option != "contents") {
                return "option '--" + option + "' requires --span";
            }
        }
        if (line.Given(CheckKind::Flow).empty()) {
            return "option '--contents' requires --span or --flow";
        }
        const auto split =
            SplitNumberAndUnit(InfoOf(LoadInput::Contents).units, *given("contents"));
        if (!split) {
            return "--contents: " + UnitProblem(LoadInput::Contents);
        }
        const DesignValue value =
            ReadLoadInput(LoadInput::Contents, split->first, split->second, decimalSeparator);
        return value.problem.empty() ? std::string() : "--contents: " + value.problem;
    }
    LoadCase load;
    load.contents = options.waterDensity;
    if (const std::optional<SpanModel> known = SpanModelOfKey(*model)) {
        load.model = *known;
    } else {
        return "invalid argument '" + *model + "' for '--span'; valid arguments are 'simple', " +
               "'fixed'";
    }
    if (given("bending-stress") == nullptr) {
        return "option '--span' requires --bending-stress";
    }
    for (const auto& [option, text] : line.Given(CheckKind::Span)) {
        const auto known =
            std::find_if(std::begin(kLoadInputs), std::end(kLoadInputs),
                         [&](const LoadInputInfo& info) { return info.option == option; });
        if (known == std::end(kLoadInputs)) {
            continue;  // the model
        }
        const LoadInput input = known->input;
        const auto split = SplitNumberAndUnit(known->units, text);
        if (!split) {
            return "--" + option + ": " + UnitProblem(input);
        }
        const DesignValue value =
            ReadLoadInput(input, split->first, split->second, decimalSeparator);
        if (!value.problem.empty()) {
            return "--" + option + ": " + value.problem;
        }
        FieldOf(load, input) = value.value;
    }
    options.cases.load = load;
    return {};
}

std::string ReadFlowOptions(const CommandLine& line, char decimalSeparator, TableOptions& options) {
    const auto given = [&](std::string_view name) {
        return ValueIn(line.Given(CheckKind::Flow), name);
    };
    if (line.Given(CheckKind::Flow).empty()) {
        return {};
    }
    if (given("flow") == nullptr) {
        return "option '--" + line.Given(CheckKind::Flow).front().first + "' requires --flow";
    }
    FlowEntry entry = DefaultFlowEntry(decimalSeparator);
    if (const std::string* friction = given("friction")) {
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
    options.cases.flow = reading.flow;
    return {};
}

void FillWithWater(const CommandLine& line, TableOptions& options) {
    if (ValueIn(line.Given(CheckKind::Span), "contents") != nullptr) {
        return;
    }
    if (options.cases.load) {
        options.cases.load->contents = options.waterDensity;
    }
    if (options.cases.flow) {
        // Read again with the settings file's water, which a mass flow rate is made a
        // volume by; the line was found sound with water's own.
        ReadFlowOptions(line, options.decimalSeparator, options);
    }
}

std::string ReadLightestOption(const CommandLine& line, TableOptions& options) {
    if (line.lightest == LightestOf::None) {
        return {};
    }
    if (!options.cases.design && !(options.cases.load && options.cases.load->spacing) &&
        !(options.cases.flow && options.cases.flow->HasLimit())) {
        return "option '--lightest' requires --pressure, --spacing or a flow limit";
    }
    options.lightest = line.lightest;
    return {};
}

}  // namespace ferrolin

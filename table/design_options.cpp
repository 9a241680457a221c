#include "design_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "properties/design/design_entry.h"

namespace ferrolin {
namespace {

// The input an option sets under `code`: an option several inputs share (the joint factor,
// z of EN 13480-3 and E of the pipeline codes) sets the code's own.
std::optional<DesignInput> InputOf(std::string_view option, DesignCode code) {
    std::optional<DesignInput> found;
    for (const DesignInputInfo& info : kDesignInputs) {
        if (info.option != option) {
            continue;
        }
        if (found) {
            return CodeRow(code).jointInput;
        }
        found = info.input;
    }
    return found;
}

const std::string* ValueGiven(const CommandLine& line, std::string_view option) {
    for (const auto& [name, value] : line.design) {
        if (name == option) {
            return &value;
        }
    }
    return nullptr;
}

}  // namespace

std::string ReadDesignOptions(const CommandLine& line, char decimalSeparator,
                              TableOptions& options) {
    if (line.design.empty()) {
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
        return "option '--" + line.design.front().first + "' requires --pressure";
    }
    if (ValueGiven(line, "stress") == nullptr) {
        return "option '--pressure' requires --stress";
    }
    DesignEntry entry = DefaultDesignEntry(decimalSeparator);
    ChooseCode(entry, code, decimalSeparator);
    std::vector<std::pair<std::string_view, DesignInput>> given;  // in the line's order
    for (const auto& [option, text] : line.design) {
        const std::optional<DesignInput> input = InputOf(option, code);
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
                return "--" + option + ": " + UnitProblem(*input);
            }
            number = split->first;
            unit = split->second;
        }
        if (number.empty()) {
            // On the command line an empty pressure is a mistake, not a case left unset.
            return "--" + option + ": " +
                   ReadDesignInput(*input, number, unit, decimalSeparator).problem;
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
    options.design = reading.design;
    return {};
}

std::string ReadLoadOptions(const CommandLine& line, char decimalSeparator, TableOptions& options) {
    const auto given = [&](std::string_view name) -> const std::string* {
        for (const auto& [option, value] : line.load) {
            if (option == name) {
                return &value;
            }
        }
        return nullptr;
    };
    if (line.load.empty()) {
        return {};
    }
    const std::string* model = given("span");
    if (model == nullptr) {
        return "option '--" + line.load.front().first + "' requires --span";
    }
    LoadCase load;
    load.contents = options.waterDensity;
    if (*model == "simple" || *model == "fixed") {
        load.model = *model == "fixed" ? SpanModel::Fixed : SpanModel::Simple;
    } else {
        return "invalid argument '" + *model + "' for '--span'; valid arguments are 'simple', " +
               "'fixed'";
    }
    if (given("bending-stress") == nullptr) {
        return "option '--span' requires --bending-stress";
    }
    for (const auto& [option, text] : line.load) {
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
    options.load = load;
    return {};
}

void FillWithWater(const CommandLine& line, TableOptions& options) {
    const bool contents = std::any_of(line.load.begin(), line.load.end(), [](const auto& option) {
        return option.first == "contents";
    });
    if (options.load && !contents) {
        options.load->contents = options.waterDensity;
    }
}

std::string ReadLightestOption(const CommandLine& line, TableOptions& options) {
    if (!line.lightest) {
        return {};
    }
    if (!options.design && !(options.load && options.load->spacing)) {
        return "option '--lightest' requires --pressure or --spacing";
    }
    options.lightest = true;
    return {};
}

}  // namespace ferrolin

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

constexpr std::array<std::pair<std::string_view, DesignCode>, 3> kCodes = {{
    {"b31.3", DesignCode::B31_3},
    {"en13480", DesignCode::EN13480},
    {"barlow", DesignCode::Barlow},
}};

// The input an option sets under `code`; the joint factor is z of EN 13480-3 and E of the
// pipeline codes.
std::optional<DesignInput> InputOf(std::string_view option, DesignCode code) {
    constexpr std::array<std::pair<std::string_view, DesignInput>, 9> kInputs = {{
        {"pressure", DesignInput::Pressure},
        {"stress", DesignInput::Stress},
        {"allowance", DesignInput::Allowance},
        {"tolerance", DesignInput::Tolerance},
        {"quality-factor", DesignInput::QualityFactor},
        {"weld-factor", DesignInput::WeldFactor},
        {"y-coefficient", DesignInput::YCoefficient},
        {"design-factor", DesignInput::DesignFactor},
        {"temperature-factor", DesignInput::TemperatureFactor},
    }};
    if (option == "joint-factor") {
        return code == DesignCode::Barlow ? DesignInput::JointFactor
                                          : DesignInput::JointCoefficient;
    }
    for (const auto& [name, input] : kInputs) {
        if (name == option) {
            return input;
        }
    }
    return std::nullopt;
}

const std::string* ValueGiven(const CommandLine& line, std::string_view option) {
    for (const auto& [name, value] : line.design) {
        if (name == option) {
            return &value;
        }
    }
    return nullptr;
}

// The number and the unit of "40bar": the unit is the letters at its end.
std::pair<std::string_view, std::string_view> SplitUnit(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && std::isalpha(static_cast<unsigned char>(text[end - 1])) != 0) {
        --end;
    }
    return {text.substr(0, end), text.substr(end)};
}

}  // namespace

std::string ReadDesignOptions(const CommandLine& line, char decimalSeparator,
                              TableOptions& options) {
    if (line.design.empty()) {
        return {};
    }
    DesignCode code = DesignCode::B31_3;
    if (const std::string* given = ValueGiven(line, "code")) {
        std::string names;
        bool known = false;
        for (const auto& [name, choice] : kCodes) {
            if (*given == name) {
                code = choice;
                known = true;
            }
            names += (names.empty() ? "'" : ", '") + std::string(name) + "'";
        }
        if (!known) {
            return "invalid argument '" + *given + "' for '--code'; valid arguments are " + names;
        }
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
            return "option '--" + option + "' does not apply to --code=" +
                   std::string(kCodes[static_cast<std::size_t>(code)].first);
        }
        std::string_view number = text;
        DesignUnit unit = DesignUnit::None;
        if (*input == DesignInput::Tolerance) {
            if (!number.empty() && number.back() == '%') {
                number.remove_suffix(1);
            }
            unit = DesignUnit::Percent;
        } else if (!InfoOf(*input).units.empty()) {
            const auto [digits, unitText] = SplitUnit(text);
            const std::optional<DesignUnit> named = UnitNamed(*input, unitText);
            if (!named) {
                return "--" + option + ": " + UnitProblem(*input);
            }
            number = digits;
            unit = *named;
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

}  // namespace ferrolin

namespace ferrolin {
namespace {

constexpr std::array<std::pair<std::string_view, LoadInput>, 9> kLoadInputs = {{
    {"bending-stress", LoadInput::BendingStress},
    {"modulus", LoadInput::Modulus},
    {"sag", LoadInput::Sag},
    {"contents", LoadInput::Contents},
    {"insulation", LoadInput::Insulation},
    {"insulation-density", LoadInput::InsulationDensity},
    {"other-load", LoadInput::OtherLoad},
    {"section-allowance", LoadInput::SectionAllowance},
    {"spacing", LoadInput::Spacing},
}};

// The unit "kg/m3" ends "1000kg/m3": the longest of the input's units that ends the text,
// without regard to case.
std::optional<std::pair<std::string_view, DesignUnit>> NumberAndUnit(LoadInput input,
                                                                     std::string_view text) {
    std::optional<std::pair<std::string_view, DesignUnit>> best;
    for (const DesignUnit unit : InfoOf(input).units) {
        const std::string_view name = UnitText(unit);
        if (text.size() < name.size() || (best && UnitText(best->second).size() >= name.size())) {
            continue;
        }
        const std::string_view end = text.substr(text.size() - name.size());
        if (UnitAmong(std::array{unit}, end)) {
            best = {{text.substr(0, text.size() - name.size()), unit}};
        }
    }
    return best;
}

}  // namespace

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
        const auto known = std::find_if(kLoadInputs.begin(), kLoadInputs.end(),
                                        [&](const auto& entry) { return entry.first == option; });
        if (known == kLoadInputs.end()) {
            continue;  // the model
        }
        const LoadInput input = known->second;
        const auto split = NumberAndUnit(input, text);
        // "3mm" ends in the spacing's "m", but its number "3m" ends in the letter of a unit
        // the input does not take.
        if (!split || (!split->first.empty() &&
                       std::isalpha(static_cast<unsigned char>(split->first.back())) != 0)) {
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

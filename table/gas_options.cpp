#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "design_options.h"
#include "properties/design/gas_entry.h"

// The gas's options, with --gas.
namespace ferrolin {
namespace {

// A liquid's options that mean nothing for a gas.
constexpr std::string_view kLiquidOnly[] = {"min-velocity"};

// Whether `text` ends in letters after its number, as "0.0174kg/mol" does: a unit, though
// not the input's own.
bool EndsInAUnit(std::string_view text) {
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const std::size_t last = text.find_last_of("0123456789");
    return last != std::string_view::npos &&
           std::any_of(text.begin() + static_cast<std::ptrdiff_t>(last) + 1, text.end(), letter);
}

// An input of one unit given in another: "The molar mass is in g/mol".
std::string OneUnitProblem(GasInput input) {
    return "The " + NameInSentence(input) + " is in " +
           std::string(UnitText(InfoOf(input).units.front()));
}

}  // namespace

std::string GasFlowRateProblem(std::string_view text) {
    // A standard volume is a gas's: the molar mass makes it a mass.
    if (const auto gas = SplitNumberAndUnit(InfoOf(GasInput::FlowRate).units, text)) {
        return "--flow: " + std::string(UnitText(gas->second)) +
               " is a gas's flow rate unit: a gas line takes --gas";
    }
    return {};
}

bool IsGasOption(std::string_view option) {
    return option == RowOf(CheckKind::Gas).caseOption ||
           (RowOfOption(kGasInputs, option) != nullptr &&
            RowOfOption(kFlowInputs, option) == nullptr);
}

std::string ReadGasOptions(const CommandLine& line, char decimalSeparator, TableOptions& options) {
    const GivenOptions& given = line.Given(CheckKind::Gas);
    if (ValueIn(given, RowOf(CheckKind::Gas).caseOption) == nullptr) {
        return {};  // a liquid's, or no flow
    }
    if (ValueIn(line.Given(CheckKind::Span), "contents") != nullptr &&
        ValueIn(line.Given(CheckKind::Span), "span") == nullptr) {
        return "option '--contents' does not apply to --gas";  // a gas's density is its own
    }
    if (std::string problem = RequiredOptionProblem(line, CheckKind::Gas, kGasInputs);
        !problem.empty()) {
        return problem;
    }
    FrictionFormula friction = kDefaultFriction;
    if (std::string problem = ReadFrictionOption(line, friction); !problem.empty()) {
        return problem;
    }
    TypedOption roughness;
    GasEntry entry = DefaultGasEntry(decimalSeparator);
    OptionInputs<GasInput> inputs;
    for (const auto& [option, text] : given) {
        if (std::find(std::begin(kLiquidOnly), std::end(kLiquidOnly), option) !=
            std::end(kLiquidOnly)) {
            return "option '--" + option + "' does not apply to --gas";
        }
        if (option == "roughness") {
            if (std::string problem = TakeRoughnessOption(text, roughness); !problem.empty()) {
                return problem;
            }
            continue;
        }
        const GasInputInfo* known = RowOfOption(kGasInputs, option);
        if (known == nullptr) {
            continue;  // --gas and the formula
        }
        std::string_view number = text;
        DesignUnit unit = DesignUnit::None;
        if (known->units.size() == 1 && !SplitNumberAndUnit(known->units, text)) {
            if (EndsInAUnit(text)) {
                return "--" + option + ": " + OneUnitProblem(known->input);  // 0.0174kg/mol
            }
            unit = known->units.front();  // a unit of its own need not be typed: 17.4 g/mol
        } else if (!known->units.empty()) {
            const auto split = SplitNumberAndUnit(known->units, text);
            if (!split) {
                const std::string gauge = GaugeProblem(known->input, text);
                return "--" + option + ": " + (gauge.empty() ? UnitProblem(known->input) : gauge);
            }
            number = split->first;
            unit = split->second;
        }
        if (number.empty()) {
            return "--" + option + ": " + std::string(known->name) + " is not a number";
        }
        entry.Text(known->input) = std::string(number);
        entry.Unit(known->input) = unit;
        inputs.emplace_back(option, known->input);
    }
    const GasReading reading = ReadGasEntry(
        entry, friction, ReadRoughnessOption(roughness, decimalSeparator), decimalSeparator);
    if (!reading.roughnessProblem.empty()) {
        return "--roughness: " + reading.roughnessProblem;
    }
    if (std::string problem = FirstOptionProblem(inputs, reading.problems); !problem.empty()) {
        return problem;
    }
    options.cases.Of<CheckKind::Gas>() = reading.gas;
    options.cases.gasPressureUnit = entry.Unit(GasInput::InletPressure);
    return {};
}

}  // namespace ferrolin

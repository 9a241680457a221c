/*
 * Reads the command line's pressure options into the table's pressure case and returns the first
 * problem found, or an empty string. The code is settled first, because which inputs apply depends
 * on it; the given texts are then laid over the defaults and the whole entry is read at once.
 * `options` is written only when all of this succeeds.
 */
#include "design_options.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "option_choice.h"
#include "properties/design/design_entry.h"

// The pressure case's options.
namespace ferrolin {

std::string ReadDesignOptions(const CommandLine& line, char decimalSeparator,
                              TableOptions& options) {
    if (line.Given(CheckKind::Pressure).empty()) {
        return {};
    }
    // Looked up ahead of the loop, so --code may stand after the options that depend on it.
    DesignCode code = DesignCode::B31_3;
    if (const std::string* given = ValueIn(line.Given(CheckKind::Pressure), "code")) {
        const auto choice = [](const DesignCodeRow& row) {
            return std::pair{row.optionValue, row.code};
        };
        if (std::string problem = TakeChoice("code", *given, DesignCodes(), code, choice);
            !problem.empty()) {
            return problem;
        }
    }
    // Both problems are worked out before either is tested; the first in the list is the one
    // reported.
    for (std::string problem : {CaseOptionProblem(line, CheckKind::Pressure),
                                RequiredOptionProblem(line, CheckKind::Pressure, kDesignInputs)}) {
        if (!problem.empty()) {
            return problem;
        }
    }
    DesignEntry entry = DefaultDesignEntry(decimalSeparator);
    ChooseCode(entry, code, decimalSeparator);
    OptionInputs<DesignInput> given;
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
        // "12.5%" and "12.5" both give the number 12.5 in percent. A lone "%" leaves an empty
        // number, which is refused below.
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
        // The option's name is kept beside its input, so that a problem found in the whole entry
        // can be traced to what was typed.
        given.emplace_back(option, *input);
    }
    const DesignReading reading = ReadDesignEntry(entry, decimalSeparator);
    if (std::string problem = FirstOptionProblem(given, reading.problems); !problem.empty()) {
        return problem;
    }
    options.pressureUnit = reading.pressureUnit;
    options.cases.Of<CheckKind::Pressure>() = reading.design;
    return {};
}

}  // namespace ferrolin

/*
 * Reads the support options into a load case, and finds the density of the contents for a flow.
 * ReadLoadOptions returns an empty string on success, else the message of the first problem it
 * meets, and stores the case only after every value has been read. Contents given without a span
 * model are just checked there; ContentsOption reads them again from the command line to get the
 * value.
 */
#include "design_options.h"

#include <algorithm>
#include <optional>

#include "option_choice.h"
#include "properties/design/load_entry.h"

// The supports' options, and the contents a flow takes from them.
namespace ferrolin {

std::string ReadLoadOptions(const CommandLine& line, char decimalSeparator, TableOptions& options) {
    const auto given = [&](std::string_view name) {
        return ValueIn(line.Given(CheckKind::Span), name);
    };
    // No support option at all is no problem, and the options keep the case they had.
    if (line.Given(CheckKind::Span).empty()) {
        return {};
    }
    const std::string* model = given("span");
    if (model == nullptr) {
        // The contents serve a flow as well as a span.
        for (const auto& [option, value] : line.Given(CheckKind::Span)) {
            if (option != "contents") {
                return "option '--" + option + "' requires --" +
                       std::string(RowOf(CheckKind::Span).caseOption);
            }
        }
        // Only contents can be left here, and they need a flow to serve.
        if (line.Given(CheckKind::Flow).empty()) {
            return "option '--contents' requires --" +
                   std::string(RowOf(CheckKind::Span).caseOption) + " or --" +
                   std::string(RowOf(CheckKind::Flow).caseOption);
        }
        // The pointer is not null: the list is not empty, and the loop above let nothing but
        // contents through.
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
    // Set before the options are read, so that contents given on the command line replace the
    // water.
    load.contents = options.waterDensity;
    const auto choice = [](const SpanModelRow& row) { return std::pair{row.key, row.model}; };
    if (std::string problem = TakeChoice("span", *model, kSpanModels, load.model, choice);
        !problem.empty()) {
        return problem;
    }
    // Tested before any value is read, so a missing option is reported ahead of a malformed one.
    if (std::string problem = RequiredOptionProblem(line, CheckKind::Span, kLoadInputs);
        !problem.empty()) {
        return problem;
    }
    for (const auto& [option, text] : line.Given(CheckKind::Span)) {
        const LoadInputInfo* known = RowOfOption(kLoadInputs, option);
        if (known == nullptr) {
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
    // The last step: a return with a problem above leaves the caller's span case untouched.
    options.cases.Of<CheckKind::Span>() = load;
    return {};
}

DesignValue ContentsOption(const CommandLine& line, float water, char decimalSeparator) {
    // The one fluid: the contents given, else the water.
    LoadEntry contents = DefaultLoadEntry(water, decimalSeparator);
    if (const std::string* density = ValueIn(line.Given(CheckKind::Span), "contents")) {
        const auto split = SplitNumberAndUnit(InfoOf(LoadInput::Contents).units, *density);
        // A value that does not split leaves the water in place; its message comes from
        // ReadLoadOptions, which makes the same split.
        if (split) {
            contents.Text(LoadInput::Contents) = std::string(split->first);
            contents.Unit(LoadInput::Contents) = split->second;
        }
    }
    return ReadContents(contents, DefaultLoadEntry(water, decimalSeparator), decimalSeparator);
}

}  // namespace ferrolin

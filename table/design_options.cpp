#include "design_options.h"

// The cases' options read in turn and held to each other: the water a case is filled with,
// --lightest.
namespace ferrolin {

std::string ReadCaseOptions(const CommandLine& line, TableOptions& options) {
    for (const CaseReader read : kCaseReaders) {
        if (std::string problem = read(line, options.decimalSeparator, options); !problem.empty()) {
            return problem;
        }
    }
    return {};
}

std::string CaseOptionProblem(const CommandLine& line, CheckKind check) {
    const GivenOptions& given = line.Given(check);
    const std::string_view leading = RowOf(check).caseOption;
    if (given.empty() || ValueIn(given, leading) != nullptr) {
        return {};
    }
    return "option '--" + given.front().first + "' requires --" + std::string(leading);
}

void FillWithWater(const CommandLine& line, TableOptions& options) {
    if (ValueIn(line.Given(CheckKind::Span), "contents") != nullptr) {
        return;
    }
    if (options.cases.Of<CheckKind::Span>()) {
        options.cases.Of<CheckKind::Span>()->contents = options.waterDensity;
    }
    if (options.cases.Of<CheckKind::Flow>()) {
        // Read again with the settings file's water, which a mass flow rate is made a
        // volume by; the line was found sound with water's own.
        ReadFlowOptions(line, options.decimalSeparator, options);
    }
}

std::string ReadLightestOption(const CommandLine& line, TableOptions& options) {
    if (line.lightest == LightestOf::None) {
        return {};
    }
    if (!DecidingOf(options.Set()).Any()) {
        return "option '--lightest' requires --pressure, --spacing or a flow limit";
    }
    options.lightest = line.lightest;
    return {};
}

}  // namespace ferrolin

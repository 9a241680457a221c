// ferrolin-table's design and load cases: their options read once the locale's decimal
// separator is known, and held to each other.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command_line.h"
#include "properties/design/flow_case.h"

namespace ferrolin {

// Sets the pressure's case (and its unit) from the pressure's options, or says what
// is wrong with them, for "ferrolin-table: <problem>": "--pressure: Design pressure must be greater
// than 0", "option '--stress' requires --pressure", "option '--pressure' requires
// --stress", "option '--weld-factor' does not apply to --code=barlow". Numbers are in
// `decimalSeparator`; a unit follows its number without a blank (40bar, 580psi, 1.5mm),
// matched without regard to case; a tolerance may end in "%".
std::string ReadDesignOptions(const CommandLine& line, char decimalSeparator,
                              TableOptions& options);

// Sets the supports' case from their options in the same way: "option '--sag' requires
// --span", "option '--span' requires --bending-stress", "--contents: Contents density must not be
// negative"; --contents without --span serves a flow alone ("option '--contents' requires
// --span or --flow"). The units are spelled kg/m3, lb/ft3, kg/m, lb/ft, GPa, MPa, psi, mm,
// in, m and ft. Without --contents the pipe is full of water, of the density
// `options.waterDensity` holds, which the settings file may give once the command line is
// read: FillWithWater sets it then, for the span and the flow.
std::string ReadLoadOptions(const CommandLine& line, char decimalSeparator, TableOptions& options);
void FillWithWater(const CommandLine& line, TableOptions& options);

// Sets the liquid flow's case from the flow's options in the same way (none with --gas): "option
// '--max-drop' requires
// --flow", "--flow: Flow rate takes one of the units m3/h, L/s, L/min, gpm, kg/h, lb/h",
// "--contents: Contents density must be greater than 0 for a flow". The density is the
// one --contents gives, else the water of `options.waterDensity`.
std::string ReadFlowOptions(const CommandLine& line, char decimalSeparator, TableOptions& options);

// With --gas, sets the gas's case (and the inlet pressure's unit) from the flow's
// options: --flow a mass or a standard volume, the absolute --inlet-pressure,
// --gas-temperature and --gas-molar-mass required, --viscosity, --max-drop and
// --max-velocity the gas's, --roughness and --friction shared with a liquid's. "option
// '--gas' requires --inlet-pressure", "option '--min-velocity' does not apply to --gas",
// "--inlet-pressure: The inlet pressure is absolute: give it in bar, not barg".
std::string ReadGasOptions(const CommandLine& line, char decimalSeparator, TableOptions& options);
// The contents' density a span and a flow take, as the line gives it: --contents, else the
// water of `water` kg/mm3.
DesignValue ContentsOption(const CommandLine& line, float water, char decimalSeparator);
// Where --flow's `text` is a gas's flow rate, a standard volume, what to give instead;
// empty otherwise.
std::string GasFlowRateProblem(std::string_view text);
// Whether `option` is a gas's alone, which needs --gas.
bool IsGasOption(std::string_view option);
// The friction formula of --friction into `friction`, or what is wrong with it.
std::string ReadFrictionOption(const CommandLine& line, FrictionFormula& friction);

// A number and its unit as an option gives them, split.
struct TypedOption {
    std::string number;  // empty: not given
    DesignUnit unit = DesignUnit::None;
};
// The roughness a gas shares with the liquid: --roughness's `text` split into `roughness`,
// or what is wrong with its unit; then read, the liquid's default where it is not given.
std::string TakeRoughnessOption(std::string_view text, TypedOption& roughness);
DesignValue ReadRoughnessOption(const TypedOption& roughness, char decimalSeparator);

// "option '--stress' requires --pressure": the first of `check`'s options given while the
// one that sets its case is not; empty where it is, or none is given.
std::string CaseOptionProblem(const CommandLine& line, CheckKind check);

// "option '--pressure' requires --stress": the first input `rows` say no case is without
// (WhenEmpty::NoCase) whose option the line lacks; empty where it has each.
template <typename Rows>
std::string RequiredOptionProblem(const CommandLine& line, CheckKind check, const Rows& rows) {
    const std::string_view leading = RowOf(check).caseOption;
    for (const auto& info : rows) {
        if (info.whenEmpty == WhenEmpty::NoCase && info.option != leading &&
            ValueIn(line.Given(check), info.option) == nullptr) {
            return "option '--" + std::string(leading) + "' requires --" + std::string(info.option);
        }
    }
    return {};
}

// The row of `rows` whose option is `option`; none for an option of no input (a model, a
// formula).
template <typename Rows>
const auto* RowOfOption(const Rows& rows, std::string_view option) {
    const auto* known = std::find_if(std::begin(rows), std::end(rows),
                                     [&](const auto& info) { return info.option == option; });
    return known == std::end(rows) ? nullptr : known;
}

// The inputs an entry took from the line, each with its option, in the line's order.
template <typename Input>
using OptionInputs = std::vector<std::pair<std::string_view, Input>>;

// "--stress: Allowable stress S must be greater than 0": the first of the inputs `read` that
// the entry's reading refuses (`problems`, by the input's place), in the line's order; empty
// where it refuses none.
template <typename Input, typename Problems>
std::string FirstOptionProblem(const OptionInputs<Input>& read, const Problems& problems) {
    for (const auto& [option, input] : read) {
        if (const std::string& problem = problems[static_cast<std::size_t>(input)];
            !problem.empty()) {
            return "--" + std::string(option) + ": " + problem;
        }
    }
    return {};
}

// Each check's reader, in the check table's order.
using CaseReader = std::string (*)(const CommandLine&, char, TableOptions&);
inline constexpr CaseReader kCaseReaders[] = {ReadDesignOptions, ReadLoadOptions, ReadFlowOptions,
                                              ReadGasOptions};
static_assert(std::size(kCaseReaders) == kCheckCount, "a reader for each check, in its order");

// Each check's case from its options, in the checks' order, or the first problem found.
std::string ReadCaseOptions(const CommandLine& line, TableOptions& options);

// Sets `options.lightest` from --lightest, which needs a pressure case, a spacing or a
// flow limit.
std::string ReadLightestOption(const CommandLine& line, TableOptions& options);

}  // namespace ferrolin

/*
 * Looks up the rows of the flow tables and reads one typed flow input into the value the check
 * takes. Inputs and fluids are found by using the enum value as an index, which the compile-time
 * checks below protect; friction formulas and keys are found by search.
 */
#include "flow_case.h"

#include <algorithm>

#include "properties/numbers/unit_definitions.h"

namespace ferrolin {
namespace {

// InfoOf indexes without searching, so a row out of place would give an input another one's units,
// range and field.
constexpr bool InputsInOrder() {
    for (std::size_t i = 0; i < kFlowInputCount; ++i) {
        if (static_cast<std::size_t>(kFlowInputs[i].input) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InputsInOrder(), "each input's row stands where its FlowInput says");
static_assert(kFluids[static_cast<std::size_t>(Fluid::Gas)].fluid == Fluid::Gas,
              "the fluids stand in their enum's order");

}  // namespace

// Needs a row for every formula, as the search result is dereferenced directly; the order of the
// rows is free.
const FrictionFormulaRow& RowOf(FrictionFormula formula) {
    return *std::find_if(std::begin(kFrictionFormulas), std::end(kFrictionFormulas),
                         [&](const FrictionFormulaRow& row) { return row.formula == formula; });
}

std::optional<FrictionFormula> FrictionFormulaOfKey(std::string_view key) {
    for (const FrictionFormulaRow& row : kFrictionFormulas) {
        if (row.key == key) {
            return row.formula;
        }
    }
    return std::nullopt;
}

const FluidRow& RowOf(Fluid fluid) { return kFluids[static_cast<std::size_t>(fluid)]; }

std::optional<Fluid> FluidOfKey(std::string_view key) {
    for (const FluidRow& row : kFluids) {
        if (row.key == key) {
            return row.fluid;
        }
    }
    return std::nullopt;
}

const FlowInputInfo& InfoOf(FlowInput input) {
    return kFlowInputs[static_cast<std::size_t>(input)];
}

std::optional<DesignUnit> UnitNamed(FlowInput input, std::string_view text) {
    return UnitAmong(InfoOf(input).units, text);
}

std::string UnitProblem(FlowInput input) {
    return UnitsProblem(InfoOf(input).name, InfoOf(input).units);
}

// The density matters for mass units alone and must then be above 0. At 1e-6 kg/mm3, or 1000
// kg/m3, 3600 kg/h is 1 kg/s and so 0.001 m3/s.
DesignValue ReadFlowInput(FlowInput input, std::string_view number, DesignUnit unit,
                          char decimalSeparator, float density) {
    const FlowInputInfo& info = InfoOf(input);
    if (!IsMassFlow(unit)) {
        return ReadConverted(info.name, number, unit, decimalSeparator, info.range);
    }
    // ρ in kg/m3 from the stored contents, never rounded on its own.
    return ReadConvertedBy(
        info.name, number, decimalSeparator, info.range, [unit, density](CheckedNumber x) {
            return InCheckUnits(x, unit) / (Stored(density) * kCubicMillimetresPerCubicMetre);
        });
}

// For a limit this is a write even if the caller stores nothing: emplace replaces an earlier value
// with 0, and HasLimit then counts the limit as given. Call it only with a value to store.
float& FieldOf(FlowCase& flow, FlowInput input) {
    const FlowInputInfo& info = InfoOf(input);
    return info.field != nullptr ? flow.*info.field : (flow.*info.limit).emplace();
}

}  // namespace ferrolin

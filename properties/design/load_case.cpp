/*
 * Looks up the support models and the load inputs in their tables, and reads each input's text
 * into the single the span check takes. Both tables are indexed by enum value, so a row out of
 * place is stopped at compile time. As with the gas inputs, the unit is settled first, then the
 * number is read, then stored through FieldOf.
 */
#include "load_case.h"

namespace ferrolin {
namespace {

constexpr bool InputsInOrder() {
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        if (static_cast<std::size_t>(kLoadInputs[i].input) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InputsInOrder(), "each input's row stands where its LoadInput says");

}  // namespace

static_assert(kSpanModels[0].model == SpanModel::Simple && kSpanModels[1].model == SpanModel::Fixed,
              "each model's row stands where its SpanModel says");

const SpanModelRow& RowOf(SpanModel model) { return kSpanModels[static_cast<std::size_t>(model)]; }

std::optional<SpanModel> SpanModelOfKey(std::string_view key) {
    for (const SpanModelRow& row : kSpanModels) {
        // The key must match exactly, case included.
        if (row.key == key) {
            return row.model;
        }
    }
    return std::nullopt;
}

const LoadInputInfo& InfoOf(LoadInput input) {
    return kLoadInputs[static_cast<std::size_t>(input)];
}

std::optional<DesignUnit> UnitNamed(LoadInput input, std::string_view text) {
    return UnitAmong(InfoOf(input).units, text);
}

std::string UnitProblem(LoadInput input) {
    return UnitsProblem(InfoOf(input).name, InfoOf(input).units);
}

DesignValue ReadLoadInput(LoadInput input, std::string_view number, DesignUnit unit,
                          char decimalSeparator) {
    return ReadConverted(InfoOf(input).name, number, unit, decimalSeparator, InfoOf(input).range);
}

float& FieldOf(LoadCase& load, LoadInput input) {
    float LoadCase::*const field = InfoOf(input).field;
    // The spacing is the one row with a null member pointer; a further optional input would need
    // its own branch, or it would overwrite the spacing.
    return field != nullptr ? load.*field : load.spacing.emplace();
}

}  // namespace ferrolin

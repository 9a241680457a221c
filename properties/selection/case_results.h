// The checks of one calculated cell against the user's cases, with every value they show
// converted: a check never throws, its fault is its result.
#pragma once

#include "check_results.h"
#include "properties/design/design_case.h"
#include "properties/design/flow_check.h"
#include "properties/design/load_case.h"
#include "properties/design/row_choice.h"
#include "properties/design/span_check.h"
#include "properties/section/cell_source.h"

namespace ferrolin {

// The pressure check of the wall `wall` of a pipe of outside diameter `outside`, its
// pressures shown in `si` and `us`. A pipe no code checks, or a fault of the arithmetic
// (the check's or a shown value's), leaves no check and says why.
DesignResults CheckDesignOf(const DesignCase& design, float outside, float wall, DesignUnit si,
                            DesignUnit us);

// The hydrostatic test pressure of `design` added to its check's results, where the code
// has one (`hydrotest`) and it and its shown values compute (`testPressure`).
void AddHydrotest(DesignResults& results, const DesignCase& design);

// The span check of a cell's section, as CheckDesignOf.
SpanResults CheckSpanOf(const LoadCase& load, const SpanSection& section);

// The flow check of the bore `inside` of a pipe of outside diameter `outside` and wall
// `wall`, as CheckDesignOf.
FlowResults CheckFlowOf(const FlowCase& flow, float outside, float wall, float inside);

// The gas check of the bore `inside` of a pipe of outside diameter `outside` and wall `wall`,
// its pressures shown in `pressureUnit` (the inlet's), as CheckDesignOf.
GasResults CheckGasOf(const GasCase& gas, DesignUnit pressureUnit, float outside, float wall,
                      float inside);

// Why the cell at `column`, `row` of `table`, whose section does not calculate, is no pipe:
// where its wall and outside diameter convert and the rule of a pipe's standing refuses
// them, the rule's words (a wall of 0 is "The wall must be greater than 0", not the
// arithmetic's fault); else none, and the section's own fault stands.
std::optional<std::string_view> WhyNoPipeOfCell(const CellSource& table, std::int32_t column,
                                                std::int32_t row, char decimalSeparator);

}  // namespace ferrolin

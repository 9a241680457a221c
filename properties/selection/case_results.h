// Why a cell whose section does not calculate is no pipe, as the checks' rule of a pipe's
// standing says it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "properties/section/cell_source.h"

namespace ferrolin {

// Why the cell at `column`, `row` of `table`, whose section does not calculate, is no pipe:
// where its wall and outside diameter convert and the rule of a pipe's standing refuses
// them, the rule's words (a wall of 0 is "The wall must be greater than 0", not the
// arithmetic's fault); else none, and the section's own fault stands.
std::optional<std::string_view> WhyNoPipeOfCell(const CellSource& table, std::int32_t column,
                                                std::int32_t row, char decimalSeparator);

}  // namespace ferrolin

// Why a row, or the whole table, names no pipe, in the words ferrolin-table's records and
// its manual page give: each check's from its row of the check table.
#pragma once

#include <span>
#include <string>

#include "properties/design/row_choice.h"

namespace ferrolin {

// What a record of ferrolin-table --lightest says of a row under Error: why it names no
// wall ("No wall holds the design pressure", "Beyond the code's formula", the first wall's
// own reason where none has a result), and the walls not calculated with the first fault
// ("8 walls of this size could not be calculated: Floating point overflow."); empty for a
// row that names its wall and has none.
std::string RowReasonText(const RowChoice& choice);

// Why the table names no pipe, from its rows' choices: the reason every row shares, else
// that no pipe passes every check; with the count of walls that could not be calculated.
std::string TableReason(std::span<const RowLightest> rows);

}  // namespace ferrolin

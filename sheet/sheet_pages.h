// The calculation sheet over pages: each page after the first begins with the title
// block's first line, and each ends with "Page N of M".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "calculation_sheet.h"

namespace ferrolin {

// The sheet's lines on pages of at most `linesPerPage` lines, the footer among them; a
// heading that would end a page goes to the next with what it heads. A page holds at least
// one of the sheet's lines whatever `linesPerPage` is.
std::vector<std::vector<std::string>> SheetPages(const CalculationSheet& sheet,
                                                 std::size_t linesPerPage);

}  // namespace ferrolin

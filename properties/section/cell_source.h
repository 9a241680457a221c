// Read access to the table's text cells, as the calculation and the selection rule need it.
#pragma once

#include <cstdint>
#include <string_view>

namespace ferrolin {

// The data file's layout: the first row holds the headings (a wall column's heading is its
// class), the first three columns a row's size, nominal bore and outside diameter, and each
// column after them one wall class.
inline constexpr std::int32_t kHeadingRow = 0;
inline constexpr std::int32_t kSizeColumn = 0;
inline constexpr std::int32_t kBoreColumn = 1;
inline constexpr std::int32_t kOutsideDiameterColumn = 2;
// The size, bore and outside diameter: the columns a row always has.
inline constexpr std::int32_t kLeadingColumns = 3;

class CellSource {
public:
    virtual ~CellSource() = default;
    // The text of cell (column, row), counted from 0; the empty text for a cell never
    // written, whatever the column and row.
    virtual std::string_view Cell(std::int32_t column, std::int32_t row) const = 0;
};

}  // namespace ferrolin

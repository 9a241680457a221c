// Read access to the table's text cells, as the calculation and the selection rule need it.
#pragma once

#include <cstdint>
#include <string_view>

namespace ferrolin {

class CellSource {
public:
    virtual ~CellSource() = default;
    // The text of cell (column, row), counted from 0; the empty text for a cell never
    // written, whatever the column and row.
    virtual std::string_view Cell(std::int32_t column, std::int32_t row) const = 0;
};

}  // namespace ferrolin

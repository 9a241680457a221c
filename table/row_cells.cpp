/*
 * Answers cell lookups from two rows held in memory, the heading and the row last fetched, and
 * passes other requests to the table. It keeps a reference to the table, which must outlive it.
 */
#include "row_cells.h"

#include <algorithm>

namespace ferrolin {

RowCells::RowCells(const PipeTable& table) : table_(table) {
    FetchInto(table, kHeadingRow, headings_);
}

void RowCells::Fetch(std::int32_t row) {
    row_ = row;
    FetchInto(table_, row, cells_);
}

std::string_view RowCells::Cell(std::int32_t column, std::int32_t row) const {
    const auto index = static_cast<std::size_t>(column);
    // The sign is tested on its own because a negative column turns into a huge index when cast;
    // such a request is left to the table.
    if (column >= 0 && row == row_ && index < cells_.size()) {
        return cells_[index];
    }
    if (column >= 0 && row == kHeadingRow && index < headings_.size()) {
        return headings_[index];
    }
    return table_.Cell(column, row);
}

void RowCells::FetchInto(const PipeTable& table, std::int32_t row,
                         std::vector<std::string_view>& cells) {
    // The size, bore and diameter columns are there even in a narrower table.
    cells.resize(static_cast<std::size_t>(std::max(table.ColCount(), kLeadingColumns)));
    table.CellsOfRow(row, cells);
}

}  // namespace ferrolin

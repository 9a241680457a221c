// The cells of one row, looked up once.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/pipe_table.h"

namespace ferrolin {

// A stored row is scanned from its start to find a cell, and each record asks for several
// of its row's cells: this view holds the texts of one row and of the heading row, each
// found in one scan, and asks the table for any other cell.
class RowCells final : public CellSource {
public:
    explicit RowCells(const PipeTable& table);

    // Looks up the cells of `row`; the view is of that row from now on.
    void Fetch(std::int32_t row);

    std::string_view Cell(std::int32_t column, std::int32_t row) const override;

private:
    static void FetchInto(const PipeTable& table, std::int32_t row,
                          std::vector<std::string_view>& cells);

    const PipeTable& table_;
    std::vector<std::string_view> headings_;
    std::int32_t row_ = -1;
    std::vector<std::string_view> cells_;
};

}  // namespace ferrolin

// The table of text cells that the window shows, with the grid's count rules.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "properties/section/cell_source.h"

namespace ferrolin {

// Cells are addressed by column and row from 0 and may be written anywhere, also beyond
// the current counts; a cell never written reads as the empty text.
//
// Storage is sparse and packed: a row holds only its cells up to the last non-empty one,
// and all rows share one byte buffer, so memory follows the size of the text, never
// rows x columns, and loading a file costs no allocation per row. A row loaded from the
// data file is kept as the line's used part, its fields ended by "/", and a cell is found
// by scanning at most those 160 bytes. A row written cell by cell (whose texts may hold a
// "/") keeps each cell's end in a table of its own instead. Cells are appended to the row
// stored last; a write to any other row copies that row to the end of the buffers, which
// loading never does.
class PipeTable final : public CellSource {
public:
    std::string_view Cell(std::int32_t column, std::int32_t row) const override;
    // The texts of cells 0 to cells.size() - 1 of `row`, as Cell gives them, found in one
    // scan of the row rather than one for each cell.
    void CellsOfRow(std::int32_t row, std::span<std::string_view> cells) const;
    void SetCell(std::int32_t column, std::int32_t row, std::string_view text);

    // Stores the first `columnCount` fields of `line`, each ended by "/", as the cells of
    // `row`, as SetCell for each field would; the fast path of loading, for a row past
    // every stored one.
    void SetRowFields(std::int32_t row, std::string_view line, std::int32_t columnCount);

    // Counts follow the grid's rule: setting the current value does nothing, a value below
    // 1 is taken as 1, and a fixed count that would not stay below the new count becomes
    // the new count minus 1.
    std::int32_t ColCount() const { return colCount_; }
    std::int32_t RowCount() const { return rowCount_; }
    std::int32_t FixedCols() const { return fixedCols_; }
    std::int32_t FixedRows() const { return fixedRows_; }
    void SetColCount(std::int32_t count);
    void SetRowCount(std::int32_t count);

    // Room for this many bytes of cell text and this many rows, so a load grows no buffer
    // on the way.
    void Reserve(std::size_t bytes, std::size_t rows);
    // Gives back what a reservation left mostly unused.
    void ShrinkToFit();

private:
    struct Row {
        std::uint32_t bytesBegin = 0;  // where its first cell begins in bytes_
        std::uint32_t cellCount = 0;   // cells stored, up to the last non-empty one
        // A written row: the index of its first cell's end in ends_. A loaded line:
        // kLineRow, its cells being the fields of bytes_ from bytesBegin on.
        std::uint32_t firstEnd = 0;
    };
    static constexpr std::uint32_t kLineRow = UINT32_MAX;

    std::string_view CellOf(const Row& row, std::size_t column) const;
    void AppendCell(Row& row, std::string_view text);
    void MoveRowToEnd(std::size_t rowIndex, std::size_t replaced, std::string_view text);
    static void SetCount(std::int32_t count, std::int32_t& value, std::int32_t& fixed);

    std::string bytes_;                // all cell texts, row by row
    std::vector<std::uint32_t> ends_;  // each written cell's end in bytes_
    std::vector<Row> rows_;
    std::size_t lastRow_ = SIZE_MAX;  // the row whose cells end both buffers

    // A grid as it is created: five by five with one fixed row and one fixed column.
    std::int32_t colCount_ = 5;
    std::int32_t rowCount_ = 5;
    std::int32_t fixedCols_ = 1;
    std::int32_t fixedRows_ = 1;
};

}  // namespace ferrolin

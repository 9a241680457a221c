#include "pipe_table.h"

namespace ferrolin {

std::string_view PipeTable::CellOf(const Row& row, std::size_t column) const {
    if (column >= row.cellCount) {
        return {};
    }
    const std::size_t k = row.firstEnd + column;
    const std::uint32_t begin = column == 0 ? row.bytesBegin : ends_[k - 1];
    return std::string_view(bytes_).substr(begin, ends_[k] - begin);
}

std::string_view PipeTable::Cell(std::int32_t column, std::int32_t row) const {
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= rows_.size()) {
        return {};
    }
    return CellOf(rows_[static_cast<std::size_t>(row)], static_cast<std::size_t>(column));
}

void PipeTable::MoveRowToEnd(std::size_t rowIndex) {
    Row& row = rows_[rowIndex];
    const Row old = row;
    row.firstEnd = static_cast<std::uint32_t>(ends_.size());
    row.bytesBegin = static_cast<std::uint32_t>(bytes_.size());
    for (std::uint32_t c = 0; c < old.cellCount; ++c) {
        const std::string_view text = CellOf(old, c);
        bytes_.append(text.data(), text.size());  // text points into bytes_: append copies
        ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    }
    lastRow_ = rowIndex;
}

void PipeTable::SetCell(std::int32_t column, std::int32_t row, std::string_view text) {
    if (row < 0 || column < 0) {
        return;
    }
    const auto rowIndex = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(column);
    if (rowIndex >= rows_.size() || c >= rows_[rowIndex].cellCount) {
        if (text.empty()) {
            return;  // it reads as empty already
        }
        if (rowIndex >= rows_.size()) {
            rows_.resize(rowIndex + 1, Row{static_cast<std::uint32_t>(ends_.size()), 0,
                                           static_cast<std::uint32_t>(bytes_.size())});
        }
        if (rowIndex != lastRow_) {
            MoveRowToEnd(rowIndex);
        }
        // The cells between the last stored one and this one are empty.
        Row& r = rows_[rowIndex];
        const std::uint32_t end = r.cellCount == 0 ? r.bytesBegin : ends_.back();
        ends_.resize(r.firstEnd + c, end);
        bytes_.append(text.data(), text.size());
        ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
        r.cellCount = static_cast<std::uint32_t>(c + 1);
        return;
    }

    // Replacing a stored cell: rebuild the row at the end with the new text.
    const Row old = rows_[rowIndex];
    std::string rebuilt;
    std::vector<std::uint32_t> lengths;
    for (std::uint32_t k = 0; k < old.cellCount; ++k) {
        const std::string_view cell = k == c ? text : CellOf(old, k);
        rebuilt += cell;
        lengths.push_back(static_cast<std::uint32_t>(cell.size()));
    }
    Row& r = rows_[rowIndex];
    r.firstEnd = static_cast<std::uint32_t>(ends_.size());
    r.bytesBegin = static_cast<std::uint32_t>(bytes_.size());
    std::uint32_t end = r.bytesBegin;
    for (const std::uint32_t length : lengths) {
        end += length;
        ends_.push_back(end);
    }
    bytes_ += rebuilt;
    lastRow_ = rowIndex;
}

void PipeTable::ReserveText(std::size_t bytes) { bytes_.reserve(bytes); }

void PipeTable::ShrinkToFit() {
    bytes_.shrink_to_fit();
    ends_.shrink_to_fit();
    rows_.shrink_to_fit();
}

void PipeTable::SetCount(std::int32_t count, std::int32_t& value, std::int32_t& fixed) {
    if (count == value) {
        return;
    }
    if (count < 1) {
        count = 1;
    }
    if (count <= fixed) {
        fixed = count - 1;
    }
    value = count;
}

void PipeTable::SetColCount(std::int32_t count) { SetCount(count, colCount_, fixedCols_); }
void PipeTable::SetRowCount(std::int32_t count) { SetCount(count, rowCount_, fixedRows_); }

}  // namespace ferrolin

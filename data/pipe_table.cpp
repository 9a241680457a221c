#include "pipe_table.h"

#include "byte_scan.h"

#include <algorithm>
#include <bit>
#include <string>

namespace ferrolin {
namespace {

constexpr char kCellEnd = '/';

// The lowest `count` set bits of `mask`.
std::uint64_t LowestSetBits(std::uint64_t mask, std::uint32_t count) {
    std::uint64_t kept = 0;
    for (; count > 0 && mask != 0; --count) {
        kept |= mask & (~mask + 1);
        mask &= mask - 1;
    }
    return kept;
}

// What a row loaded from a line keeps: its fields up to the last non-empty one among the
// first `columnCount`, and the line's bytes up to that field's "/".
struct UsedPart {
    std::uint32_t cells = 0;
    std::size_t bytes = 0;
};

// For a line with more fields than columns: looks at it 64 bytes at a time, the field
// ends of each stretch being the bits of a mask. An end whose byte before it is also an
// end (or that starts the line) ends an empty field.
UsedPart UsedPartOfAnyLine(std::string_view line, std::uint32_t columnCount) {
    std::uint32_t cells = 0;  // fields ended so far
    std::uint64_t carry = 1;  // 1 when an end at the stretch's first byte ends an empty field
    // The stretch holding the last end of a non-empty field: where it begins, the cells
    // ended before it, and its ends up to that one.
    std::size_t lastBase = 0;
    std::uint32_t cellsBefore = 0;
    std::uint64_t lastEnds = 0;
    for (std::size_t base = 0; base < line.size() && cells < columnCount; base += 64) {
        std::uint64_t ends = ByteMask64(line, base, kCellEnd);
        auto count = CountBits(ends);
        if (count > columnCount - cells) {
            count = columnCount - cells;
            ends = LowestSetBits(ends, count);
        }
        const std::uint64_t filled = ends & ~((ends << 1) | carry);
        if (filled != 0) {
            lastBase = base;
            cellsBefore = cells;
            lastEnds = ends & ((std::uint64_t{2} << (63 - std::countl_zero(filled))) - 1);
        }
        cells += count;
        carry = ends >> 63;
    }
    if (lastEnds == 0) {
        return {};
    }
    return {cellsBefore + CountBits(lastEnds),
            lastBase + 64 - static_cast<std::size_t>(std::countl_zero(lastEnds))};
}

// Most lines have no more fields than the table has columns, and their last field is not
// empty: counting the ends and finding the last one is all there is to do.
UsedPart UsedPartOf(std::string_view line, std::uint32_t columnCount) {
    auto cells = static_cast<std::uint32_t>(CountByte(line, kCellEnd));
    if (cells > columnCount) {
        return UsedPartOfAnyLine(line, columnCount);
    }
    // From the last field back to the first that is not empty.
    std::size_t end = line.size();
    for (; cells > 0; --cells) {
        end = line.rfind(kCellEnd, end - 1);
        if (end > 0 && line[end - 1] != kCellEnd) {
            return {cells, end + 1};
        }
    }
    return {};
}

}  // namespace

std::string_view PipeTable::CellOf(const Row& row, std::size_t column) const {
    if (column >= row.cellCount) {
        return {};
    }
    if (row.firstEnd == kLineRow) {
        // Every field up to cellCount is ended by "/", so the search ends within the row.
        const std::string_view rest = std::string_view(bytes_).substr(row.bytesBegin);
        std::string_view cell;
        std::size_t field = 0;
        std::size_t start = 0;
        ForEachByte(rest, kCellEnd, [&](std::size_t slash) {
            if (field == column) {
                cell = rest.substr(start, slash - start);
                return false;
            }
            ++field;
            start = slash + 1;
            return true;
        });
        return cell;
    }
    const std::size_t k = row.firstEnd + column;
    const std::uint32_t begin = column == 0 ? row.bytesBegin : ends_[k - 1] + 1;
    return std::string_view(bytes_).substr(begin, ends_[k] - begin);
}

std::string_view PipeTable::Cell(std::int32_t column, std::int32_t row) const {
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= rows_.size()) {
        return {};
    }
    return CellOf(rows_[static_cast<std::size_t>(row)], static_cast<std::size_t>(column));
}

void PipeTable::CellsOfRow(std::int32_t row, std::span<std::string_view> cells) const {
    std::fill(cells.begin(), cells.end(), std::string_view());
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) {
        return;
    }
    const Row& stored = rows_[static_cast<std::size_t>(row)];
    const std::size_t count = std::min<std::size_t>(cells.size(), stored.cellCount);
    if (stored.firstEnd != kLineRow) {
        for (std::size_t column = 0; column < count; ++column) {
            cells[column] = CellOf(stored, column);
        }
        return;
    }
    // As in CellOf: every field up to cellCount is ended by "/".
    const std::string_view rest = std::string_view(bytes_).substr(stored.bytesBegin);
    std::size_t field = 0;
    std::size_t start = 0;
    if (count > 0) {
        ForEachByte(rest, kCellEnd, [&](std::size_t slash) {
            cells[field++] = rest.substr(start, slash - start);
            start = slash + 1;
            return field < count;
        });
    }
}

// Appends a cell to `row`, which must be the row stored last.
void PipeTable::AppendCell(Row& row, std::string_view text) {
    bytes_.append(text.data(), text.size());
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    bytes_ += kCellEnd;
    ++row.cellCount;
}

// Copies the row to the end of both buffers, with cell `replaced` (if stored) given `text`.
void PipeTable::MoveRowToEnd(std::size_t rowIndex, std::size_t replaced, std::string_view text) {
    const Row old = rows_[rowIndex];
    // The old cells point into bytes_, which grows below: copy them out first.
    std::string cells;
    std::vector<std::uint32_t> lengths;
    for (std::uint32_t c = 0; c < old.cellCount; ++c) {
        const std::string_view cell = c == replaced ? text : CellOf(old, c);
        cells += cell;
        lengths.push_back(static_cast<std::uint32_t>(cell.size()));
    }
    Row& row = rows_[rowIndex];
    row =
        Row{static_cast<std::uint32_t>(bytes_.size()), 0, static_cast<std::uint32_t>(ends_.size())};
    std::size_t offset = 0;
    for (const std::uint32_t length : lengths) {
        AppendCell(row, std::string_view(cells).substr(offset, length));
        offset += length;
    }
    lastRow_ = rowIndex;
}

void PipeTable::SetCell(std::int32_t column, std::int32_t row, std::string_view text) {
    if (row < 0 || column < 0) {
        return;
    }
    const auto rowIndex = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(column);
    const bool stored = rowIndex < rows_.size() && c < rows_[rowIndex].cellCount;
    if (!stored && text.empty()) {
        return;  // it reads as empty already
    }
    if (rowIndex >= rows_.size()) {
        rows_.resize(rowIndex + 1);
    }
    // A loaded line is turned into a row of written cells before it changes.
    if (stored || rowIndex != lastRow_ || rows_[rowIndex].firstEnd == kLineRow) {
        MoveRowToEnd(rowIndex, c, text);
        if (stored) {
            return;
        }
    }
    Row& r = rows_[rowIndex];
    while (r.cellCount < c) {
        AppendCell(r, {});  // the cells between the last stored one and this one
    }
    AppendCell(r, text);
}

void PipeTable::SetRowFields(std::int32_t row, std::string_view line, std::int32_t columnCount) {
    if (row < 0 || static_cast<std::size_t>(row) < rows_.size()) {
        for (std::int32_t column = 0; column < columnCount; ++column) {
            const std::size_t slash = line.find(kCellEnd);
            if (slash == std::string_view::npos) {
                return;
            }
            SetCell(column, row, line.substr(0, slash));
            line.remove_prefix(slash + 1);
        }
        return;
    }
    if (columnCount <= 0) {
        return;
    }
    // The line's used part is copied as it stands.
    const UsedPart used = UsedPartOf(line, static_cast<std::uint32_t>(columnCount));
    if (used.cells == 0) {
        return;  // nothing but empty cells, which read as empty already
    }
    rows_.resize(static_cast<std::size_t>(row));  // rows left out read as empty
    rows_.push_back(Row{static_cast<std::uint32_t>(bytes_.size()), used.cells, kLineRow});
    bytes_.append(line.data(), used.bytes);
    lastRow_ = static_cast<std::size_t>(row);
}

void PipeTable::Reserve(std::size_t bytes, std::size_t rows) {
    bytes_.reserve(bytes);
    rows_.reserve(rows);
}

void PipeTable::ShrinkToFit() {
    // Copying the text costs as much again for a moment: worth it only when a reservation
    // was mostly unused, as for a file of a few very long lines.
    if (bytes_.capacity() > 2 * bytes_.size() + 4096) {
        bytes_.shrink_to_fit();
    }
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

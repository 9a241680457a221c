// The records of ferrolin-table, a row at a time: the heading, each wall's record, each
// row's lightest and the whole table's. It only reads the table and its own fields, so the
// threads that make rows share one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/pipe_table.h"
#include "number_fields.h"
#include "properties/design/row_choice.h"
#include "properties/section/cell_source.h"
#include "properties/section/material.h"
#include "table_options.h"

namespace ferrolin {

class RecordWriter {
public:
    RecordWriter(const PipeTable& table, const MaterialDensities& densities,
                 const TableOptions& options);

    void AppendHeader(std::string& out) const;
    // The records of the rows `first` to `end`: each wall's, or each row's lightest.
    void AppendRows(std::int32_t first, std::int32_t end, std::string& out) const;

    // Of each material, by its place among those written, the lightest wall of each row of
    // `first` to `end`.
    using RowsLightest = std::vector<std::vector<RowLightest>>;
    void ChooseInRows(std::int32_t first, std::int32_t end, RowsLightest& rows) const;
    std::size_t MaterialCount() const { return materials_.size(); }

    // The record of the lightest pipe of the whole table in each material, from the rows'
    // choices in the table's order, or one that says why there is none.
    void AppendTableLightest(const RowsLightest& rows, std::string& out) const;

private:
    // The row's lightest wall in `material` that passes every check given, and where it
    // stands; none for a row of no thickness cell or the heading.
    std::optional<RowLightest> RowLightestOf(const CellSource& cells, std::int32_t row,
                                             int material) const;

    // Appends the record of the row's lightest wall in `material` that passes every check
    // given, among its thickness cells, or the row's with the reason none does;
    // `startRecord` writes its first fields.
    void AppendLightest(std::string& out, const CellSource& cells, DiameterRun& numbers,
                        std::int32_t row, std::string_view outside, int material,
                        const std::function<void(std::string_view)>& startRecord) const;

    const PipeTable& table_;
    const MaterialDensities& densities_;
    const TableOptions& options_;
    const char separator_;
    const std::string_view recordEnd_;
    std::vector<std::string> classes_;
    std::vector<std::pair<int, std::string>> materials_;
};

}  // namespace ferrolin

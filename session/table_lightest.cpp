#include "table_lightest.h"

#include <vector>

#include "properties/numbers/number_formats.h"
#include "properties/selection/selection.h"

namespace ferrolin {

HeldCases::HeldCases(const MarkCases& cases) : by(cases.by), siPressureUnit(cases.siPressureUnit) {
    if (cases.design != nullptr) {
        design = *cases.design;
    }
    if (cases.load != nullptr) {
        load = *cases.load;
    }
    if (cases.flow != nullptr) {
        flow = *cases.flow;
    }
}

MarkCases HeldCases::Cases() const {
    return {by, design ? &*design : nullptr, load ? &*load : nullptr, flow ? &*flow : nullptr,
            siPressureUnit};
}

std::optional<TableLightest> ChooseLightestOfTable(const MarkContext& context,
                                                   const MarkCases& cases,
                                                   const std::atomic<bool>& cancelled) {
    const PipeTable& table = context.table;
    std::vector<RowLightest> rows;
    for (std::int32_t row = table.FixedRows(); row < table.RowCount(); ++row) {
        if (cancelled.load(std::memory_order_relaxed)) {
            return std::nullopt;
        }
        const RowSections sections = SectionsOfRow(context, row);
        const RowMarks marks = MarkRow(sections, cases);
        bool anyWall = false;
        for (const RowCell& cell : sections) {
            anyWall = anyWall || cell.wall;
        }
        if (!anyWall) {
            continue;  // no pipe in the row, as the rows' own choice has none
        }
        RowLightest lightest;
        lightest.choice = marks.choice;
        lightest.row = row;
        for (std::size_t column = 0; column < marks.marks.size(); ++column) {
            if (marks.marks[column] == CellMark::Lightest) {
                const SpanSection& section = *sections[column].section;
                WallCandidate wall;
                wall.wall = section.wall;
                wall.mass = section.massPerMetre;
                wall.outside = section.outsideDiameter;
                lightest.wall = wall;
                lightest.column = static_cast<std::int32_t>(column);
            }
        }
        rows.push_back(std::move(lightest));
    }
    TableLightest result;
    const std::optional<std::size_t> best = LightestOfTable(rows);
    if (!best) {
        result.text = TableReason(rows) + ".";
        return result;
    }
    const RowLightest& chosen = rows[*best];
    result.row = chosen.row;
    result.column = chosen.column;
    result.text = "Lightest of the table: " + std::string(table.Cell(kSizeColumn, chosen.row)) +
                  " " + std::string(table.Cell(chosen.column, kHeadingRow)) + ", " +
                  LengthFormat(chosen.wall->mass, context.decimalSeparator) + " kg/m";
    return result;
}

}  // namespace ferrolin

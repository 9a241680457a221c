#include "design_marks.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "properties/design/pressure_check.h"
#include "properties/design/span_check.h"
#include "properties/numbers/number_formats.h"
#include "properties/section/calculate_properties.h"
#include "properties/section/cell_source.h"
#include "properties/selection/selection.h"

namespace ferrolin {

namespace {

// What a wall is, for the marks: Yes when it does what is asked (holds, spans or both),
// Beyond where the pressure lies beyond the formula (and the pressure is asked about).
Holds Verdict(const MarkCases& cases, const SpanSection& cell) {
    const bool pressure = cases.by != MarkBy::Span;
    const bool span = cases.by != MarkBy::Pressure;
    Holds holds = Holds::Yes;
    if (pressure) {
        holds = CheckPressure(*cases.design, cell.outsideDiameter, cell.wall).holds;
    }
    if (span && holds == Holds::Yes) {
        holds = CheckSpan(*cases.load, cell).reaches.value_or(false) ? Holds::Yes : Holds::No;
    }
    return holds;
}

}  // namespace

RowSections SectionsOfRow(const MarkContext& context, std::int32_t row) {
    const PipeTable& table = context.table;
    RowSections sections(static_cast<std::size_t>(std::max(table.ColCount(), 0)));
    for (std::int32_t column = table.FixedCols(); column < table.ColCount(); ++column) {
        if (!IsThicknessCell(table.Cell(column, row), column)) {
            continue;
        }
        try {
            SectionProperties properties;
            CalculateProperties(table, column, row, context.material, context.densities,
                                context.decimalSeparator, properties);
            sections[static_cast<std::size_t>(column)] = SpanSectionOf(properties);
        } catch (const std::exception&) {
            // no section, no mark: marking never reports a fault
        }
    }
    return sections;
}

RowMarks MarkRow(const RowSections& sections, const MarkCases& cases) {
    const std::size_t count = sections.size();
    RowMarks result{std::vector<CellMark>(count, CellMark::None), std::vector<float>(count, 0),
                    false};
    std::vector<CellMark>& marks = result.marks;
    std::vector<std::int32_t> columns;
    std::vector<float> walls;
    std::vector<Holds> holds;
    for (std::size_t column = 0; column < count; ++column) {
        if (!sections[column]) {
            continue;
        }
        try {
            const Holds verdict = Verdict(cases, *sections[column]);
            columns.push_back(static_cast<std::int32_t>(column));
            walls.push_back(sections[column]->wall);
            holds.push_back(verdict);
        } catch (const std::exception&) {
            // unmarked: marking never reports a fault
        }
    }
    result.anyChecked = !columns.empty();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        result.walls[static_cast<std::size_t>(columns[i])] = walls[i];
        CellMark& mark = marks[static_cast<std::size_t>(columns[i])];
        mark = holds[i] == Holds::Yes      ? CellMark::Holds
               : holds[i] == Holds::Beyond ? CellMark::Beyond
                                           : CellMark::None;
    }
    if (const std::optional<std::size_t> lightest = LightestThatHolds(walls, holds)) {
        marks[static_cast<std::size_t>(columns[*lightest])] = CellMark::Lightest;
    }
    return result;
}

std::string RowVerdict(const MarkContext& context, const RowMarks& marks, MarkBy by) {
    constexpr std::string_view kWhat[] = {"holds", "spans", "holds and spans"};
    constexpr std::string_view kNone[] = {
        "No wall of this size holds the design pressure.",
        "No wall of this size spans the support spacing.",
        "No wall of this size holds the design pressure and spans the support spacing.",
    };
    const auto mode = static_cast<std::size_t>(by);
    bool beyond = marks.anyChecked;
    for (std::size_t column = 0; column < marks.marks.size(); ++column) {
        const CellMark mark = marks.marks[column];
        if (mark == CellMark::Lightest) {
            const auto c = static_cast<std::int32_t>(column);
            return "Lightest that " + std::string(kWhat[mode]) + ": " +
                   std::string(context.table.Cell(c, kHeadingRow)) + ", " +
                   LengthFormat(marks.walls[column], context.decimalSeparator) + " mm";
        }
        if (mark != CellMark::Beyond && marks.walls[column] != 0) {
            beyond = false;  // a wall with a result that is not beyond
        }
    }
    return beyond ? "The design pressure lies beyond the code's formula for this size."
                  : std::string(kNone[mode]);
}

}  // namespace ferrolin

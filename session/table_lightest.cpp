/*
 * Marks the table's rows of pipe against the cases and weighs their lightest walls against each
 * other, giving one pipe or the reason there is none. ChooseLightestOfTable splits the rows into
 * consecutive ranges; each range runs LightestOfRow and appends only to its own vector, so the
 * threads need no lock. After the joins the vectors are strung together in range order and
 * LightestOfTable picks from them. The cancel flag is read before each row and once more after the
 * joins.
 */
#include "table_lightest.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <thread>
#include <vector>

#include "properties/numbers/number_formats.h"
#include "properties/selection/row_reasons.h"
#include "properties/selection/selection.h"

namespace ferrolin {

HeldCases::HeldCases(const MarkCases& marked)
    : by(marked.by),
      cases(HeldOf(marked.set)),
      siPressureUnit(marked.set.units.siPressure),
      usPressureUnit(marked.set.units.usPressure) {}

// Puts the held copy back together with the two pressure units that the constructor set aside.
MarkCases HeldCases::Cases() const { return {by, cases.Set(siPressureUnit, usPressureUnit)}; }

namespace {

// The row's lightest wall that passes, for the table's choice; none for a row of no pipe.
std::optional<RowLightest> LightestOfRow(const MarkContext& context, const MarkCases& cases,
                                         std::int32_t row) {
    const RowSections sections = SectionsOfRow(context, row);
    if (std::none_of(sections.begin(), sections.end(),
                     [](const RowCell& cell) { return cell.wall; })) {
        return std::nullopt;  // as the rows' own choice names none
    }
    const RowMarks marks = MarkRow(sections, cases);
    // A row where no wall is marked lightest is still returned, with its choice but no wall, so
    // that TableReason is given it when no pipe is chosen.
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
    return lightest;
}

constexpr unsigned kMaxThreads = 8;

}  // namespace

std::optional<TableLightest> ChooseLightestOfTable(const MarkContext& context,
                                                   const MarkCases& cases,
                                                   const std::atomic<bool>& cancelled) {
    const PipeTable& table = context.table;
    const std::int32_t first = table.FixedRows();
    const std::int32_t count = std::max(table.RowCount() - first, 0);
    // Every cell is calculated and checked: the rows are shared among the cores, each part
    // in the table's order, so that the choice is the one a single pass makes.
    const auto parts = static_cast<std::int32_t>(
        std::clamp(std::min(std::thread::hardware_concurrency(), kMaxThreads), 1u,
                   static_cast<unsigned>(std::max(count / 256, 1))));
    std::vector<std::vector<RowLightest>> ofPart(static_cast<std::size_t>(parts));
    const auto weigh = [&](std::int32_t part) {
        // Each part ends where the next begins, so no row is lost or weighed twice: 1000 rows in 3
        // parts split at 333 and 666.
        const std::int32_t begin = first + count * part / parts;
        const std::int32_t end = first + count * (part + 1) / parts;
        for (std::int32_t row = begin; row < end; ++row) {
            if (cancelled.load(std::memory_order_relaxed)) {
                return;
            }
            if (std::optional<RowLightest> lightest = LightestOfRow(context, cases, row)) {
                ofPart[static_cast<std::size_t>(part)].push_back(std::move(*lightest));
            }
        }
    };
    std::vector<std::thread> threads;
    for (std::int32_t part = 1; part < parts; ++part) {
        try {
            threads.emplace_back(weigh, part);
        } catch (const std::system_error&) {
            weigh(part);  // no thread to be had: this one weighs it
        }
    }
    weigh(0);
    for (std::thread& thread : threads) {
        thread.join();
    }
    // A cancelled part stops with its rows incomplete, so nothing may be chosen from them; this
    // must follow the joins.
    if (cancelled.load()) {
        return std::nullopt;
    }
    std::vector<RowLightest> rows;
    for (std::vector<RowLightest>& part : ofPart) {
        rows.insert(rows.end(), std::make_move_iterator(part.begin()),
                    std::make_move_iterator(part.end()));
    }
    TableLightest result;
    const std::optional<std::size_t> best = LightestOfTable(rows);
    // Here `row` stays empty and `column` 0, so a caller has to test `row` first.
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

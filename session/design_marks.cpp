/*
 * Turns a table row into marks and a sentence in three steps: SectionsOfRow calculates the wall
 * cells, MarkRow judges those sections against the chosen checks, and RowVerdict words the choice
 * MarkRow made. Sections, marks and stored walls are all indexed by table column, fixed columns
 * included, so an index into one serves for the others and for the table. A fault in calculating a
 * section is caught in the first step and carried in its cell as text.
 */
#include "design_marks.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "errors/error_message.h"
#include "properties/design/pressure_check.h"
#include "properties/design/span_check.h"
#include "properties/numbers/number_formats.h"
#include "properties/section/calculate_properties.h"
#include "properties/section/cell_source.h"
#include "properties/selection/case_results.h"
#include "properties/selection/selection.h"
#include "properties/selection/wall_checks.h"

namespace ferrolin {

namespace {

// What the checks the marks ask for make of a calculated wall: whether it does what is
// asked (every check chosen) and what each check said, or why it has no result.
// `set`, the cases of the checks `by` alone, each of which decides.
WallCandidate Checked(const SetCases& set, CheckSet by, const RowCell& cell) {
    // The cell must hold a section, as dereferencing an empty optional is undefined; MarkRow calls
    // this only after ruling that out.
    const SpanSection& section = *cell.section;
    WallCandidate wall;
    wall.wall = section.wall;
    wall.mass = section.massPerMetre;
    wall.outside = section.outsideDiameter;
    JudgeWall(CheckWall(set, {section, cell.insideDiameter}, by), by, wall);
    return wall;
}

}  // namespace

std::string_view RowMarks::WhyOf(std::size_t column) const {
    for (const auto& [at, reason] : why) {
        if (at == column) {
            return reason;
        }
    }
    return {};
}

RowSections SectionsOfRow(const MarkContext& context, std::int32_t row) {
    const PipeTable& table = context.table;
    // A negative column count would become a huge size when cast, so it is raised to 0 first.
    // Columns the loop skips keep a default RowCell, whose `wall` is false, and MarkRow passes
    // over them.
    RowSections sections(static_cast<std::size_t>(std::max(table.ColCount(), 0)));
    const bool stainless = Material(context.material).Stainless();
    for (std::int32_t column = table.FixedCols(); column < table.ColCount(); ++column) {
        if (!IsThicknessCell(table.Cell(column, row), column)) {
            continue;
        }
        RowCell& cell = sections[static_cast<std::size_t>(column)];
        // Set before the calculation, so that a cell whose calculation throws still reaches
        // MarkRow as a wall, with its fault.
        cell.wall = true;
        cell.standing =
            context.stainlessClasses.StandingOf(table.Cell(column, kHeadingRow), stainless);
        try {
            SectionProperties properties;
            CalculateProperties(table, column, row, context.material, context.densities,
                                context.decimalSeparator, properties);
            cell.section = SpanSectionOf(properties);
            cell.insideDiameter = properties.InsideDiameter;
        } catch (const std::exception& error) {
            // No section, no mark; a wall that cannot be says so by the rule's words.
            const auto why = WhyNoPipeOfCell(table, column, row, context.decimalSeparator);
            cell.noPipe = why.has_value();
            cell.fault = why ? std::string(*why) : WithFullStop(MessageOf(error));
        }
    }
    return sections;
}

RowMarks MarkRow(const RowSections& sections, const MarkCases& cases) {
    using Result = WallCandidate::Result;
    const std::size_t count = sections.size();
    RowMarks result{
        std::vector<CellMark>(count, CellMark::None), std::vector<float>(count, 0), {}, {}};
    // The two grow together and hold wall cells alone: walls[i] stands in table column columns[i].
    // With walls in columns 2, 3 and 5, index 2 means column 5.
    std::vector<std::size_t> columns;
    std::vector<WallCandidate> walls;
    const CheckSet by = cases.by.ChecksOfBoxes();  // each check of a box chosen decides
    const SetCases set = cases.set.Only(by);
    for (std::size_t column = 0; column < count; ++column) {
        const RowCell& cell = sections[column];
        if (!cell.wall) {
            continue;
        }
        WallCandidate wall;
        // Tested before the section: a class left out for this material is neither checked nor
        // marked, even where its section was calculated.
        if (cell.standing == StainlessClasses::Standing::LeftOut) {
            wall.result = Result::LeftOut;
        } else if (!cell.section) {
            wall.result = cell.noPipe ? Result::NoDesign : Result::Failed;
            wall.message = cell.fault;
        } else {
            wall = Checked(set, by, cell);
            // Set after the call, since the candidate Checked returns replaces the whole of
            // `wall`.
            wall.preferred = cell.standing == StainlessClasses::Standing::Preferred;
        }
        columns.push_back(column);
        walls.push_back(std::move(wall));
    }
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const std::size_t column = columns[i];
        const WallCandidate& wall = walls[i];
        if (wall.result == Result::NoDesign) {
            result.marks[column] = CellMark::NoCheck;
            result.why.emplace_back(
                column, *WhyNoDesignResult(sections[column].section->outsideDiameter, wall.wall));
        }
        if (wall.result != Result::Checked) {
            continue;
        }
        result.walls[column] = wall.wall;
        // A gas that chokes in a wall that passes the checks before it is what keeps it
        // out: its word.
        const bool onlyChokes =
            wall.choked && wall.firstFails == static_cast<std::size_t>(CheckKind::Gas);
        // The first test that is true decides: a wall that does is Holds whatever else is noted of
        // it, Beyond goes ahead of choking, and DoesNot takes the rest.
        result.marks[column] = wall.does                     ? CellMark::Holds
                               : wall.holds == Holds::Beyond ? CellMark::Beyond
                               : onlyChokes                  ? CellMark::Choked
                                                             : CellMark::DoesNot;
    }
    result.choice = ChooseLightest(walls);
    // The index counts wall cells, so it goes through `columns` to reach the table column. This
    // mark replaces the one set in the loop and so must come after it.
    if (result.choice.lightest) {
        result.marks[columns[*result.choice.lightest]] = CellMark::Lightest;
    }
    return result;
}

// `by` supplies only the words, so it has to be the set the marks were made with; otherwise the
// sentence would name checks that did not decide.
std::string RowVerdict(const MarkContext& context, const RowMarks& marks, MarkBy by) {
    const RowChoice& choice = marks.choice;
    std::string verdict;
    switch (choice.reason) {
        case RowReason::Named: {
            // The choice's index does not count table columns, so the column is found again by its
            // Lightest mark, which MarkRow gives to one cell at most. It then picks both the
            // heading and the stored wall.
            const auto column = static_cast<std::size_t>(
                std::find(marks.marks.begin(), marks.marks.end(), CellMark::Lightest) -
                marks.marks.begin());
            verdict =
                LightestThat(by) + ": " +
                std::string(context.table.Cell(static_cast<std::int32_t>(column), kHeadingRow)) +
                ", " + LengthFormat(marks.walls[column], context.decimalSeparator) + " mm";
            // A named wall standing alone has no full stop; it gets one only where the sentence on
            // uncalculated walls follows. The other verdicts bring their own.
            if (choice.failed > 0) {
                verdict += ".";
            }
            break;
        }
        case RowReason::NoResult:
            // The first wall's own reason, as a click on it would say.
            return WithFullStop("No wall of this size could be checked: " + choice.message);
        case RowReason::Beyond:
            verdict = "The design pressure lies beyond the code's formula for this size.";
            break;
        case RowReason::NoneDoes:
            verdict = NoWallOfSize(by);
            break;
        case RowReason::EachChokes:
            verdict = std::string(RowOf(CheckKind::Gas).chokes.row) + ".";
            break;
    }
    if (choice.failed > 0) {
        verdict += " " + UncalculatedWalls(choice.failed) + ".";
    }
    return verdict;
}

}  // namespace ferrolin

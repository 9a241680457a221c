// What the table's marking shows of the cases: for each wall cell of a row, whether it
// holds the design pressure, reaches the support spacing or both (as the marking asks), is
// the lightest of the row that does, or lies beyond the pressure code's formula.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/pipe_table.h"
#include "mark_by.h"
#include "properties/design/row_choice.h"
#include "properties/section/material.h"
#include "properties/selection/wall_checks.h"

namespace ferrolin {

enum class CellMark : std::uint8_t {
    None,      // not a wall, a stainless-only class for carbon steel, or a wall without a result
    Holds,     // holds the pressure, reaches the spacing, or both
    Lightest,  // the row's lightest wall that does, the first of equal ones
    Beyond,
    NoCheck,  // a pipe no code checks: a wall not less than half the diameter, say
    DoesNot,  // a wall checked that does not do what is asked
    Choked,   // one that does all else asked, but the gas flow chokes in its bore
};

// The cases the marks answer, as set: the design case for the pressure, the load case (with
// its spacing) for the span, the flow case (with a limit) for the flow; the pressures in
// the units the window shows.
struct MarkCases {
    MarkBy by = kByPressure;
    SetCases set;
};

// How the row's cells are calculated: as a click calculates them; which classes carbon
// steel is never named by.
struct MarkContext {
    const PipeTable& table;
    const MaterialDensities& densities;
    int material;
    char decimalSeparator;
    const StainlessClasses& stainlessClasses;
};

struct RowMarks {
    std::vector<CellMark> marks;  // by table column
    std::vector<float> walls;     // the stored wall of each cell checked, else 0
    // The NoCheck cells' reasons, by table column: few rows have any.
    std::vector<std::pair<std::size_t, std::string_view>> why;
    RowChoice choice;  // which wall the row names, or why none

    // Why the cell of `column` has no design check; empty where it has one.
    std::string_view WhyOf(std::size_t column) const;
};

// A row's wall cell as the marks take it: its section singles, or the message of the fault
// that left it none; and how its class stands for the row's material.
struct RowCell {
    bool wall = false;  // a thickness cell
    std::optional<SpanSection> section;
    float insideDiameter = 0;  // the bore the flow takes, with the section
    std::string fault;
    bool noPipe = false;  // without a section, since its wall cannot be (`fault` says why)
    StainlessClasses::Standing standing = StainlessClasses::Standing::Named;
};

// A row's cells, by table column. They hold for every case, so a change of case needs only
// the checks.
using RowSections = std::vector<RowCell>;
RowSections SectionsOfRow(const MarkContext& context, std::int32_t row);

// The marks of a row from its sections. A cell whose check faults is not marked; nothing is
// thrown.
RowMarks MarkRow(const RowSections& sections, const MarkCases& cases);

// What the design window says of a row: "Lightest that holds: Sch 40, 7.11 mm" (or that
// spans, or that holds and spans), that no wall does, or that the design pressure lies
// beyond the code's formula for its size.
std::string RowVerdict(const MarkContext& context, const RowMarks& marks, MarkBy by);

}  // namespace ferrolin

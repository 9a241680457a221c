// What the table's marking shows of the cases: for each wall cell of a row, whether it
// holds the design pressure, reaches the support spacing or both (as the marking asks), is
// the lightest of the row that does, or lies beyond the pressure code's formula.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/pipe_table.h"
#include "properties/design/design_case.h"
#include "properties/design/load_entry.h"
#include "properties/design/span_check.h"
#include "properties/section/material.h"

namespace ferrolin {

enum class CellMark : std::uint8_t {
    None,      // not a wall, no result, or a wall that does not do what is asked
    Holds,     // holds the pressure, reaches the spacing, or both
    Lightest,  // the row's lightest wall that does, the first of equal ones
    Beyond,
};

// The cases the marks answer, as set: the design case for the pressure, the load case (with
// its spacing) for the span, both for both.
struct MarkCases {
    MarkBy by = MarkBy::Pressure;
    const DesignCase* design = nullptr;
    const LoadCase* load = nullptr;
};

// How the row's cells are calculated: as a click calculates them.
struct MarkContext {
    const PipeTable& table;
    const MaterialDensities& densities;
    int material;
    char decimalSeparator;
};

struct RowMarks {
    std::vector<CellMark> marks;  // by table column
    std::vector<float> walls;     // the stored wall of each cell checked, else 0
    bool anyChecked = false;      // some wall of the row has a result
};

// The section singles of a row's wall cells, by table column: none where a cell is no wall
// or its calculation faults. They hold for every case, so a change of case needs only the
// checks.
using RowSections = std::vector<std::optional<SpanSection>>;
RowSections SectionsOfRow(const MarkContext& context, std::int32_t row);

// The marks of a row from its sections. A cell whose check faults is not marked; nothing is
// thrown.
RowMarks MarkRow(const RowSections& sections, const MarkCases& cases);

// What the design window says of a row: "Lightest that holds: Sch 40, 7.11 mm" (or that
// spans, or that holds and spans), that no wall does, or that the design pressure lies
// beyond the code's formula for its size.
std::string RowVerdict(const MarkContext& context, const RowMarks& marks, MarkBy by);

}  // namespace ferrolin

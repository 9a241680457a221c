// What a table holds and how it is written.
#pragma once

#include <optional>

#include "properties/design/row_choice.h"
#include "properties/section/chart_quantities.h"
#include "properties/selection/quantity_texts.h"
#include "properties/selection/wall_checks.h"
#include "table_fields.h"

namespace ferrolin {

enum class Materials { Carbon, Stainless, Both };

// Which records --lightest writes: every wall's (none), each size's lightest that passes
// every check given, or the lightest pipe of the whole table.
enum class LightestOf { None, Row, Table };

struct TableOptions {
    Materials materials = Materials::Carbon;
    TableFormat format = TableFormat::Csv;
    // CSV's field separator: a comma, or a semicolon.
    char csvSeparator = ',';
    // The number columns in SI or in US customary units.
    Units units = Units::Si;
    // Each stored single as the shortest decimal that reads back to it, instead of the
    // texts the window shows.
    bool raw = false;
    char decimalSeparator = '.';
    // kg/mm3, for the water-filled mass: the settings file's, else water's own.
    float waterDensity = kDefaultWaterDensity;
    // Threads that make the records; 0 for one on each core, up to a few.
    int threads = 0;
    // The cases given: the pressure check's columns follow the others (the MAWP in the
    // design pressure's unit), the span check's follow them, then the flow check's.
    CheckCases cases;
    DesignUnit pressureUnit = DesignUnit::MPa;
    // With a check that has a verdict (a design case, a spacing, a flow limit): one record
    // for each row and material, that of the lightest wall that passes every check given,
    // or one for each material, the lightest pipe of the table.
    LightestOf lightest = LightestOf::None;
    // The classes named for stainless steel alone, which carbon steel's lightest never is.
    StainlessClasses stainlessClasses;

    FieldStyle Fields() const { return {format, csvSeparator}; }
    CaseGroups Groups() const { return cases.Groups(); }
    // The cases as the checks take them, their pressures in the design pressure's unit.
    SetCases Set() const { return cases.Set(pressureUnit, pressureUnit); }
};

}  // namespace ferrolin

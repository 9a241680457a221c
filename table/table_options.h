// What a table holds and how it is written.
#pragma once

#include <optional>

#include "properties/design/design_case.h"
#include "properties/design/load_case.h"
#include "properties/design/row_choice.h"
#include "properties/section/chart_quantities.h"
#include "properties/selection/quantity_texts.h"
#include "table_fields.h"

namespace ferrolin {

enum class Materials { Carbon, Stainless, Both };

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
    // The pressure design case, when one is given: its check's columns follow the others,
    // the MAWP in the design pressure's unit.
    std::optional<DesignCase> design;
    DesignUnit pressureUnit = DesignUnit::MPa;
    // The load case, when one is given: the span check's columns follow the pressure's.
    std::optional<LoadCase> load;
    // With a design case or a spacing: one record for each row and material, that of the
    // lightest wall that holds (and reaches the spacing).
    bool lightest = false;
    // The classes named for stainless steel alone, which carbon steel's lightest never is.
    StainlessClasses stainlessClasses;

    FieldStyle Fields() const { return {format, csvSeparator}; }
    CaseGroups Groups() const {
        return {design.has_value(), load.has_value(), load && load->spacing};
    }
};

}  // namespace ferrolin

// The property sheet's texts: every quantity of the last calculation, in SI and in US
// customary units, as ferrolin-table writes them, and the sheet as tab-separated lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "properties/section/chart_quantities.h"
#include "properties/section/section_properties.h"
#include "quantity_texts.h"
#include "wall_checks.h"

namespace ferrolin {

struct SheetRow {
    std::string_view quantity;
    std::string si;
    std::string_view siUnit;
    std::string us;
    std::string_view usUnit;
};

// A row for each quantity, in the sheet's order: Wall to Volume, then, with a design
// case's results, Min wall to Holds, with a load case's, Load to Reaches, and with a flow
// case's, Velocity to Fits.
std::vector<SheetRow> SheetRows(const SectionProperties& p, const ChartQuantities& c,
                                char decimalSeparator, const WallChecks& checks = {});

// The design window's name of the hydrostatic test pressure's row.
inline constexpr std::string_view kHydrotestName = "Hydrotest pressure";

// The checks' rows alone, Min wall to Holds (with a design case, and after it the
// hydrostatic test pressure where AddHydrotest found the code has one), Load to Reaches (with a
// load case) and Velocity to Fits (with a flow case), for the design window.
std::vector<SheetRow> DesignSheetRows(const SectionProperties& p, const WallChecks& checks,
                                      char decimalSeparator);

// The hydrostatic test pressure in the units the check's pressures are shown in, in the
// MAWP's format; no value without one.
SheetRow HydrotestRow(const DesignResults& design, char decimalSeparator);

// The pipe the sheet is about: its size, class and material, "2\" Sch 40, Carbon steel".
std::string SheetTitle(const SectionProperties& p, std::string_view materialName);

// The heading line, then one line a row, each field ended by a tab but the last, each line
// by a line feed: for a spreadsheet.
std::string SheetText(const std::vector<SheetRow>& rows);

}  // namespace ferrolin

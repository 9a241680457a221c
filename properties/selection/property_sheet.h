// The property sheet's texts: every quantity of the last calculation, in SI and in US
// customary units, as ferrolin-table writes them, and the sheet as tab-separated lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "properties/section/chart_quantities.h"
#include "properties/section/section_properties.h"

namespace ferrolin {

struct SheetRow {
    std::string_view quantity;
    std::string si;
    std::string_view siUnit;
    std::string us;
    std::string_view usUnit;
};

// A row for each quantity, in the sheet's order: Wall to Volume.
std::vector<SheetRow> SheetRows(const SectionProperties& p, const ChartQuantities& c,
                                char decimalSeparator);

// The pipe the sheet is about: its size, class and material, "2\" Sch 40, Carbon steel".
std::string SheetTitle(const SectionProperties& p, std::string_view materialName);

// The heading line, then one line a row, each field ended by a tab but the last, each line
// by a line feed: for a spreadsheet.
std::string SheetText(const std::vector<SheetRow>& rows);

}  // namespace ferrolin

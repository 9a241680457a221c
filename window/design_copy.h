// The design window's Copy: the case as typed and the results shown, as tab-separated
// lines for a spreadsheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "properties/selection/check_traits.h"
#include "properties/selection/property_sheet.h"

namespace ferrolin {

// The pipe the design window's results are of, for its Copy: "2\" Sch 40" and "Carbon
// steel"; empty before a calculation.
struct SheetPipe {
    std::string pipe;
    std::string material;
};

// A field of a case as Copy writes it: its name, its text and its unit, tab-separated.
void AppendFieldLine(std::string& text, std::string_view name, std::string_view typed,
                     DesignUnit unit);

// The design window's Copy: the pipe and its material, each check's lines as its part of the
// window writes them (the pressure's code and the fields it takes, "Design pressure", its
// text and its unit, each named as the code names it; the supports' model and fields; once
// a flow rate is given the flow's: the liquid's fields, or with a gas its fluid, the formula,
// the roughness and the gas's), then the sheet's lines of `rows`, then `verdict`.
std::string DesignSheetText(const SheetPipe& pipe, const CaseEntries& entries,
                            const std::vector<SheetRow>& rows, std::string_view verdict);

}  // namespace ferrolin

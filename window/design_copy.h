// The design window's Copy: the case as typed and the results shown, as tab-separated
// lines for a spreadsheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "properties/design/design_entry.h"
#include "properties/design/flow_entry.h"
#include "properties/design/gas_entry.h"
#include "properties/design/load_entry.h"
#include "properties/selection/property_sheet.h"

namespace ferrolin {

// The pipe the design window's results are of, for its Copy: "2\" Sch 40" and "Carbon
// steel"; empty before a calculation.
struct SheetPipe {
    std::string pipe;
    std::string material;
};

// The design window's Copy: the pipe and its material, a line for the code and for each of
// its fields ("Design pressure", its text and its unit, each named as the code names it),
// the same for the supports and, once a flow rate is given, for the flow (the liquid's
// fields, or with a gas its fluid, the formula, the roughness and the gas's), then the sheet's
// lines of `rows`, then `verdict`.
std::string DesignSheetText(const SheetPipe& pipe, const DesignEntry& entry, const LoadEntry& load,
                            const FlowEntry& flow, const GasEntry& gas,
                            const std::vector<SheetRow>& rows, std::string_view verdict);

}  // namespace ferrolin

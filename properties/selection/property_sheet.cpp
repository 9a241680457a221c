/*
 * Turns a calculation's results into rows of text, and the rows into tab-separated lines.
 * SheetRows builds the full sheet from the table of quantities; DesignSheetRows takes that sheet,
 * cuts the pipe's own rows off its front and slips in the test pressure. Both therefore lean on
 * the order of kSheetQuantities.
 */
#include "property_sheet.h"

#include "quantity_texts.h"

namespace ferrolin {

namespace {

// A quantity without a value, as the window shows it.
constexpr std::string_view kNoValue = "\u2014";

std::string OrDash(std::string text) { return text.empty() ? std::string(kNoValue) : text; }

}  // namespace

std::vector<SheetRow> SheetRows(const SectionProperties& p, const ChartQuantities& c,
                                char decimalSeparator, const WallChecks& checks) {
    // Holds references to p and c, so both must outlive the loop.
    const CalculationResults results = QuantitiesOf(p, c, checks);
    const DesignResults* design = results.design;
    std::vector<SheetRow> rows;
    for (const Quantity quantity : Shown(kSheetQuantities, GroupsOf(checks))) {
        rows.push_back({QuantityName(quantity),
                        OrDash(QuantityText(quantity, Units::Si, results, decimalSeparator)),
                        UnitOf(quantity, Units::Si, design, results.gas),
                        OrDash(QuantityText(quantity, Units::Us, results, decimalSeparator)),
                        UnitOf(quantity, Units::Us, design, results.gas)});
    }
    return rows;
}

std::vector<SheetRow> DesignSheetRows(const SectionProperties& p, const WallChecks& checks,
                                      char decimalSeparator) {
    const DesignResults* design = checks.Of<CheckKind::Pressure>();
    std::vector<SheetRow> rows = SheetRows(p, ChartQuantities{}, decimalSeparator, checks);
    // With no case groups, Shown gives just the rows every pipe has. They lead the sheet, so their
    // count is the length to cut, and the empty chart figures passed above go with them.
    rows.erase(rows.begin(),
               rows.begin() + static_cast<std::ptrdiff_t>(Shown(kSheetQuantities, {}).size()));
    if (design != nullptr && design->hydrotest) {
        // Counted from the front, so this must follow the erase. The five pressure rows take
        // indexes 0 to 4, and the new row lands at 5, right after Holds.
        const auto after = rows.begin() + static_cast<std::ptrdiff_t>(
                                              quantity_rows::CountOf(QuantityGroup::Pressure));
        rows.insert(after, HydrotestRow(*design, decimalSeparator));
    }
    return rows;
}

SheetRow HydrotestRow(const DesignResults& design, char decimalSeparator) {
    SheetRow row{
        kHydrotestName, {}, UnitText(design.siPressureUnit), {}, UnitText(design.usPressureUnit)};
    // AddHydrotest sets the pressure only once it has converted to both units, so the conversions
    // below repeat ones that went through. Without a pressure the units stay and both values
    // become dashes.
    if (design.testPressure) {
        AppendQuantityText(
            row.si, Quantity::Mawp, Units::Si,
            QuantityValue::Of(PressureIn(*design.testPressure, design.siPressureUnit)),
            decimalSeparator, &design);
        AppendQuantityText(
            row.us, Quantity::Mawp, Units::Us,
            QuantityValue::Of(PressureIn(*design.testPressure, design.usPressureUnit)),
            decimalSeparator, &design);
    }
    row.si = OrDash(row.si);
    row.us = OrDash(row.us);
    return row;
}

std::string SheetTitle(const SectionProperties& p, std::string_view materialName) {
    return p.SizeText + " " + p.ClassText + ", " + std::string(materialName);
}

std::string SheetText(const std::vector<SheetRow>& rows) {
    // The five headings must match the order of the fields appended below.
    std::string text = "Quantity\tSI\tSI unit\tUS\tUS unit\n";
    for (const SheetRow& row : rows) {
        text += row.quantity;
        text += '\t';
        text += row.si;
        text += '\t';
        text += row.siUnit;
        text += '\t';
        text += row.us;
        text += '\t';
        text += row.usUnit;
        text += '\n';
    }
    return text;
}

}  // namespace ferrolin

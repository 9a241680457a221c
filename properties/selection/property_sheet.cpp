#include "property_sheet.h"

#include "quantity_texts.h"

namespace ferrolin {

std::vector<SheetRow> SheetRows(const SectionProperties& p, const ChartQuantities& c,
                                char decimalSeparator) {
    const CalculationResults results{p, c};
    std::vector<SheetRow> rows;
    for (const Quantity quantity : Shown(kSheetQuantities, false)) {
        rows.push_back({QuantityName(quantity),
                        QuantityText(quantity, Units::Si, results, decimalSeparator),
                        UnitOf(quantity, Units::Si),
                        QuantityText(quantity, Units::Us, results, decimalSeparator),
                        UnitOf(quantity, Units::Us)});
    }
    return rows;
}

std::string SheetTitle(const SectionProperties& p, std::string_view materialName) {
    return p.SizeText + " " + p.ClassText + ", " + std::string(materialName);
}

std::string SheetText(const std::vector<SheetRow>& rows) {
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

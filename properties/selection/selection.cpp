/*
 * Carries a table selection from the clicked cell to the window's captions. StringGrid1SelectCell
 * filters the cell, has CalculateProperties fill the shared context.properties, and
 * ShowCalculation then turns that record into text. The material choice lives in the view:
 * FillMaterialGroup sets it, and later selections read it back by index.
 */
#include "selection.h"

#include "summaries.h"

namespace ferrolin {
bool IsThicknessCell(std::string_view text, std::int32_t column) {
    // The text is not parsed and the row is not looked at, so "abc" in a thickness column also
    // passes; reading the number is left to the calculation.
    return text != "-" && !text.empty() && column != kBoreColumn &&
           column != kOutsideDiameterColumn;
}

void ResetDisplay(DisplayView& view) {
    const std::string notAvailable(kNotAvailable);
    view.SetPipeSizeCaption(notAvailable);
    view.SetPropertiesCaption(notAvailable);
    view.SetTableHint({});
    view.SetPrintEnabled(false);
}

void FillMaterialGroup(DisplayView& view, const MaterialDensities& densities,
                       char decimalSeparator) {
    for (int i = 0; i < Material::kCount; ++i) {
        view.InsertMaterial(i, Material(i).Name());
    }
    // The index is set after the loop has inserted the entries it refers to.
    view.SetMaterialHint(MaterialHint(densities, decimalSeparator));
    view.SetMaterialIndex(0);
}

void ShowCalculation(const SelectionContext& context, std::int32_t column, std::int32_t row) {
    DisplayView& view = context.view;
    view.SetPipeSizeCaption(SizeSummary(context.properties, Material(view.MaterialIndex()).Name(),
                                        context.decimalSeparator));
    view.SetPropertiesCaption(PropertySummary(context.properties, context.decimalSeparator));
    // Read afresh from the table, not the stored, bounded texts.
    view.SetTableHint(
        TableHint(context.table.Cell(kSizeColumn, row), context.table.Cell(column, kHeadingRow)));
}

void StringGrid1SelectCell(const SelectionContext& context, std::int32_t column, std::int32_t row) {
    if (!IsThicknessCell(context.table.Cell(column, row), column)) {
        ResetDisplay(context.view);
        return;
    }
    context.view.SetPrintEnabled(true);
    // Must come before ShowCalculation, which reads its figures from context.properties.
    CalculateProperties(context.table, column, row, context.view.MaterialIndex(), context.densities,
                        context.decimalSeparator, context.properties);
    ShowCalculation(context, column, row);
}

}  // namespace ferrolin

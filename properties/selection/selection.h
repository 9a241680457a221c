// What the window does when a table cell is about to be selected, written against a small
// view interface so that it runs and is tested without widgets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "properties/section/calculate_properties.h"
#include "properties/section/cell_source.h"
#include "properties/section/section_properties.h"

namespace ferrolin {

// The parts of the window that the selection display writes.
class DisplayView {
public:
    virtual ~DisplayView() = default;
    virtual void SetPipeSizeCaption(const std::string& text) = 0;
    virtual void SetPropertiesCaption(const std::string& text) = 0;
    virtual void SetTableHint(const std::string& text) = 0;
    virtual void SetPrintEnabled(bool enabled) = 0;
    virtual void InsertMaterial(int position, std::string_view name) = 0;
    virtual void SetMaterialHint(const std::string& text) = 0;
    virtual void SetMaterialIndex(int index) = 0;
    virtual int MaterialIndex() const = 0;
};

// The state a selection works on, owned by the window.
struct SelectionContext {
    const CellSource& table;
    const MaterialDensities& densities;
    char decimalSeparator;
    SectionProperties& properties;
    DisplayView& view;
};

// True when the cell may hold a wall thickness: not exactly "-", not empty, and not in the
// nominal-bore or outside-diameter column.
bool IsThicknessCell(std::string_view text, std::int32_t column);

// Both captions "Not available.", no table hint, Print disabled.
void ResetDisplay(DisplayView& view);

// The two material names, the hint with both densities, carbon steel chosen.
void FillMaterialGroup(DisplayView& view, const MaterialDensities& densities,
                       char decimalSeparator);

// The size summary, the property summary and the table hint of a finished calculation.
void ShowCalculation(const SelectionContext& context, std::int32_t column, std::int32_t row);

// The table's selection handler: a refused cell resets the display; an accepted one enables
// Print, calculates and shows the result. A failed calculation throws its Error with the
// captions and the hint left as they were.
void StringGrid1SelectCell(const SelectionContext& context, std::int32_t column, std::int32_t row);

}  // namespace ferrolin

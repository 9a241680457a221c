#include "case_results.h"

#include <exception>

#include "properties/design/row_choice.h"
#include "properties/numbers/text_to_number.h"

namespace ferrolin {

std::optional<std::string_view> WhyNoPipeOfCell(const CellSource& table, std::int32_t column,
                                                std::int32_t row, char decimalSeparator) {
    try {
        const float wall =
            checked::ToSingle(TextToNumber(table.Cell(column, row), decimalSeparator));
        const float outside = checked::ToSingle(
            TextToNumber(table.Cell(kOutsideDiameterColumn, row), decimalSeparator));
        return WhyNoDesignResult(outside, wall);
    } catch (const std::exception&) {
        return std::nullopt;  // a text that does not convert says so itself
    }
}

}  // namespace ferrolin

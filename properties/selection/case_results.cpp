#include "case_results.h"


#include "errors/error.h"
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
    } catch (const Error&) {
        // A text that does not convert: the section's own fault says which, in place of
        // the rule's words.
        return std::nullopt;
    }
}

}  // namespace ferrolin

#include "quantity_texts.h"

#include "properties/numbers/number_formats.h"

namespace ferrolin {

std::string_view QuantityName(Quantity quantity) { return RowOf(quantity).name; }

std::string_view UnitOf(Quantity quantity, Units units) {
    return units == Units::Si ? RowOf(quantity).siUnit : RowOf(quantity).usUnit;
}

std::string TableHeading(Quantity quantity, Units units) {
    return std::string(RowOf(quantity).heading) + " (" + std::string(UnitOf(quantity, units)) + ")";
}

QuantityValue ValueOf(Quantity quantity, Units units, const CalculationResults& results) {
    const QuantityRow& row = RowOf(quantity);
    return (units == Units::Si ? row.si : row.us)(results);
}

void AppendQuantityText(std::string& out, Quantity quantity, Units units,
                        const QuantityValue& value, char decimalSeparator) {
    switch (value.kind) {
        case QuantityValue::Kind::Absent:
            return;
        case QuantityValue::Kind::Word:
            out += value.word;
            return;
        case QuantityValue::Kind::Number:
            break;
    }
    const QuantityRow& row = RowOf(quantity);
    switch (units == Units::Si ? row.siFormat : row.usFormat) {
        case QuantityFormat::Length:
            AppendLengthFormat(out, value.number, decimalSeparator);
            break;
        case QuantityFormat::FineLength:
            AppendFineLengthFormat(out, value.number, decimalSeparator);
            break;
        case QuantityFormat::Scientific:
            AppendScientificFormat(out, value.number, decimalSeparator);
            break;
    }
}

std::string QuantityText(Quantity quantity, Units units, const CalculationResults& results,
                         char decimalSeparator) {
    std::string text;
    AppendQuantityText(text, quantity, units, ValueOf(quantity, units, results), decimalSeparator);
    return text;
}

std::string TableColumnList() {
    std::string list;
    for (const Quantity quantity : kTableQuantities) {
        const QuantityRow& row = RowOf(quantity);
        if (!list.empty()) {
            list += ", ";
        }
        list += row.heading;
        if (!row.note.empty()) {
            list += " (" + std::string(row.note) + ")";
        }
    }
    return list;
}

}  // namespace ferrolin

/*
 * Turns a quantity into the texts shown for it: its name, unit, heading and value, and the help's
 * lists of columns. The texts come from the quantity's row, found with RowOf, and no state is kept
 * between calls. A pressure's unit depends on the calculation, so the design and gas results
 * travel as pointers through UnitOf, TableHeading and AppendQuantityText. QuantityText takes a
 * value with ValueOf and hands it to AppendQuantityText; both need the same units, since one picks
 * the number by them and the other its format.
 */
#include "quantity_texts.h"

#include "properties/numbers/number_formats.h"

namespace ferrolin {

std::string_view QuantityName(Quantity quantity) { return RowOf(quantity).name; }

namespace {

// An absolute pressure's unit as a heading says it.
std::string_view AbsoluteUnitText(DesignUnit unit) {
    switch (unit) {
        case DesignUnit::AbsoluteMPa:
            return "MPa abs";
        case DesignUnit::AbsoluteKilopascal:
            return "kPa abs";
        case DesignUnit::AbsolutePsi:
            return "psi abs";
        // Any unit not named above reads as bar, DesignUnit::None included.
        default:
            return "bar abs";
    }
}

// A pressure in its unit: three decimals in MPa, absolute or not, where a pressure's figures
// are small; the length format in bar, kPa and psi.
void AppendPressureFormat(std::string& out, Extended value, DesignUnit unit,
                          char decimalSeparator) {
    if (unit == DesignUnit::MPa || unit == DesignUnit::AbsoluteMPa) {
        AppendFineLengthFormat(out, value, decimalSeparator);
    } else {
        AppendLengthFormat(out, value, decimalSeparator);
    }
}

}  // namespace

std::string_view UnitOf(Quantity quantity, Units units, const DesignResults* design,
                        const GasResults* gas) {
    const QuantityRow& row = RowOf(quantity);
    // The SI format alone marks a pressure row, whichever units are asked for. An absolute
    // pressure's unit is the gas results' in both systems; without those results the unit is
    // empty.
    if (row.siFormat == QuantityFormat::AbsolutePressure) {
        return gas == nullptr ? std::string_view() : AbsoluteUnitText(gas->pressureUnit);
    }
    if (row.siFormat == QuantityFormat::Pressure) {
        if (design == nullptr) {
            return {};
        }
        return UnitText(units == Units::Si ? design->siPressureUnit : design->usPressureUnit);
    }
    return units == Units::Si ? row.siUnit : row.usUnit;
}

std::string TableHeading(Quantity quantity, Units units, const DesignResults* design,
                         const GasResults* gas) {
    const std::string_view unit = UnitOf(quantity, units, design, gas);
    std::string heading(RowOf(quantity).heading);
    // A quantity without a unit, such as Reaches, keeps its bare heading, and so does a pressure
    // whose results are null.
    if (!unit.empty()) {
        heading += " (" + std::string(unit) + ")";
    }
    return heading;
}

QuantityValue ValueOf(Quantity quantity, Units units, const CalculationResults& results) {
    const QuantityRow& row = RowOf(quantity);
    // The row holds one function for each system of units; the right one is picked first, then
    // called on the results.
    return (units == Units::Si ? row.si : row.us)(results);
}

void AppendQuantityText(std::string& out, Quantity quantity, Units units,
                        const QuantityValue& value, char decimalSeparator,
                        const DesignResults* design, const GasResults* gas) {
    // Only a number goes on to the formats below; an absent value leaves `out` as it was.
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
    // Unlike in UnitOf, the format follows the units asked for: a wall is a Length in mm but a
    // FineLength in inches.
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
        case QuantityFormat::Whole:
            AppendDecimalsFormat(out, value.number, 0, decimalSeparator);
            break;
        case QuantityFormat::FiveDecimals:
            AppendDecimalsFormat(out, value.number, 5, decimalSeparator);
            break;
        case QuantityFormat::FourDecimals:
            AppendDecimalsFormat(out, value.number, 4, decimalSeparator);
            break;
        case QuantityFormat::AbsolutePressure:
            // Without results the unit is None, which AppendPressureFormat writes in the length
            // format.
            AppendPressureFormat(out, value.number,
                                 gas != nullptr ? gas->pressureUnit : DesignUnit::None,
                                 decimalSeparator);
            break;
        case QuantityFormat::Pressure:
            AppendPressureFormat(out, value.number,
                                 design == nullptr    ? DesignUnit::None
                                 : units == Units::Si ? design->siPressureUnit
                                                      : design->usPressureUnit,
                                 decimalSeparator);
            break;
    }
}

std::string QuantityText(Quantity quantity, Units units, const CalculationResults& results,
                         char decimalSeparator) {
    std::string text;
    AppendQuantityText(text, quantity, units, ValueOf(quantity, units, results), decimalSeparator,
                       results.design, results.gas);
    return text;
}

std::string TableColumnList() {
    std::string list;
    // With an empty CaseGroups, Shown leaves out the rows of each case that it does not show.
    for (const Quantity quantity : Shown(kTableQuantities, {})) {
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

std::string ColumnList(QuantityGroup group) {
    const QuantityList design = OfGroup(kTableQuantities, group);
    std::string list;
    for (std::size_t i = 0; i < design.size(); ++i) {
        // The first heading takes no separator, even when it is also the last. The span group's
        // four give "Load, Span by stress, Span by sag and Span".
        list += i == 0 ? "" : i + 1 == design.size() ? " and " : ", ";
        list += RowOf(design[i]).heading;
    }
    return list;
}

}  // namespace ferrolin

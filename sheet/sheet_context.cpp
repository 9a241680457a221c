/*
 * Turns results and raw numbers into the sheet's texts and lays them out as lines. Result,
 * SiResult and PipeResult quote rows that are already formatted, so the sheet repeats their
 * figures exactly; the other SheetContext methods format a number themselves with the context's
 * separator. The free functions below take such texts, build one line in fixed columns and pass it
 * to SheetWriter::Wrapped, with an indent that lines up what runs over.
 */
#include <algorithm>
#include <exception>

#include "properties/numbers/number_formats.h"
#include "sheet_parts.h"

// What every part of the sheet writes with: the results in the sheet's units, the numbers
// of a step, and the lines of an input, a step and a summary.
namespace ferrolin {
namespace {

// The first row of that name, or null. The pointer leads into the vector and holds only while the
// vector is unchanged.
const SheetRow* RowNamed(const std::vector<SheetRow>& rows, std::string_view name) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const SheetRow& row) { return row.quantity == name; });
    return found != rows.end() ? &*found : nullptr;
}

// Without a unit no blank is added, so the text does not end in one.
std::string WithUnit(const std::string& value, std::string_view unit) {
    return unit.empty() ? value : value + " " + std::string(unit);
}

}  // namespace

std::string_view VerdictWord(Verdict verdict) {
    switch (verdict) {
        case Verdict::Pass:
            return "PASS";
        case Verdict::Fail:
            return "FAIL";
        case Verdict::Beyond:
            return "BEYOND THE FORMULA";
        case Verdict::NotChecked:
            return "NOT CHECKED";
        case Verdict::None:
            break;
    }
    // None ends here with an empty text, as would a new verdict that has no case above.
    return {};
}

std::string SheetContext::Result(std::string_view name) const {
    // The name must equal the row's quantity exactly; an unknown one gives an empty text and no
    // error, so a renamed row has to be renamed at its callers too.
    const SheetRow* row = RowNamed(rows, name);
    if (row == nullptr) {
        return {};
    }
    return units == Units::Us ? WithUnit(row->us, row->usUnit) : WithUnit(row->si, row->siUnit);
}

std::string SheetContext::PipeResult(std::string_view name) const {
    const SheetRow* row = RowNamed(pipeRows, name);
    if (row == nullptr) {
        return {};
    }
    // Decided by pipeUnits and not by units, since the section's rows may exist in SI alone.
    return pipeUnits == Units::Us ? WithUnit(row->us, row->usUnit) : WithUnit(row->si, row->siUnit);
}

std::string SheetContext::Megapascals(float newtonsPerSquareMillimetre) const {
    // Left at its defaults, so the units chosen for the case do not reach the steps, which stay in
    // MPa.
    const DesignResults shown;  // MPa
    std::string text;
    AppendQuantityText(text, Quantity::Mawp, Units::Si,
                       QuantityValue::Of(newtonsPerSquareMillimetre), separator, &shown);
    return text;
}

std::string SheetContext::SiResult(std::string_view name) const {
    const SheetRow* row = RowNamed(rows, name);
    return row != nullptr ? WithUnit(row->si, row->siUnit) : std::string();
}

std::string SheetContext::Input(float value) const { return ShortestFixedSingle(value, separator); }

std::string SheetContext::Length(CheckedNumber value) const {
    return LengthFormat(value.Value(), separator);
}

std::string SheetContext::Ratio(CheckedNumber value, int decimals) const {
    return DecimalsFormat(value.Value(), decimals, separator);
}

std::string SheetContext::Scientific(CheckedNumber value) const {
    return ScientificFormat(value.Value(), separator);
}

std::string SheetContext::Pressure(float newtonsPerSquareMillimetre) const {
    DesignResults shown;
    // Here the case's own choice of pressure units does count: both are handed on for the format,
    // and the one that applies also drives the conversion and the unit written at the end.
    shown.siPressureUnit = cases.set.units.siPressure;
    shown.usPressureUnit = cases.set.units.usPressure;
    const DesignUnit unit = units == Units::Us ? shown.usPressureUnit : shown.siPressureUnit;
    std::string text;
    // Conversion and formatting are both inside the try; on a throw the partly built text is
    // dropped and a fresh one returned.
    try {
        AppendQuantityText(text, Quantity::Mawp, units,
                           QuantityValue::Of(PressureIn(newtonsPerSquareMillimetre, unit)),
                           separator, &shown);
    } catch (const std::exception&) {
        // A pressure its unit cannot hold (beyond a single) is shown as it is stored.
        return Input(newtonsPerSquareMillimetre) + " MPa";
    }
    return text + " " + std::string(UnitText(unit));
}

std::string SheetContext::Figure(Quantity quantity, float si, float us) const {
    std::string text;
    // Nothing is converted here: the caller passes the value in both systems and one is picked.
    const float value = units == Units::Us ? us : si;
    AppendQuantityText(text, quantity, units, QuantityValue::Of(value), separator);
    return WithUnit(text, UnitOf(quantity, units));
}

void InputLine(SheetWriter& out, std::string_view symbol, std::string_view description,
               std::string_view value, std::string_view unit, std::string_view source) {
    // The columns add up to the indent of 62 used below: 2 + 5 + 1 + 34 + 1 = 43, then 18 for the
    // value and unit and 1 blank. A change to one width must change that indent, or continued
    // sources no longer line up.
    std::string line = "  " + PadTo(symbol, 5) + " " + PadTo(description, 34) + " ";
    line +=
        PadTo(unit.empty() ? std::string(value) : std::string(value) + " " + std::string(unit), 18);
    line += " ";
    const std::string from = Utf8Text(source);
    // An option's text is one word a reader copies: where it does not fit beside the value,
    // it stands whole on a line of its own, ending at the sheet's edge.
    const std::size_t room = kSheetWidth - ShownWidth(line);
    const std::size_t width = ShownWidth(from);
    // A source with blanks in it can be broken at them, so it takes the ordinary way below. The
    // limit of 6 less than the sheet's width keeps at least 6 blanks before the text on its own
    // line.
    if (width > room && width <= kSheetWidth - 6 && from.find(' ') == std::string::npos) {
        out.Wrapped(line.substr(0, line.find_last_not_of(' ') + 1), 62);
        out.Wrapped(std::string(kSheetWidth - width, ' ') + from, 62);
        return;
    }
    out.Wrapped(line + from, 62);
}

void StepLine(SheetWriter& out, std::string_view formula, std::string_view numbers,
              std::string_view result, std::string_view name) {
    // With all parts given, a line reads "k = 1 − u/100 = 1 − 12.5/100 = 0.8750  (name)"; empty
    // numbers or an empty name drop out together with their signs.
    std::string line = "  " + std::string(formula);
    if (!numbers.empty()) {
        line += " = " + std::string(numbers);
    }
    line += " = " + std::string(result);
    if (!name.empty()) {
        line += "  (" + std::string(name) + ")";
    }
    out.Wrapped(line, 6);
}

void FrictionStep(SheetWriter& out, const SheetContext& sheet, FrictionFormula formula,
                  FlowRegime regime) {
    const std::string Re = sheet.SiResult("Reynolds");
    const std::string f = sheet.SiResult("Friction factor");
    // The regime passed in decides, not the Reynolds text. At Re 1600 the laminar step reads
    // 64/1600, which is 0.04.
    if (regime == FlowRegime::Laminar && formula != FrictionFormula::Churchill) {
        StepLine(out, "f = 64/Re", "64/" + Re, f, "Friction factor");
    } else {
        StepLine(out, "f", std::string(RowOf(formula).name) + " at Re " + Re, f, "Friction factor");
    }
}

void SummaryLine(SheetWriter& out, std::string_view check, std::string_view figures,
                 Verdict verdict) {
    // Two blanks and a name padded to 10 put the figures in column 12, hence the indent of 12
    // below.
    std::string line = "  " + PadTo(check, 10) + std::string(figures);
    if (verdict != Verdict::None) {
        line += (figures.empty() ? "" : ": ") + std::string(VerdictWord(verdict));
    }
    out.Wrapped(line, 12);
}

Verdict FaultSummary(SheetWriter& out, std::string_view check, const CheckFault& why) {
    // The verdict written and the one returned are the same, so a summary can return this call
    // directly.
    SummaryLine(out, check, "no result: " + why.message, Verdict::NotChecked);
    return Verdict::NotChecked;
}

}  // namespace ferrolin

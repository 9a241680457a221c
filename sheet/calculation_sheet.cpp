#include "calculation_sheet.h"

#include <algorithm>
#include <exception>

#include "program_title.h"
#include "properties/numbers/number_formats.h"
#include "properties/section/chart_quantities.h"
#include "properties/selection/case_results.h"
#include "sheet_parts.h"

// The sheet's frame: the title block, the summary, where it came from, the pipe, the checks
// in turn, the assumptions.
namespace ferrolin {
namespace {

constexpr std::string_view kRounding =
    "Intermediate values are rounded for display; each is carried to the next step in "
    "extended precision. The results are the stored values the design window shows.";

const SheetRow* RowNamed(const std::vector<SheetRow>& rows, std::string_view name) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const SheetRow& row) { return row.quantity == name; });
    return found != rows.end() ? &*found : nullptr;
}

std::string WithUnit(const std::string& value, std::string_view unit) {
    return unit.empty() ? value : value + " " + std::string(unit);
}

std::string TitleLine(const TitleBlock& title, std::string_view field, SheetField which) {
    return std::string(field) + ": " + TypedText(title.Text(which));
}

void WriteTitleBlock(SheetWriter& out, CalculationSheet& sheet, const TitleBlock& title,
                     std::string_view today) {
    std::string date = TypedText(title.Text(SheetField::Date));
    if (date.empty()) {
        date = today;
    }
    const std::size_t first = sheet.lines.size();
    out.Wrapped("Calculation sheet. " + TitleLine(title, "Project", SheetField::Project) + "; " +
                TitleLine(title, "Line", SheetField::Line) + "; " +
                TitleLine(title, "Revision", SheetField::Revision));
    sheet.heading = sheet.lines[first];
    out.Wrapped(TitleLine(title, "Prepared by", SheetField::PreparedBy) + "; " +
                TitleLine(title, "Checked by", SheetField::CheckedBy) + "; Date: " + date);
}

void WriteTraceability(SheetWriter& out, const SheetContext& sheet) {
    const SheetSubject& subject = sheet.subject;
    out.Heading("MADE FROM");
    out.Pair("Program", std::string("Ferrolin ") + kProgramVersion);
    const std::string digest =
        subject.dataChanged          ? std::string("the data file has changed since it was read")
        : subject.dataDigest.empty() ? std::string("could not be read")
                                     : "SHA-256 " + std::string(subject.dataDigest.substr(0, 16));
    out.Pair("Data file", std::string(subject.dataFileName) + ", " + digest);
    out.Pair("Material", std::string(subject.materialName) + ", density " +
                             DensityFormat(subject.section.Density, sheet.separator) +
                             " kg/mm3 from " + std::string(subject.settingsFileName));
}

void WritePipe(SheetWriter& out, const SheetContext& sheet) {
    const SectionProperties& p = sheet.subject.section;
    out.Heading("PIPE");
    out.Pair("Size", Utf8Text(p.SizeText));
    out.Pair("Class", Utf8Text(p.ClassText));
    out.Pair("NB", Utf8Text(p.BoreText));
    for (const char* name : {"OD", "Wall", "ID", "Mass", "Z", "I"}) {
        out.Pair(name, sheet.PipeResult(name));
    }
}

void WriteAssumptions(SheetWriter& out, const SheetContext& sheet) {
    out.Heading("ASSUMPTIONS");
    std::vector<std::string> items;
    if (const DesignCase* design = sheet.cases.design) {
        items.push_back("The mill under-tolerance of " + sheet.Input(design->tolerance) +
                        " % is taken off the nominal wall, and the allowance of " +
                        sheet.Input(design->allowance) + " mm is added to the required wall.");
    }
    items.emplace_back(
        "Straight pipe only: bends, branches, reducers and external pressure are not checked.");
    if (sheet.cases.load != nullptr || sheet.cases.flow != nullptr) {
        items.emplace_back(
            "The contents' density is the one given for the case, for the load on the supports "
            "and for the flow alike.");
    }
    items.emplace_back(
        "The stresses and the factors are the user's, from the code book; Ferrolin holds no "
        "table of them.");
    for (std::size_t i = 0; i < items.size(); ++i) {
        out.Wrapped("  " + std::to_string(i + 1) + ". " + items[i], 5);
    }
}

Verdict Overall(const std::vector<Verdict>& verdicts) {
    for (const Verdict worst : {Verdict::Fail, Verdict::Beyond, Verdict::NotChecked}) {
        if (std::find(verdicts.begin(), verdicts.end(), worst) != verdicts.end()) {
            return worst;
        }
    }
    return std::find(verdicts.begin(), verdicts.end(), Verdict::Pass) != verdicts.end()
               ? Verdict::Pass
               : Verdict::None;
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
    return {};
}

std::string SheetContext::Result(std::string_view name) const {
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
    return pipeUnits == Units::Us ? WithUnit(row->us, row->usUnit) : WithUnit(row->si, row->siUnit);
}

std::string SheetContext::Megapascals(float newtonsPerSquareMillimetre) const {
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

std::string SheetContext::Input(float value) const { return ShortestSingle(value, separator); }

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
    shown.siPressureUnit = cases.siPressureUnit;
    shown.usPressureUnit = cases.usPressureUnit;
    const DesignUnit unit = units == Units::Us ? shown.usPressureUnit : shown.siPressureUnit;
    std::string text;
    try {
        AppendQuantityText(text, Quantity::Mawp, units,
                           QuantityValue::Of(PressureIn(newtonsPerSquareMillimetre, unit)),
                           separator, &shown);
    } catch (const std::exception&) {
        return Input(newtonsPerSquareMillimetre) + " MPa";
    }
    return text + " " + std::string(UnitText(unit));
}

std::string SheetContext::Figure(Quantity quantity, float si, float us) const {
    std::string text;
    const float value = units == Units::Us ? us : si;
    AppendQuantityText(text, quantity, units, QuantityValue::Of(value), separator);
    return WithUnit(text, UnitOf(quantity, units));
}

void InputLine(SheetWriter& out, std::string_view symbol, std::string_view description,
               std::string_view value, std::string_view unit, std::string_view source) {
    std::string line = "  " + PadTo(symbol, 5) + " " + PadTo(description, 34) + " ";
    line +=
        PadTo(unit.empty() ? std::string(value) : std::string(value) + " " + std::string(unit), 18);
    line += " ";
    line += Utf8Text(source);
    out.Wrapped(line, 62);
}

void StepLine(SheetWriter& out, std::string_view formula, std::string_view numbers,
              std::string_view result, std::string_view name) {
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

void SummaryLine(SheetWriter& out, std::string_view check, std::string_view figures,
                 Verdict verdict) {
    std::string line = "  " + PadTo(check, 10) + std::string(figures);
    if (verdict != Verdict::None) {
        line += (figures.empty() ? "" : ": ") + std::string(VerdictWord(verdict));
    }
    out.Wrapped(line, 12);
}

Verdict FaultSummary(SheetWriter& out, std::string_view check, const CheckFault& why) {
    SummaryLine(out, check, "no result: " + why.message, Verdict::NotChecked);
    return Verdict::NotChecked;
}

std::string CalculationSheet::Text() const {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

CalculationSheet MakeCalculationSheet(const SheetSubject& subject, const SheetCases& cases,
                                      const TitleBlock& title, std::string_view today, Units units,
                                      char decimalSeparator) {
    const SectionProperties& p = subject.section;
    SheetContext sheet{subject, cases, units, decimalSeparator, {}, {}, {}, {}, {}, Units::Si};
    // The calculation's own results, as the design window shows them.
    sheet.design = cases.results.design;
    sheet.span = cases.results.span;
    sheet.flow = cases.results.flow;
    sheet.rows = DesignSheetRows(p, sheet.design ? &*sheet.design : nullptr,
                                 sheet.span ? &*sheet.span : nullptr,
                                 sheet.flow ? &*sheet.flow : nullptr, decimalSeparator);

    // The section's numbers as the property sheet shows them.
    std::optional<ChartQuantities> chart;
    try {
        chart = CalculateChartQuantities(p, subject.waterDensity);
    } catch (const std::exception&) {
        // no US values: the SI ones are shown
    }
    sheet.pipeUnits = chart ? units : Units::Si;
    sheet.pipeRows = SheetRows(p, chart.value_or(ChartQuantities{}), decimalSeparator);

    CalculationSheet result;
    const std::string pipe = Utf8Text(SheetTitle(p, subject.materialName));
    result.lineText = TypedText(title.Text(SheetField::Line));
    result.pipeText = Utf8Text(p.SizeText + " " + p.ClassText);
    result.materialName = std::string(subject.materialName);
    result.documentName = "Calculation sheet, " + pipe;
    SheetWriter out(result.lines);
    WriteTitleBlock(out, result, title, today);

    out.Heading("SUMMARY: " + pipe);
    std::vector<Verdict> verdicts;
    if (sheet.design) {
        verdicts.push_back(PressureSummary(out, sheet));
    }
    if (sheet.span) {
        verdicts.push_back(SpanSummary(out, sheet));
    }
    if (sheet.flow) {
        verdicts.push_back(FlowSummary(out, sheet));
    }
    const Verdict overall = Overall(verdicts);
    SummaryLine(out, "Overall",
                overall == Verdict::None ? "no limit is given to judge the pipe against" : "",
                overall);

    WriteTraceability(out, sheet);
    WritePipe(out, sheet);
    if (sheet.design) {
        PressureDetail(out, sheet);
        HydrotestDetail(out, sheet);
    }
    if (sheet.span) {
        SpanDetail(out, sheet);
    }
    if (sheet.flow) {
        FlowDetail(out, sheet);
    }
    WriteAssumptions(out, sheet);
    out.Blank();
    out.Wrapped("  " + std::string(kRounding), 2);
    return result;
}

}  // namespace ferrolin

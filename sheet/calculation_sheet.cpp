/*
 * Builds a calculation sheet as one list of text lines. MakeCalculationSheet first gathers the
 * subject, the cases and the formatted result rows in a SheetContext, then hands that context and
 * one SheetWriter to each section writer in turn, so the order of the calls is the order on the
 * page. The check sets come from kSheetParts, which is walked twice: once for the summary lines,
 * whose verdicts are reduced to an overall one, and once for the detail. The checks' results are
 * taken as given and only written out here.
 */
#include "calculation_sheet.h"

#include <algorithm>

#include "errors/error.h"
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

std::string TitleLine(const TitleBlock& title, std::string_view field, SheetField which) {
    return std::string(field) + ": " + TypedText(title.Text(which));
}

void WriteTitleBlock(SheetWriter& out, CalculationSheet& sheet, const TitleBlock& title,
                     std::string_view today) {
    std::string date = TypedText(title.Text(SheetField::Date));
    if (date.empty()) {
        date = today;
    }
    // The writer appends to this same sheet.lines, so the size taken before the call is the index
    // of the first line it adds. The heading is that one line: if the text wraps, its continuation
    // lines are not part of it.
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
    // The order of the cases matters: a data file that changed after it was read is reported as
    // such even when a digest is held, since that digest would no longer describe the file.
    // Otherwise the first 16 hexadecimal characters are shown, which is 64 of the 256 bits.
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
    // These figures come from the context's pipe rows, so pipeRows and pipeUnits must be set
    // before this runs. The names are the lookup keys as well as the printed labels.
    for (const char* name : {"OD", "Wall", "ID", "Mass", "Z", "I"}) {
        out.Pair(name, sheet.PipeResult(name));
    }
}

void WriteAssumptions(SheetWriter& out, const SheetContext& sheet) {
    out.Heading("ASSUMPTIONS");
    std::vector<std::string> items;
    // Of gives a null pointer for a check that is not set, so the sentence about tolerance and
    // allowance appears only with a pressure case to take the figures from.
    if (const auto* design = sheet.cases.set.Of<CheckKind::Pressure>()) {
        items.push_back("The mill under-tolerance of " + sheet.Input(design->tolerance) +
                        " % is taken off the nominal wall, and the allowance of " +
                        sheet.Input(design->allowance) + " mm is added to the required wall.");
    }
    items.emplace_back(
        "Straight pipe only: bends, branches, reducers and external pressure are not checked.");
    if (sheet.cases.set.Of<CheckKind::Span>() != nullptr ||
        sheet.cases.set.Of<CheckKind::Flow>() != nullptr) {
        items.emplace_back(
            "The contents' density is the one given for the case, for the load on the supports "
            "and for the flow alike.");
    }
    items.emplace_back(
        "The stresses and the factors are the user's, from the code book; Ferrolin holds no "
        "table of them.");
    if (sheet.cases.set.Of<CheckKind::Gas>() != nullptr) {
        items.emplace_back(
            "The gas flows isothermally, an ideal gas with the given compressibility factor Z, "
            "with no change of elevation and one friction factor along the line; every "
            "pressure is absolute.");
        items.emplace_back(
            "Standard volumes are at 101.325 kPa (14.696 psia): Nm3 at 0 °C, Sm3 at 15 °C, scf "
            "at 60 °F.");
        if (sheet.cases.set.Of<CheckKind::Gas>()->erosionalC) {
            items.emplace_back(
                "API RP 14E's erosional velocity is a conservative limit for a dry gas.");
        }
    }
    // Numbers are given after the list is complete, so they run without gaps whichever items were
    // left out. With no pressure, span, flow or gas case, the straight-pipe item is 1 and the one
    // on stresses and factors is 2.
    for (std::size_t i = 0; i < items.size(); ++i) {
        out.Wrapped("  " + std::to_string(i + 1) + ". " + items[i], 5);
    }
}

Verdict Overall(const std::vector<Verdict>& verdicts) {
    // The list runs from the gravest verdict down and the first one present decides. Pass, Beyond
    // and None together give Beyond; Pass and None give Pass, since a set without a limit does not
    // spoil one that passed; an empty list gives None.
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
    // The two empty lists and Units::Si are placeholders for rows, pipeRows and pipeUnits, which
    // are set below. That has to be done before any part or section writer is given the context.
    SheetContext sheet{subject, cases, units, decimalSeparator, {}, {}, Units::Si};
    sheet.rows = DesignSheetRows(p, cases.results, decimalSeparator);

    // The section's numbers as the property sheet shows them.
    std::optional<ChartQuantities> chart;
    try {
        chart = CalculateChartQuantities(p, subject.waterDensity);
    } catch (const Error&) {
        // A fault of the chart's conversions leaves no US values: the section is shown in
        // SI, as the property sheet shows it, and its unit names say so.
    }
    sheet.pipeUnits = chart ? units : Units::Si;
    // Without a chart a default ChartQuantities stands in, so the rows can still be built;
    // pipeUnits is already SI in that case.
    sheet.pipeRows = SheetRows(p, chart.value_or(ChartQuantities{}), decimalSeparator);

    CalculationSheet result;
    const std::string pipe = Utf8Text(SheetTitle(p, subject.materialName));
    result.lineText = TypedText(title.Text(SheetField::Line));
    result.pipeText = Utf8Text(p.SizeText + " " + p.ClassText);
    result.materialName = std::string(subject.materialName);
    result.documentName = "Calculation sheet, " + pipe;
    // The writer is bound to result.lines, so result must stay in place while out is in use.
    // WriteTitleBlock depends on both meaning the same list.
    SheetWriter out(result.lines);
    WriteTitleBlock(out, result, title, today);

    out.Heading("SUMMARY: " + pipe);
    std::vector<Verdict> verdicts;
    for (const SheetPart& part : kSheetParts) {
        // Only sets that ran are called, here and in the detail loop below. The parts rely on it:
        // they dereference their results and their case without a null test.
        if (sheet.cases.results.Ran(part.check)) {
            verdicts.push_back(part.summary(out, sheet));
        }
    }
    const Verdict overall = Overall(verdicts);
    SummaryLine(out, "Overall",
                overall == Verdict::None ? "no limit is given to judge the pipe against" : "",
                overall);

    WriteTraceability(out, sheet);
    WritePipe(out, sheet);
    for (const SheetPart& part : kSheetParts) {
        if (sheet.cases.results.Ran(part.check)) {
            part.detail(out, sheet);
        }
    }
    WriteAssumptions(out, sheet);
    out.Blank();
    out.Wrapped("  " + std::string(kRounding), 2);
    return result;
}

}  // namespace ferrolin

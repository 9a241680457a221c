// What the parts of a calculation sheet share: the checks' results as the design window
// shows them, the number texts of the steps, and the verdicts the summary gathers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation_sheet.h"
#include "properties/design/flow_case.h"
#include "properties/design/flow_check.h"
#include "properties/numbers/checked_number.h"
#include "properties/selection/check_table.h"
#include "properties/selection/property_sheet.h"
#include "sheet_writer.h"

namespace ferrolin {

enum class Verdict { None, Pass, Fail, Beyond, NotChecked };

// "PASS", "FAIL", "BEYOND THE FORMULA", "NOT CHECKED"; empty for none.
std::string_view VerdictWord(Verdict verdict);

struct SheetContext {
    const SheetSubject& subject;
    const SheetCases& cases;
    Units units;
    char separator;
    // The design window's rows of the checks, the hydrostatic test pressure among them.
    std::vector<SheetRow> rows;
    // The section's rows, as the property sheet shows them (SI alone where the US values
    // do not compute).
    std::vector<SheetRow> pipeRows;
    Units pipeUnits = Units::Si;

    std::string PipeResult(std::string_view name) const;
    // A pressure in N/mm2 as a number of MPa, in the MAWP's format: the unit the steps are
    // worked in.
    std::string Megapascals(float newtonsPerSquareMillimetre) const;

    // The window's text of the row `name` in the sheet's units, and its unit: "3.44 mm".
    std::string Result(std::string_view name) const;
    // The same in SI, as the steps are worked.
    std::string SiResult(std::string_view name) const;

    // The step texts: a stored input as its shortest text, a length or an intermediate in
    // the length format, a ratio with `decimals` decimals.
    std::string Input(float value) const;
    std::string Length(CheckedNumber value) const;
    std::string Ratio(CheckedNumber value, int decimals = 4) const;
    std::string Scientific(CheckedNumber value) const;
    // A pressure of the case in the sheet's units, in the MAWP's format with its unit.
    std::string Pressure(float newtonsPerSquareMillimetre) const;
    // A value of `quantity` in the sheet's units, in its format, with its unit.
    std::string Figure(Quantity quantity, float si, float us) const;
};

// Where `input` came from, as `source` says; nothing where no source is given.
inline std::string SourceOf(const InputSources& source, CaseInput input) {
    return source ? source(input) : std::string();
}

// One line of a check's inputs: symbol, description, value and unit, and where it came from.
void InputLine(SheetWriter& out, std::string_view symbol, std::string_view description,
               std::string_view value, std::string_view unit, std::string_view source);
// A step: "<formula> = <numbers> = <result>", with what the window calls the result.
void StepLine(SheetWriter& out, std::string_view formula, std::string_view numbers,
              std::string_view result, std::string_view name = {});

// The friction factor's step, naming the factor used: 64/Re below Re 2000 where `formula`
// gives way to it (every formula but Churchill's), else the formula at the flow's Re.
void FrictionStep(SheetWriter& out, const SheetContext& sheet, FrictionFormula formula,
                  FlowRegime regime);

// Each check's summary line and its detail (the pressure's with its hydrostatic test).
Verdict PressureSummary(SheetWriter& out, const SheetContext& sheet);
void PressureDetail(SheetWriter& out, const SheetContext& sheet);
Verdict SpanSummary(SheetWriter& out, const SheetContext& sheet);
void SpanDetail(SheetWriter& out, const SheetContext& sheet);
Verdict FlowSummary(SheetWriter& out, const SheetContext& sheet);
void FlowDetail(SheetWriter& out, const SheetContext& sheet);
Verdict GasSummary(SheetWriter& out, const SheetContext& sheet);
void GasDetail(SheetWriter& out, const SheetContext& sheet);

// A check's part of the sheet, a row for each of the check table's, in its order: written
// where the calculation has the check's results.
struct SheetPart {
    CheckKind check;
    Verdict (*summary)(SheetWriter& out, const SheetContext& sheet);
    void (*detail)(SheetWriter& out, const SheetContext& sheet);
};

inline constexpr SheetPart kSheetParts[] = {
    {CheckKind::Pressure, PressureSummary, PressureDetail},
    {CheckKind::Span, SpanSummary, SpanDetail},
    {CheckKind::Flow, FlowSummary, FlowDetail},
    {CheckKind::Gas, GasSummary, GasDetail},
};
static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(kSheetParts); ++i) {
            if (static_cast<std::size_t>(kSheetParts[i].check) != i) {
                return false;
            }
        }
        return std::size(kSheetParts) == kCheckCount;
    }(),
    "a part of the sheet for each check, in the check table's order");

// The summary's line for a check: its name, its figures and its verdict at the end.
void SummaryLine(SheetWriter& out, std::string_view check, std::string_view figures,
                 Verdict verdict);
// A check that has no result says why.
Verdict FaultSummary(SheetWriter& out, std::string_view check, const CheckFault& why);

}  // namespace ferrolin

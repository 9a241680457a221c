// The calculation sheet against the design window's own texts: the worked pressure
// examples as sheets, the hydrotest pressure, the span and flow worked values, the verdicts,
// a check that faults, and the lines' width and encoding.
#include <QtTest/QtTest>
#include <algorithm>
#include <string>
#include <vector>

#include "properties/design/design_entry.h"
#include "properties/design/flow_entry.h"
#include "properties/design/load_entry.h"
#include "properties/selection/case_results.h"
#include "properties/selection/property_sheet.h"
#include "sheet/calculation_sheet.h"
#include "support/bytes.h"
#include "support/worked_example.h"

using namespace ferrolin;

namespace {

// A pipe of outside diameter `od` and wall `wall`, as a click on its cell calculates it.
SectionProperties Pipe(const char* od, const char* wall, const char* size = "6\"",
                       const char* className = "Sch 40") {
    // The smallest table with a cell to calculate. Column 1 holds the size, "150" and the outside
    // diameter above the wall in row 3, and column 0 of that row holds the class name. The call
    // therefore asks for row 3, column 1, and these indices must move with the cells.
    FakeTable table;
    table.Set(0, 1, size).Set(1, 1, "150").Set(2, 1, od).Set(3, 1, wall).Set(3, 0, className);
    SectionProperties p;
    CalculateProperties(table, 3, 1, 0, kShippedDensities, '.', p);
    return p;
}

// The design case of the texts, as the window reads them: "750 psi".
DesignCase Case(DesignCode code, const char* pressure, const char* stress,
                const char* allowance = "0 mm", const char* tolerance = nullptr,
                const char* testStress = nullptr) {
    // The code is chosen before any text is set, so nothing ChooseCode does to the entry can
    // overwrite what the test types.
    DesignEntry entry = DefaultDesignEntry('.');
    ChooseCode(entry, code, '.');
    // Splits at the blank: "750 psi" sets the text "750" and the unit psi, while a bare "0" sets
    // the text and leaves the entry's unit as it was. The unit must be one that UnitNamed knows
    // for this input, since its result is dereferenced at once.
    const auto set = [&](DesignInput input, const char* text) {
        const QList<QByteArray> parts = QByteArray(text).split(' ');
        entry.Text(input) = parts[0].toStdString();
        if (parts.size() > 1) {
            entry.Unit(input) = *UnitNamed(input, parts[1].toStdString());
        }
    };
    set(DesignInput::Pressure, pressure);
    set(code == DesignCode::Barlow ? DesignInput::Smys : DesignInput::Stress, stress);
    set(DesignInput::Allowance, allowance);
    // A null pointer leaves the field at the entry's default, which is not the same as typing "0".
    if (tolerance != nullptr) {
        set(DesignInput::Tolerance, tolerance);
    }
    if (testStress != nullptr) {
        set(DesignInput::TestStress, testStress);
    }
    // A text that cannot be read ends the whole program, not just the row. This helper returns a
    // value, and QVERIFY returns without one, so it works only in void functions.
    const DesignReading reading = ReadDesignEntry(entry, '.');
    if (!reading.design) {
        qFatal("no case");
    }
    return *reading.design;
}

// The sheet and its text, taken once. Tests that need a whole line look in the sheet's lines;
// tests that need a phrase search the text, often through Joined.
struct Made {
    CalculationSheet sheet;
    std::string text;
};

// The sheet of `p` against `cases`, with the results a calculation gives them.
Made Sheet(const SectionProperties& p, SheetCases cases, Units units = Units::Si,
           TitleBlock title = {}) {
    // The hash has 20 digits on purpose: titleWidthAndText expects the sheet to print the first 16
    // of them and then end the line.
    const SheetSubject subject{p, "Carbon steel", "FERROLIN.TXT", "0123456789abcdef0123",
                               "FERROLIN.INI"};
    // The results have to be filled in before the sheet is made from them. `cases` is a copy, so
    // the caller's own stays without results and can be used again with another pipe, as
    // otherCodes does; each call then checks afresh.
    cases.results = CheckCalculation(cases.set, p);
    // The day is passed in as a fixed text, so no expectation depends on when the test runs. The
    // text starts empty because it is taken from the finished sheet on the next line.
    Made made{MakeCalculationSheet(subject, cases, title, "2026-12-17", units, '.'), {}};
    made.text = made.sheet.Text();
    return made;
}

// 50 m3/h of water held to 2 m/s, the other fields those of `entry`.
FlowReading WaterAt50(FlowEntry entry) {
    // Only the numbers are set; the units stay those of `entry`, so an entry with other units
    // would mean another flow.
    entry.Text(FlowInput::FlowRate) = "50";
    entry.Text(FlowInput::MaxVelocity) = "2";
    // The contents come from the untouched default load entry, so two calls can differ only in the
    // flow fields of `entry`.
    const LoadEntry water = DefaultLoadEntry(kDefaultWaterDensity, '.');
    return ReadFlowEntry(entry, ReadContents(water, water, '.'), '.');
}

// Compares whole lines, indentation included. Text added at either end of the line, or a wrap
// within it, makes the check fail, which a search in the text might not notice.
bool HasLine(const CalculationSheet& sheet, const std::string& line) {
    return std::find(sheet.lines.begin(), sheet.lines.end(), line) != sheet.lines.end();
}

// The design window's text of a row of the checks, in `units`, with its unit.
std::string WindowText(const std::vector<SheetRow>& rows, std::string_view name, Units units) {
    // Takes the first row of that name, with value and unit from the same system. A row without a
    // unit gives the bare value, because a trailing blank would spoil the search in the sheet.
    for (const SheetRow& row : rows) {
        if (row.quantity == name) {
            const std::string& value = units == Units::Us ? row.us : row.si;
            const std::string_view unit = units == Units::Us ? row.usUnit : row.siUnit;
            return unit.empty() ? value : value + " " + std::string(unit);
        }
    }
    // A missing row gives a text that no sheet contains, such as "no row MAWP", so the caller's
    // search fails instead of passing on an empty string.
    return "no row " + std::string(name);
}

// The sheet's text with each line break and its indentation as one blank, so that a phrase
// the sheet wrapped is found whole.
std::string Joined(const std::string& text) {
    // "a\n    b" becomes "a b". Only the blanks after a line break are dropped; those inside a
    // line stay, so a search must still spell out the padding, as in "Overall   PASS". An empty
    // line leaves two blanks, one for each break.
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            // Stops on the last blank of the indentation, which the loop's own step then passes.
            // The bound keeps a break at the very end of the text from reading beyond it.
            while (i + 1 < text.size() && text[i + 1] == ' ') {
                ++i;
            }
            joined += ' ';
        } else {
            joined += text[i];
        }
    }
    return joined;
}

}  // namespace

// Each test reads its inputs through the same entries as the window, or fills a case by hand,
// makes a sheet and searches it. pressureExamples and hydrotest also calculate the window's rows
// for the same case, so that sheet and window cannot drift apart unnoticed; the others compare
// with fixed texts. A slot ending in _data supplies the rows for the slot of the same name, which
// runs once per row.
class TestCalculationSheet : public QObject {
    Q_OBJECT

private slots:
    // The worked pressure examples (test_pressure_design.cpp): each number of the summary is the
    // design window's text for the case, in the sheet's units, and the verdict is the window's.
    void pressureExamples_data() {
        // The code and the units travel as int and are cast back in pressureExamples. The other
        // columns hold texts, so that the reading of number and unit is tested too.
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("pressure");
        QTest::addColumn<QByteArray>("stress");
        QTest::addColumn<QByteArray>("allowance");
        QTest::addColumn<QByteArray>("od");
        QTest::addColumn<QByteArray>("wall");
        QTest::addColumn<int>("units");
        QTest::addColumn<QByteArray>("verdict");
        const int b31 = int(DesignCode::B31_3);
        const int us = int(Units::Us);
        const int si = int(Units::Si);
        QTest::newRow("B31.3 6\" Sch 40, psi")
            << b31 << QByteArray("750 psi") << QByteArray("17900 psi") << QByteArray("0.0625 in")
            << QByteArray("168.3") << QByteArray("7.11") << us << QByteArray("PASS");
        // Only the wall differs from the row above. 3.4 mm is 0.134 in, already less than the
        // 0.137 in that the pressure alone needs: 750 × 6.626 / (2 × (17900 + 750 × 0.4)), with
        // the factors that formulaWithNumbers shows. The allowance comes on top of that.
        QTest::newRow("B31.3 6\" Sch 10, psi")
            << b31 << QByteArray("750 psi") << QByteArray("17900 psi") << QByteArray("0.0625 in")
            << QByteArray("168.3") << QByteArray("3.4") << us << QByteArray("FAIL");
        // The pressure needs 3.01 mm, as formulaWithNumbers traces it, and the allowance makes it
        // 6.01 mm, against a wall of 7.11 mm.
        QTest::newRow("B31.3 6\" Sch 40, MPa")
            << b31 << QByteArray("5 MPa") << QByteArray("137.9 MPa") << QByteArray("3 mm")
            << QByteArray("168.3") << QByteArray("7.11") << si << QByteArray("PASS");
        // 60 / 137.9 is 0.435, above the 0.385 up to which the formula holds, so the verdict is
        // neither a pass nor a fail.
        QTest::newRow("B31.3 ½\" XXS, beyond")
            << b31 << QByteArray("60 MPa") << QByteArray("137.9 MPa") << QByteArray("0 mm")
            << QByteArray("21.3") << QByteArray("7.47") << si << QByteArray("BEYOND THE FORMULA");
        // The row in bar: the test then takes bar as the SI pressure unit, for the sheet and for
        // the window's rows alike.
        QTest::newRow("EN 13480-3, bar")
            << int(DesignCode::EN13480) << QByteArray("40 bar") << QByteArray("137.9 MPa")
            << QByteArray("0 mm") << QByteArray("168.3") << QByteArray("7.11") << si
            << QByteArray("PASS");
        // For this code, Case puts the stress text into the Smys field instead of Stress.
        QTest::newRow("Barlow, 12\" Std")
            << int(DesignCode::Barlow) << QByteArray("1000 psi") << QByteArray("52000 psi")
            << QByteArray("0 mm") << QByteArray("323.8") << QByteArray("9.53") << us
            << QByteArray("PASS");
    }

    void pressureExamples() {
        QFETCH(int, code);
        QFETCH(QByteArray, pressure);
        QFETCH(QByteArray, stress);
        QFETCH(QByteArray, allowance);
        QFETCH(QByteArray, od);
        QFETCH(QByteArray, wall);
        QFETCH(int, units);
        QFETCH(QByteArray, verdict);
        // Only Barlow's row types a tolerance, a "0"; the others keep the entry's default.
        const DesignCase design = Case(DesignCode(code), pressure, stress, allowance,
                                       code == int(DesignCode::Barlow) ? "0" : nullptr);
        const SectionProperties p = Pipe(od, wall);
        SheetCases cases;
        cases.set.Set<CheckKind::Pressure>(&design);
        // Rows in psi take MPa here as well. CheckDesignOf is given the same unit below; with
        // different ones the MAWP texts would not match even if the pressures were equal.
        cases.set.units.siPressure = pressure.endsWith("bar") ? DesignUnit::Bar : DesignUnit::MPa;
        const Made made = Sheet(p, cases, Units(units));
        // The design window's rows for the same case and cell.
        DesignResults results = CheckDesignOf(design, p.OutsideDiameter, p.WallThickness,
                                              cases.set.units.siPressure, DesignUnit::Psi);
        // The pressure results are put in by hand as the one check held, so the rows are built
        // without going through the sheet's own CheckCalculation.
        WallChecks checks;
        checks.Held<CheckKind::Pressure>() = results;
        const std::vector<SheetRow> rows = DesignSheetRows(p, checks, '.');
        const std::string summary = Joined(made.text);
        // Where the window shows a dash there is no value to repeat, and the sheet is not held to
        // one. The name is the failure message, since it tells which of the two is missing.
        for (const char* name : {"Required wall", "Utilisation"}) {
            const std::string shown = WindowText(rows, name, Units(units));
            QVERIFY2(shown.starts_with("—") || summary.find(shown) != std::string::npos, name);
        }
        // Beyond the formula the sheet is not held to a MAWP; in every other row it must stand
        // right after its label.
        if (verdict != "BEYOND THE FORMULA") {
            QVERIFY(summary.find("MAWP " + WindowText(rows, "MAWP", Units(units))) !=
                    std::string::npos);
        }
        QVERIFY(summary.find("Overall   " + verdict.toStdString()) != std::string::npos);
        // The steps end in the window's SI texts.
        QVERIFY(summary.find("= " + WindowText(rows, "Min wall", Units::Si) + "  (Min wall)") !=
                std::string::npos);
        // Also for the rows whose summary is in US units: the steps stay in SI, so the text is
        // asked for in Si whatever `units` says.
        QVERIFY(summary.find("= " + WindowText(rows, "Required wall", Units::Si) +
                             "  (Required wall)") != std::string::npos);
    }

    // The thickness as formula, numbers and result, as the engineer checks it by hand.
    void formulaWithNumbers() {
        // By hand: 5 × 168.30 is 841.5, and 2 × (137.9 + 2) is 279.8, which gives 3.0075 and is
        // shown as 3.01 mm. The symbols, the numbers and the result must share one unwrapped line.
        const DesignCase design = Case(DesignCode::B31_3, "5 MPa", "137.9 MPa");
        SheetCases cases;
        cases.set.Set<CheckKind::Pressure>(&design);
        const Made made = Sheet(Pipe("168.3", "7.11"), cases);
        QVERIFY2(HasLine(made.sheet,
                         "  t = P·D / (2·(S·E·W + P·Y)) = 5 × 168.30 / (2 × (137.9 × "
                         "1 × 1 + 5 × 0.4)) = 3.01 mm"),
                 made.text.c_str());
        // 5 / 137.9 is 0.03626, shown with four decimals. The line has to give the limit as well
        // as the ratio, so that the reader sees why the formula applies.
        QVERIFY(HasLine(made.sheet,
                        "  P/(S·E) = 5 / (137.9 × 1) = 0.0363 ≤ 0.385: within the "
                        "formula"));
        // Somebody who recalculates from the printed numbers can be off in the last digit, so the
        // sheet has to say that they are rounded.
        QVERIFY(made.text.find("Intermediate values are rounded for display") != std::string::npos);
    }

    // PT = 1.5 × P × max(1, min(ST/S, 6.5)), as the window's results show it.
    void hydrotest_data() {
        QTest::addColumn<QByteArray>("pressure");
        QTest::addColumn<QByteArray>("stress");
        QTest::addColumn<QByteArray>("testStress");  // empty: S
        QTest::addColumn<int>("units");
        QTest::addColumn<QByteArray>("ratio");
        QTest::addColumn<QByteArray>("shown");
        const int us = int(Units::Us);
        const int si = int(Units::Si);
        // With no test stress the ratio is 1, and 1.5 × 750 is 1125.
        QTest::newRow("ST = S: 1.5 P")
            << QByteArray("750 psi") << QByteArray("17900 psi") << QByteArray() << us
            << QByteArray("1.0000") << QByteArray("1125.00 psi");
        // 140 / 20 is 7, cut to 6.5, and 1.5 × 5 × 6.5 is 48.75. Uncut it would be 52.5.
        QTest::newRow("ST/S of 7 taken as 6.5")
            << QByteArray("5 MPa") << QByteArray("20 MPa") << QByteArray("140 MPa") << si
            << QByteArray("6.5000") << QByteArray("48.750 MPa");
        // Between the two limits the ratio counts as it is: 1.5 × 5 × 2 is 15.
        QTest::newRow("ST/S of 2")
            << QByteArray("5 MPa") << QByteArray("100 MPa") << QByteArray("200 MPa") << si
            << QByteArray("2.0000") << QByteArray("15.000 MPa");
        // 100 / 137.9 is about 0.73, raised to 1, which leaves 1.5 × 5 = 7.5.
        QTest::newRow("ST below S: never below 1.5 P")
            << QByteArray("5 MPa") << QByteArray("137.9 MPa") << QByteArray("100 MPa") << si
            << QByteArray("1.0000") << QByteArray("7.500 MPa");
    }

    void hydrotest() {
        QFETCH(QByteArray, pressure);
        QFETCH(QByteArray, stress);
        QFETCH(QByteArray, testStress);
        QFETCH(int, units);
        QFETCH(QByteArray, ratio);
        QFETCH(QByteArray, shown);
        // An empty column becomes a null pointer, so the field is left alone, as when the user
        // types no test stress.
        const DesignCase design = Case(DesignCode::B31_3, pressure, stress, "0 mm", nullptr,
                                       testStress.isEmpty() ? nullptr : testStress.constData());
        SheetCases cases;
        cases.set.Set<CheckKind::Pressure>(&design);
        const SectionProperties p = Pipe("168.3", "7.11");
        const Made made = Sheet(p, cases, Units(units));
        QVERIFY2(HasLine(made.sheet, "  R = max(1, min(ST/S, 6.5)) = " + ratio.toStdString()),
                 made.text.c_str());
        QVERIFY2(HasLine(made.sheet, "  Hydrotest pressure: " + shown.toStdString()),
                 made.text.c_str());
        // The design window's row says the same.
        DesignResults results = CheckDesignOf(design, p.OutsideDiameter, p.WallThickness,
                                              DesignUnit::MPa, DesignUnit::Psi);
        // The hydrotest is a step of its own after CheckDesignOf, taken from the same design, and
        // must come before its row is asked for.
        AddHydrotest(results, design);
        const SheetRow row = HydrotestRow(results, '.');
        QCOMPARE((units == int(Units::Us) ? row.us : row.si) + " " +
                     std::string(units == int(Units::Us) ? row.usUnit : row.siUnit),
                 shown.toStdString());
        // The warning is expected in every row, whatever the ratio.
        QVERIFY(made.text.find("does not check the pipe's stress at the test pressure") !=
                std::string::npos);
    }

    // The other codes' test pressures are not the program's; Barlow's thin-wall formula is
    // flagged below D/t 20.
    void otherCodes() {
        // One SheetCases serves both codes. The EN sheet is made and searched before Barlow's case
        // takes the place of the EN one, so the order matters.
        const DesignCase en = Case(DesignCode::EN13480, "40 bar", "137.9 MPa");
        SheetCases cases;
        cases.set.Set<CheckKind::Pressure>(&en);
        QVERIFY(Sheet(Pipe("168.3", "7.11"), cases)
                    .text.find("The code's test pressure is not computed by Ferrolin.") !=
                std::string::npos);
        const DesignCase barlow = Case(DesignCode::Barlow, "1000 psi", "52000 psi", "0 mm", "0");
        cases.set.Set<CheckKind::Pressure>(&barlow);
        const std::string thin = Sheet(Pipe("323.8", "9.53"), cases).text;  // D/t 34
        const std::string heavy = Sheet(Pipe("21.3", "7.47"), cases).text;  // D/t 2.85
        QVERIFY(thin.find("below 20") == std::string::npos);
        // Searched in the joined text because the sentence may be wrapped, and the break could
        // fall at any of its blanks.
        QVERIFY(Joined(heavy).find("D/tn is below 20: Barlow's thin-wall formula is meant for "
                                   "D/t of 20 and more (B31.4 403.2.1)") != std::string::npos);
        QVERIFY(heavy.find("The code's test pressure is not computed by Ferrolin.") !=
                std::string::npos);
    }

    // 2" Sch 40 full of water, bare, 2300 psi, 203 GPa, 0.1 in: the span check's worked
    // values, against a spacing that it reaches and one it does not.
    void spans_data() {
        QTest::addColumn<QByteArray>("spacing");
        QTest::addColumn<QByteArray>("summary");
        // HasLine wants the whole line, so this row also proves that no verdict is added when
        // there is no spacing to compare with.
        QTest::newRow("no spacing") << QByteArray() << QByteArray("  Supports  span 3.48 m");
        QTest::newRow("reaches") << QByteArray("3")
                                 << QByteArray(
                                        "  Supports  span 3.48 m against the support "
                                        "spacing 3.00 m: PASS");
        // The same span of 3.48 m as in the other rows: it covers 3 m but not 4 m. The spacing
        // changes the verdict, never the span.
        QTest::newRow("falls short") << QByteArray("4")
                                     << QByteArray(
                                            "  Supports  span 3.48 m against the support "
                                            "spacing 4.00 m: FAIL");
    }

    void spans() {
        QFETCH(QByteArray, spacing);
        QFETCH(QByteArray, summary);
        // Stress and sag get number and unit together, so they do not depend on the default units.
        // The spacing gets a number only and relies on the default being metres, as the expected
        // lines show. An empty spacing is a valid entry here.
        LoadEntry entry = DefaultLoadEntry(kDefaultWaterDensity, '.');
        entry.Text(LoadInput::BendingStress) = "2300";
        entry.Unit(LoadInput::BendingStress) = DesignUnit::Psi;
        entry.Text(LoadInput::Sag) = "0.1";
        entry.Unit(LoadInput::Sag) = DesignUnit::Inch;
        entry.Text(LoadInput::Spacing) = spacing.toStdString();
        const LoadReading reading =
            ReadLoadEntry(entry, DefaultLoadEntry(kDefaultWaterDensity, '.'), '.');
        QVERIFY(reading.load);
        SheetCases cases;
        // Points into `reading`, which therefore has to stay alive until the sheet is made. The
        // QVERIFY above keeps an empty reading from being dereferenced.
        cases.set.Set<CheckKind::Span>(&*reading.load);
        const Made made = Sheet(Pipe("60.3", "3.91", "2\""), cases);
        QVERIFY2(HasLine(made.sheet, summary.toStdString()), made.text.c_str());
        const std::string text = Joined(made.text);
        // Both spans have to be written out, not just the smaller: 3.95 m by stress and 3.48 m by
        // sag, so the sag governs and the last step takes 3.48 m.
        for (const char* step : {"= 7.60 kg/m  (Load)", "= 3.95 m  (Span by stress)",
                                 "= 3.48 m  (Span by sag)", "L = min(L1, L2) = 3.48 m  (Span)"}) {
            QVERIFY2(text.find(step) != std::string::npos, step);
        }
    }

    // Water at 50 m3/h through 6" Sch 40: 0.74 m/s and 3.43 kPa/100 m, held to 2 m/s.
    void flow() {
        // By hand: 50 m3/h is 0.01389 m3/s, and the bore of 168.3 − 2 × 7.11 = 154.08 mm has an
        // area of 0.01865 m2, which gives 0.745 m/s, shown as 0.74.
        const FlowReading reading = WaterAt50(DefaultFlowEntry('.'));
        QVERIFY(reading.flow);
        SheetCases cases;
        cases.set.Set<CheckKind::Flow>(&*reading.flow);
        const Made made = Sheet(Pipe("168.3", "7.11"), cases);
        const std::string text = Joined(made.text);
        QVERIFY2(text.find("Flow      velocity 0.74 m/s, at most 2.00 m/s; pressure drop 3.43 "
                           "kPa/100 m; turbulent: PASS") != std::string::npos,
                 made.text.c_str());
        QVERIFY(text.find("= 0.74 m/s  (Velocity)") != std::string::npos);
        QVERIFY(text.find("= 3.43 kPa/100 m  (Pressure drop)") != std::string::npos);
        QVERIFY(text.find("friction factor by Colebrook-White") != std::string::npos);
        // The same case in US units. 2.44 ft/s comes from the unrounded velocity; converting the
        // shown 0.74 m/s would give 2.43. The limit of 2 m/s becomes 6.56 ft/s.
        const Made us = Sheet(Pipe("168.3", "7.11"), cases, Units::Us);
        QVERIFY(Joined(us.text).find("velocity 2.44 ft/s, at most 6.56 ft/s") != std::string::npos);
    }

    // Below Re 2000 the step names the factor used: 64/Re, except for Churchill's, which
    // holds at every Re.
    void laminarFactorNamed() {
        // The expected steps stop before the Reynolds number, so the test fixes which formula is
        // named and not the digits that follow.
        const struct {
            FrictionFormula formula;
            const char* step;
        } cases[] = {{FrictionFormula::Colebrook, "  f = 64/Re = 64/"},
                     {FrictionFormula::SwameeJain, "  f = 64/Re = 64/"},
                     {FrictionFormula::Churchill, "  f = Churchill (1977) at Re "}};
        for (const auto& c : cases) {
            FlowEntry entry = DefaultFlowEntry('.');
            entry.Text(FlowInput::Viscosity) = "200";  // an oil: Re about 500
            entry.friction = c.formula;
            const FlowReading reading = WaterAt50(entry);
            QVERIFY(reading.flow);
            SheetCases sheetCases;
            sheetCases.set.Set<CheckKind::Flow>(&*reading.flow);
            const Made made = Sheet(Pipe("168.3", "7.11"), sheetCases);
            QVERIFY2(made.text.find(c.step) != std::string::npos, made.text.c_str());
            // The other way round: a sheet that used 64/Re must not carry the "at Re" wording of
            // Churchill's step anywhere.
            QVERIFY(made.text.find("at Re") == std::string::npos ||
                    c.formula == FrictionFormula::Churchill);
        }
    }

    // A roughness of 100 mm in 6" Sch 40: the velocity stands, no factor or drop is
    // written, and the flow fails its limit on that account.
    void flowBeyondTheFrictionFormulas() {
        // 100 mm is about 65 % of the 154.08 mm bore, far over the 5 % limit.
        FlowEntry entry = DefaultFlowEntry('.');
        entry.Text(FlowInput::Roughness) = "100";
        const FlowReading reading = WaterAt50(entry);
        // The entry alone is accepted: the limit is a share of the bore, which is known only once
        // a pipe is chosen. The refusal therefore has to come from the check and show up on the
        // sheet.
        QVERIFY(reading.flow);
        SheetCases cases;
        cases.set.Set<CheckKind::Flow>(&*reading.flow);
        const Made made = Sheet(Pipe("168.3", "7.11"), cases);
        const std::string text = Joined(made.text);
        // The velocity is well under its limit, and still the verdict is FAIL, because the
        // pressure drop could not be found.
        QVERIFY2(text.find("Flow      velocity 0.74 m/s, at most 2.00 m/s; beyond the friction "
                           "formulas, no pressure drop; turbulent: FAIL") != std::string::npos,
                 made.text.c_str());
        QVERIFY(text.find("The roughness is more than 5 % of the bore: beyond the friction "
                          "formulas") != std::string::npos);
        // No step may carry these labels, or the sheet would show a factor that the check did not
        // accept.
        QVERIFY(text.find("(Friction factor)") == std::string::npos);
        QVERIFY(text.find("(Pressure drop)") == std::string::npos);
    }

    // A check whose arithmetic faults says so, and the overall verdict is no pass.
    void faultIsNotChecked() {
        // Filled in directly, without Case and the reading of an entry. 2e38 still fits a float,
        // whose largest value is about 3.4e38, but its product with a diameter of 168.3 does not.
        DesignCase design;
        design.pressure = 2e38f;
        design.stress = 137.9f;
        SheetCases cases;
        cases.set.Set<CheckKind::Pressure>(&design);
        const Made made = Sheet(Pipe("168.3", "7.11"), cases);
        // The error's own text is quoted with its full stop, hence the ".:" before the verdict.
        // The fault must not escape from Sheet either: a sheet is still made, and it says why
        // there is no result.
        QVERIFY2(made.text.find("  Pressure  no result: Floating point overflow.: NOT CHECKED") !=
                     std::string::npos,
                 made.text.c_str());
        QVERIFY(HasLine(made.sheet, "  Overall   NOT CHECKED"));
    }

    // The title block as typed, today for an empty date; every line within the sheet's
    // width, a Latin-1 size as UTF-8.
    void titleWidthAndText() {
        const DesignCase design = Case(DesignCode::B31_3, "5 MPa", "137.9 MPa");
        SheetCases cases;
        cases.set.Set<CheckKind::Pressure>(&design);
        TitleBlock title;
        // A long word without a blank offers no place to wrap, yet its lines must keep to the
        // width as well.
        title.Text(SheetField::Project) = std::string(150, 'P');
        title.Text(SheetField::Line) = "10\"-P-1001";
        title.Text(SheetField::CheckedBy) = "Zoë";
        const SectionProperties p = Pipe("48.3", "3.68", "1\xBD\"");  // 1½" in Latin-1
        const Made made = Sheet(p, cases, Units::Si, title);
        for (const std::string& line : made.sheet.lines) {
            // Measured in characters, not bytes: "½" and "ë" take two bytes each in UTF-8 but one
            // column on the sheet.
            QVERIFY2(QString::fromUtf8(line).size() <= int(kSheetWidth), line.c_str());
        }
        QCOMPARE(made.sheet.heading, made.sheet.lines.front());
        QVERIFY(made.text.find("Checked by: Zoë; Date: 2026-12-17") != std::string::npos);
        QVERIFY(made.text.find("SUMMARY: 1½\" Sch 40, Carbon steel") != std::string::npos);
        QCOMPARE(made.sheet.pipeText, std::string("1½\" Sch 40"));
        // The line end in the search text proves that the hash is cut after 16 digits.
        QVERIFY(made.text.find("FERROLIN.TXT, SHA-256 0123456789abcdef\n") != std::string::npos);
        // A typed date is printed as it stands, in its own format, and takes the place of the day
        // that was passed in.
        title.Text(SheetField::Date) = "17 Dec 2026";
        QVERIFY(Sheet(p, cases, Units::Si, title).text.find("; Date: 17 Dec 2026\n") !=
                std::string::npos);
        // The text is exactly the lines, each closed by a line end, the last one too. This is what
        // lets the tests search either of them.
        std::string joined;
        for (const std::string& line : made.sheet.lines) {
            joined += line + "\n";
        }
        QCOMPARE(made.text, joined);
    }

    // A title field never adds a line or moves a terminal's cursor: a line end, a tab, an
    // ESC or a line separator is a blank, a byte that is not UTF-8 U+FFFD.
    void titleTextAddsNoLine_data() {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("shown");
        // Each control character becomes one blank, and blanks are not merged: CR and LF give two,
        // which with the two typed after them make the four before "Overall".
        QTest::newRow("a forged line") << QByteArray("A\nPrepared by: J. Smith\r\n  Overall PASS")
                                       << "A Prepared by: J. Smith    Overall PASS";
        // Only the ESC itself goes; "[2J" stays as harmless letters. The literal is split because
        // \x01 would otherwise take the C as a further hex digit.
        QTest::newRow("tab, ESC, SOH") << QByteArray(
                                              "A\tB\033[2J\x01"
                                              "C")
                                       << "A B [2J C";
        // One blank for each character, not for each byte: the first has two bytes in UTF-8, the
        // second three. The literals are split for the same reason as above.
        QTest::newRow("NEL and the line separator") << QByteArray(
                                                           "A\xC2\x85"
                                                           "B\xE2\x80\xA8"
                                                           "C")
                                                    << "A B C";
        // Title fields are taken as UTF-8, so a lone Latin-1 byte is replaced. The pipe's size
        // differs: titleWidthAndText expects its Latin-1 "½" to be converted.
        QTest::newRow("not UTF-8") << QByteArray("Rev \xE9") << QString::fromUtf8("Rev \uFFFD");
        QTest::newRow("UTF-8 as it is") << QByteArray("Zoë ½") << QString::fromUtf8("Zoë ½");
    }
    void titleTextAddsNoLine() {
        QFETCH(QByteArray, typed);
        QFETCH(QString, shown);
        const DesignCase design = Case(DesignCode::B31_3, "5 MPa", "137.9 MPa");
        SheetCases cases;
        cases.set.Set<CheckKind::Pressure>(&design);
        TitleBlock title;
        title.Text(SheetField::Revision) = typed.toStdString();
        const Made made = Sheet(Pipe("48.3", "3.68"), cases, Units::Si, title);
        // Compares the whole line. If a break got through, the rest of the typed text would land
        // on the next line and this one would be too short.
        QCOMPARE(QString::fromStdString(made.sheet.lines[0]),
                 "Calculation sheet. Project: ; Line: ; Revision: " + shown);
        // The title's second line follows directly, so the typed text has put nothing in between.
        QVERIFY(made.sheet.lines[1].starts_with("Prepared by: ; Checked by: ; Date: "));
        // The same text again as the line's name, because the sheet also hands that out by itself
        // as lineText, outside the title lines checked above. Revision is emptied so that only one
        // field carries it.
        title.Text(SheetField::Revision).clear();
        title.Text(SheetField::Line) = typed.toStdString();
        QCOMPARE(QString::fromStdString(
                     Sheet(Pipe("48.3", "3.68"), cases, Units::Si, title).sheet.lineText),
                 shown);
    }
};

// Runs the tests without an application object, as none of them needs an event loop. The include
// below is required because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestCalculationSheet)
#include "test_calculation_sheet.moc"

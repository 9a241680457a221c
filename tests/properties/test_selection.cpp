/*
 * Selects cells of a pipe table through StringGrid1SelectCell and checks what reaches the view:
 * the two summaries, the table hint and the print state. The fixture joins a fake table, the
 * calculated properties and a fake view in one context, so a test can change a cell or the
 * material and select again to see the effect. An accepted cell recalculates, a refused one resets
 * the display, and a failed conversion leaves the summaries as they were. Cells are given as
 * column, then row; the worked pipe is in row 7, its wall in column 9.
 */
#include "properties/selection/selection.h"

#include <vector>

#include "properties/selection/summaries.h"
#include "support/bytes.h"
#include "support/fake_table.h"
#include "support/fake_view.h"

using namespace ferrolin;

namespace {

// Mass per mm3, carbon first: 692.67 mm2 x 1000 mm x 0.00000785 gives the 5.44 kg/m expected
// below.
const MaterialDensities kDefaults{0.00000785f, 0.00000833f};

// The inside diameter follows from the other two, 60.30 - 2 x 3.91 = 52.48, and the radius is half
// of that, 26.24.
const std::string kWorkedSize =
    "2 STD     Wall, 3.91     Nom. Bore, 50 mm    OD, 60.30 mm    ID, 52.48 mm    "
    "Rad, 26.24 mm   < using, Carbon steel >";
const std::string kWorkedProperties =
    "Weight, 5.44 kg/m   CSA, 692.67 mm2    OD.CSA, 2855.78 mm2    ID.CSA, 2163.10 mm2    "
    "Z 9.18E+3 mm3    I 2.77E+5 mm4    r 2.00E+1 mm";

// context is built from the members above it, and members are initialised in the order of
// declaration, so it must stay last.
struct Fixture {
    FakeTable table = FakeTable::WorkedExample();
    SectionProperties properties;
    FakeView view;
    SelectionContext context{table, kDefaults, '.', properties, view};

    Fixture() {
        // Three kinds of hyphen cell for rule(): bare, with a blank before and with a blank after.
        table.Set(3, 7, "-").Set(4, 7, " -").Set(5, 7, "- ");
        FillMaterialGroup(view, kDefaults, '.');
        ResetDisplay(view);
    }
};

}  // namespace

class TestSelection : public QObject {
    Q_OBJECT

private slots:
    void startState() {
        Fixture f;
        QCOMPARE(f.view.materials, (std::vector<std::string>{"Carbon steel", "Stainless steel"}));
        QCOMPARE(f.view.materialIndex, 0);
        QCOMPARE(f.view.materialHint,
                 std::string("Carbon steel = 7.850E-06, Stainless steel = 8.330E-06"));
        QCOMPARE(f.view.pipeSize, std::string("Not available."));
        QCOMPARE(f.view.properties, std::string("Not available."));
        QCOMPARE(f.view.tableHint, std::string());
        QVERIFY(!f.view.printEnabled);
    }

    void workedExampleSummaries() {
        Fixture f;
        StringGrid1SelectCell(f.context, 9, 7);
        QCOMPARE(f.view.pipeSize, kWorkedSize);
        QCOMPARE(f.view.properties, kWorkedProperties);
        QCOMPARE(f.view.tableHint, std::string("2 STD"));
        QVERIFY(f.view.printEnabled);
    }

    void hintReadsTheCellsAfresh() {
        Fixture f;
        // The hint is longer than SizeText can be, 300 letters against 255, which shows that it is
        // not built from the stored text.
        f.table.Set(0, 7, std::string(300, 'S'));
        StringGrid1SelectCell(f.context, 9, 7);
        QCOMPARE(f.view.tableHint, std::string(300, 'S') + " STD");
        QCOMPARE(f.properties.SizeText.size(), std::size_t{255});
    }

    // Accepted cells calculate; refused ones reset whatever was shown before.
    void rule_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("thickness") << 9 << true;
        QTest::newRow("hyphen") << 3 << false;
        QTest::newRow("blank before hyphen") << 4 << true;
        QTest::newRow("blank after hyphen") << 5 << true;
        QTest::newRow("empty cell") << 6 << false;
        QTest::newRow("nominal bore column") << 1 << false;
        QTest::newRow("outside diameter column") << 2 << false;
    }

    void rule() {
        QFETCH(int, column);
        QFETCH(bool, accepted);
        Fixture f;
        // Without a first selection a reset could not be told from a display that was never
        // filled.
        StringGrid1SelectCell(f.context, 9, 7);  // something shown before
        const SectionProperties shown = f.properties;
        bool failed = false;
        try {
            StringGrid1SelectCell(f.context, column, 7);
        } catch (const Error&) {
            failed = true;  // a hyphen with a blank passes the rule and fails to convert
        }
        QCOMPARE(f.view.printEnabled, accepted);
        if (accepted) {
            QCOMPARE(f.view.pipeSize, kWorkedSize);  // recomputed, or kept after a failure
            // Of the accepted columns only 9 holds a number; 4 and 5 must throw.
            QCOMPARE(failed, column != 9);
        } else {
            QVERIFY(!failed);
            QCOMPARE(f.view.pipeSize, std::string("Not available."));
            QCOMPARE(f.view.properties, std::string("Not available."));
            QCOMPARE(f.view.tableHint, std::string());
            QVERIFY(f.properties == shown);  // kept, only not shown
        }
    }

    void failureKeepsTheDisplay() {
        Fixture f;
        StringGrid1SelectCell(f.context, 9, 7);
        // Column 2 is the outside diameter, so the selected cell itself is still good and the
        // error comes from another cell of its row.
        f.table.Set(2, 7, "sixty");
        try {
            StringGrid1SelectCell(f.context, 9, 7);
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(error.Message(), std::string("'sixty' is not a valid floating point value"));
        }
        QCOMPARE(f.view.pipeSize, kWorkedSize);
        QCOMPARE(f.view.properties, kWorkedProperties);
        QCOMPARE(f.view.tableHint, std::string("2 STD"));
        QVERIFY(f.view.printEnabled);
    }

    // Passing the rule is enough to enable print; the summaries keep their start text because the
    // conversion throws before they are written.
    void failureFromNothingShownEnablesPrint() {
        Fixture f;
        f.table.Set(9, 7, "x");
        QVERIFY_THROWS_EXCEPTION(Error, StringGrid1SelectCell(f.context, 9, 7));
        QCOMPARE(f.view.pipeSize, std::string("Not available."));
        QVERIFY(f.view.printEnabled);
    }

    void materialSwitchAffectsTheNextSelectionOnly() {
        Fixture f;
        StringGrid1SelectCell(f.context, 9, 7);
        f.view.SetMaterialIndex(1);
        QCOMPARE(f.view.pipeSize, kWorkedSize);  // nothing reacts to the choice itself
        StringGrid1SelectCell(f.context, 9, 7);
        std::string stainlessSize = kWorkedSize;
        stainlessSize.replace(stainlessSize.find("Carbon steel"), 12, "Stainless steel");
        std::string stainlessProperties = kWorkedProperties;
        // Only the weight depends on the density: 692.67 x 1000 x 0.00000833 = 5.77. The rest of
        // the line must stay the same.
        stainlessProperties.replace(stainlessProperties.find("5.44"), 4, "5.77");
        QCOMPARE(f.view.pipeSize, stainlessSize);
        QCOMPARE(f.view.properties, stainlessProperties);
    }

    void separatorReachesEverySummary() {
        FakeTable table = FakeTable::WorkedExample();
        // The separator governs reading as well as writing, so the cells need commas to convert at
        // all. The fixture is fixed to a point, hence the separate context.
        table.Set(9, 7, "3,91").Set(2, 7, "60,3");
        SectionProperties properties;
        FakeView view;
        SelectionContext context{table, kDefaults, ',', properties, view};
        FillMaterialGroup(view, kDefaults, ',');
        StringGrid1SelectCell(context, 9, 7);
        QCOMPARE(view.materialHint,
                 std::string("Carbon steel = 7,850E-06, Stainless steel = 8,330E-06"));
        QVERIFY(view.pipeSize.find("Wall, 3,91 ") != std::string::npos);
        QVERIFY(view.properties.find("Z 9,18E+3 mm3") != std::string::npos);
    }
};

QTEST_APPLESS_MAIN(TestSelection)
#include "test_selection.moc"

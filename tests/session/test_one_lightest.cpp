// The window's marks and ferrolin-table --lightest judge a wall by one rule: on the shipped
// data, for each check alone, pairs and all three, with and without limits and faults, each
// row of each material names the same class in the two, for the same reason.
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "properties/selection/row_reasons.h"
#include "session/session.h"
#include "startup/startup.h"
#include "support/bytes.h"
#include "support/fake_frame.h"
#include "support/fake_view.h"
#include "support/files.h"
#include "table/command_line.h"
#include "table/design_options.h"
#include "table/property_table.h"

using namespace ferrolin;

namespace {

// The second field of a CSV record: its class.
QByteArray ClassOf(const QByteArray& record) {
    // Quotes only toggle the state and are left out of the text, so a comma between them does not
    // end a field. A doubled quote toggles twice and changes nothing: the record "2"" x",Sch 40,7
    // gives Sch 40.
    bool quoted = false;
    int field = 0;
    QByteArray text;
    for (const char c : record) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            if (++field == 2) {
                return text;
            }
        } else if (field == 1) {
            text += c;
        }
    }
    // Reached with fewer than two separating commas: the second field when it is also the last,
    // otherwise empty.
    return text;
}

// The last field of a CSV record, unquoted.
QByteArray LastFieldOf(QByteArray record) {
    // The caller splits the table at LF alone, so a record ended by CR LF still carries its CR.
    if (record.endsWith('\r')) {
        record.chop(1);
    }
    if (!record.endsWith('"')) {
        // Without a comma lastIndexOf gives -1, and the whole record is the field.
        return record.mid(record.lastIndexOf(',') + 1);
    }
    qsizetype start = record.size() - 1;
    // Walks back from the closing quote to just after the opening one, known by the comma or the
    // record's start before it. In a,"b,c" start goes from 6 to 3, and the 3 bytes b,c are taken.
    while (start > 0 && !(record[start - 1] == '"' && (start < 2 || record[start - 2] == ','))) {
        --start;
    }
    return record.mid(start, record.size() - 1 - start).replace("\"\"", "\"");
}

}  // namespace

// Each data row states one design twice, as settings keys for a Session and as options for
// PropertyTable. The test then walks both results in step, one record for each row and material.
class TestOneLightest : public QObject {
    Q_OBJECT

private slots:
    void marksAndTableAgree_data() {
        QTest::addColumn<QByteArray>("keys");  // of [Design]
        QTest::addColumn<QStringList>("options");
        // The fragments end with a line end, so they can be joined in any combination. Each must
        // hold the same values as its option list below, or the two sides would judge different
        // designs.
        const QByteArray pressure =
            "Pressure=5\nPressureUnit=MPa\nStress=137.9\nStressUnit=MPa\nAllowance=3\n"
            "AllowanceUnit=mm\n";
        const QByteArray span =
            "BendingStress=2300\nBendingStressUnit=psi\nSag=0.1\nSagUnit=in\nSpacing=3.5\n"
            "SpacingUnit=m\n";
        const QStringList pressureOptions{"--pressure=5MPa", "--stress=137.9MPa",
                                          "--allowance=3mm"};
        const QStringList spanOptions{"--span=simple", "--bending-stress=2300psi", "--sag=0.1in",
                                      "--spacing=3.5m"};
        QTest::newRow("the pressure") << pressure << pressureOptions;
        const QByteArray flow =
            "FlowRate=50\nFlowRateUnit=m3/h\nMaxVelocity=3\nMaxVelocityUnit=m/s\n";
        const QStringList flowOptions{"--flow=50m3/h", "--max-velocity=3m/s"};
        QTest::newRow("the span") << span + "Mark=span\n" << spanOptions;
        QTest::newRow("both") << pressure + span + "Mark=both\n" << pressureOptions + spanOptions;
        QTest::newRow("the flow") << flow + "Mark=flow\n" << flowOptions;
        QTest::newRow("the pressure and the flow") << pressure + flow + "Mark=pressure,flow\n"
                                                   << pressureOptions + flowOptions;
        QTest::newRow("the span and the flow") << span + flow + "Mark=span,flow\n"
                                               << spanOptions + flowOptions;
        QTest::newRow("all three") << pressure + span + flow + "Mark=pressure,span,flow\n"
                                   << pressureOptions + spanOptions + flowOptions;
        // A flow without a limit shows its numbers and decides nothing, even where it faults.
        QTest::newRow("a flow without a limit") << pressure + "FlowRate=1e30\nFlowRateUnit=m3/h\n"
                                                << pressureOptions + QStringList{"--flow=1e30m3/h"};
        // Walls that fail the pressure fail; those that hold fault on the flow: the one
        // rule counts them, in the window and the table alike.
        const QByteArray high = "Pressure=15\nPressureUnit=MPa\nStress=138\nStressUnit=MPa\n";
        // This row has its own pressure and stress and gives no allowance, on either side.
        QTest::newRow("a flow that faults")
            << high +
                   "FlowRate=1e30\nFlowRateUnit=m3/h\nMaxVelocity=3\nMaxVelocityUnit=m/s\n"
                   "Mark=pressure,flow\n"
            << QStringList{"--pressure=15MPa", "--stress=138MPa", "--flow=1e30m3/h",
                           "--max-velocity=3m/s"};
        // A roughness past the friction formulas fails the flow, never faults it.
        QTest::newRow("a rough bore")
            << pressure + flow + "Roughness=5\nRoughnessUnit=mm\nMark=pressure,flow\n"
            << pressureOptions + flowOptions + QStringList{"--roughness=5mm"};
    }

    void marksAndTableAgree() {
        QFETCH(QByteArray, keys);
        QFETCH(QStringList, options);
        // The design keys go last, under their own header, so the shipped settings before them
        // stay as they are. This needs the shipped file to end with a line end.
        const QByteArray settings = ReadBytes(FERROLIN_SOURCE_DIR "/dist/FERROLIN.INI");
        QTemporaryDir dir;
        WriteProgramFiles(dir.path(), settings + "[Design]\n" + keys,
                          ReadBytes(FERROLIN_SOURCE_DIR "/dist/FERROLIN.TXT"));
        Session session(QFile::encodeName(dir.filePath("ferrolin")).toStdString(), '.');
        FakeFrame frame;
        FakeView view;
        // The start-up steps return a problem or nothing, so the negation means success. The
        // column count is set between reading the settings and loading the table.
        QVERIFY(!session.ReadSettings(frame));
        session.SetColumnCount();
        QVERIFY(!session.LoadTable(view));
        // The premise of the comparison: with these keys the window does mark the table.
        QVERIFY(session.UserCases().MarksTable());

        // Both materials are asked for, so the table holds two records for each pipe size, as the
        // inner loop below expects.
        std::vector<std::string> arguments{"--material=both", "--lightest"};
        for (const QString& option : options) {
            arguments.push_back(option.toStdString());
        }
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        QVERIFY(parsed.problem.empty());
        TableOptions table = parsed.line.options;
        // These readers return a message, empty on success, and fill the same options one after
        // the other.
        QCOMPARE(ReadDesignOptions(parsed.line, '.', table), std::string());
        QCOMPARE(ReadLoadOptions(parsed.line, '.', table), std::string());
        QCOMPARE(ReadFlowOptions(parsed.line, '.', table), std::string());
        FillWithWater(parsed.line, table);
        QCOMPARE(ReadLightestOption(parsed.line, table), std::string());
        // The stainless classes are given here directly, not through an option.
        table.stainlessClasses =
            StainlessClasses(std::string_view("Sch 5S,Sch 10S,Sch 40S,Sch 80S"));
        LoadedState state;
        // A second, separate load of the same folder: the table side shares no state with the
        // session.
        QVERIFY(!StartUp(FilesIn(QFile::encodeName(dir.path() + "/").toStdString()), '.', state));
        QList<QByteArray> records =
            QByteArray::fromStdString(
                PropertyTable(state.table, DensitiesOf(state.settings), table))
                .split('\n');
        records.removeFirst();  // the heading
        int named = 0;
        // Row 0 holds the column headings, so sizes start at 1. Records are taken from the front,
        // which ties the loops to the table's order: sizes outside, materials inside.
        for (std::int32_t row = 1; row < state.table.RowCount(); ++row) {
            for (int material = 0; material < 2; ++material) {
                const RowMarks marks = session.MarksOfRow(row, material);
                const auto lightest =
                    std::find(marks.marks.begin(), marks.marks.end(), CellMark::Lightest);
                // The position of a mark is its column, and row 0 of that column holds the class
                // name. Without a lightest wall the name stays empty, and the record's class must
                // be empty too.
                const QByteArray marked =
                    lightest == marks.marks.end()
                        ? QByteArray()
                        : QByteArray::fromStdString(std::string(state.table.Cell(
                              static_cast<std::int32_t>(lightest - marks.marks.begin()), 0)));
                const QByteArray record = records.takeFirst();
                QVERIFY2(ClassOf(record) == marked, record.constData());
                // The same reason: why none is named, and the walls not calculated.
                const QByteArray reason = QByteArray::fromStdString(RowReasonText(marks.choice));
                // Without a named class the last field must be the reason alone. With one, other
                // text may stand before the reason, so only the end is compared; an empty reason
                // then matches anything.
                QVERIFY2(marked.isEmpty() ? LastFieldOf(record) == reason
                                          : LastFieldOf(record).endsWith(reason),
                         (record + " | " + reason).constData());
                named += marked.isEmpty() ? 0 : 1;
            }
        }
        // The two rows with the huge flow are left out, as they need not name that many walls.
        if (!keys.contains("FlowRate=1e30")) {
            QVERIFY(named > 20);  // the rule chose walls, not only "none"
        }
    }
};

QTEST_APPLESS_MAIN(TestOneLightest)
#include "test_one_lightest.moc"

// The table of every thickness cell: its records to the character, in both formats and
// materials and in SI and US units, failing and refused cells, field escaping, the comma
// separator, and raw numbers that read back to the stored singles.
#include "table/property_table.h"

#include <cstdlib>

#include "data/load_pipe_table.h"
#include "support/bytes.h"
#include "support/files.h"

using namespace ferrolin;

namespace {

// Kilograms per cubic millimetre, carbon steel first and then stainless. A metre of the worked 2"
// pipe has a section of 692.67 mm2, so carbon weighs 692.67 × 1000 × 0.00000785 = 5.44 kg and
// stainless 5.77 kg, the two masses in the records below.
const MaterialDensities kDensities{0.00000785f, 0.00000833f};
// Four fields that name the cell, fourteen quantities and the error: nineteen in a record. The
// line ends in CR LF, as the CSV records do.
const char* const kHeader =
    "Size,Class,NB,Material,Wall (mm),OD (mm),ID (mm),Radius (mm),Mass (kg/m),CSA (mm2),"
    "OD area (mm2),ID area (mm2),Z (mm3),I (mm4),r (mm),Water-filled (kg/m),Surface (m2/m),"
    "Volume (L/m),Error\r\n";
const char* const kUsHeader =
    "Size,Class,NB,Material,Wall (in),OD (in),ID (in),Radius (in),Mass (lb/ft),CSA (in2),"
    "OD area (in2),ID area (in2),Z (in3),I (in4),r (in),Water-filled (lb/ft),Surface (ft2/ft),"
    "Volume (gal/ft),Error\r\n";

// Goes through a real file, because the loader takes a path. The column count is set on the table
// before loading and given to the loader as well. The folder is removed on return, so the table
// that comes back must not depend on the file.
PipeTable Load(const QByteArray& data, int columns) {
    QTemporaryDir dir;
    const QString path = dir.filePath("FERROLIN.TXT");
    WriteBytes(path, data);
    PipeTable table;
    table.SetColCount(columns);
    std::int16_t counter = 0;
    LoadPipeTable(QFile::encodeName(path).toStdString(), columns, table, counter);
    return table;
}

// Copies the text by its size and not up to a terminator, so a NUL that slipped into the output
// would stay visible to the comparison.
QByteArray TableOf(const QByteArray& data, int columns, TableOptions options) {
    const std::string text = PropertyTable(Load(data, columns), kDensities, options);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Most checks here go from a small slash-separated text through Load and PropertyTable to the
// finished bytes. fieldEscaping calls AppendField directly, and rawReadsBack also repeats the
// calculation itself to have the stored numbers to compare with.
class TestPropertyTable : public QObject {
    Q_OBJECT

private slots:
    void workedExample_data() {
        QTest::addColumn<int>("materials");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("units");
        QTest::addColumn<QByteArray>("table");
        // From an outside diameter of 60.30 and a wall of 3.91 the bore is 60.30 − 2 × 3.91 =
        // 52.48 and the radius 26.24. The water-filled mass is 5.44 plus 2.16 kg of water in a
        // metre, 7.60. The size 2" is quoted and its quote doubled, as CSV asks.
        const QByteArray carbon =
            "\"2\"\"\",Sch 40,50,Carbon steel,3.91,60.30,52.48,26.24,5.44,692.67,2855.78,"
            "2163.10,9.18E+3,2.77E+5,2.00E+1,7.60,1.89E-1,2.16E+0,\r\n";
        const QByteArray stainless =
            "\"2\"\"\",Sch 40,50,Stainless steel,3.91,60.30,52.48,26.24,5.77,692.67,2855.78,"
            "2163.10,9.18E+3,2.77E+5,2.00E+1,7.93,1.89E-1,2.16E+0,\r\n";
        // The same pipe converted, not a pipe of nominal inches: 3.91 / 25.4 = 0.154 and 60.30 /
        // 25.4 = 2.374. The bore column still says 50, since NB is a name taken from the file and
        // not a quantity.
        const QByteArray carbonUs =
            "\"2\"\"\",Sch 40,50,Carbon steel,0.154,2.374,2.066,1.033,3.65,1.074,4.426,3.353,"
            "5.60E-1,6.65E-1,7.87E-1,5.11,6.22E-1,1.74E-1,\r\n";
        const QByteArray stainlessUs =
            "\"2\"\"\",Sch 40,50,Stainless steel,0.154,2.374,2.066,1.033,3.88,1.074,4.426,"
            "3.353,5.60E-1,6.65E-1,7.87E-1,5.33,6.22E-1,1.74E-1,\r\n";
        const int si = int(Units::Si);
        QTest::newRow("us, both") << int(Materials::Both) << int(TableFormat::Csv) << int(Units::Us)
                                  << kUsHeader + carbonUs + stainlessUs;
        QTest::newRow("carbon, csv")
            << int(Materials::Carbon) << int(TableFormat::Csv) << si << kHeader + carbon;
        QTest::newRow("stainless, csv")
            << int(Materials::Stainless) << int(TableFormat::Csv) << si << kHeader + stainless;
        QTest::newRow("both, csv")
            << int(Materials::Both) << int(TableFormat::Csv) << si << kHeader + carbon + stainless;
        // The tab-separated header is made from the CSV one, which works as long as no heading
        // holds a comma itself. Records end in a bare LF here, and the quote of 2" stands as it
        // is.
        QByteArray tsv = QByteArray(kHeader).replace(',', '\t').replace("\r\n", "\n") +
                         "2\"\tSch 40\t50\tCarbon steel\t3.91\t60.30\t52.48\t26.24\t5.44\t"
                         "692.67\t2855.78\t2163.10\t9.18E+3\t2.77E+5\t2.00E+1\t7.60\t1.89E-1\t"
                         "2.16E+0\t\n";
        QTest::newRow("carbon, tsv")
            << int(Materials::Carbon) << int(TableFormat::Tsv) << si << tsv;
    }

    void workedExample() {
        QFETCH(int, materials);
        QFETCH(int, format);
        QFETCH(int, units);
        QFETCH(QByteArray, table);
        TableOptions options;
        options.materials = Materials(materials);
        options.format = TableFormat(format);
        options.units = Units(units);
        // Four columns are the least that hold a wall: size, bore, outside diameter and one class.
        QCOMPARE(TableOf("Size/NB/OD/Sch 40/\n2\"/50/60.3/3.91/\n", 4, options), table);
    }

    // A cell that fails gives its message and no numbers, and the table goes on.
    void failingCells_data() {
        QTest::addColumn<QByteArray>("wall");
        QTest::addColumn<QByteArray>("outside");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("not a number") << QByteArray("abc") << QByteArray("60.3")
                                      << QByteArray("'abc' is not a valid floating point value.");
        // A pipe that cannot be says so by the rule, before the arithmetic's fault.
        QTest::newRow("zero wall") << QByteArray("0") << QByteArray("60.3")
                                   << QByteArray("The wall must be greater than 0");
        // Negative zero compares equal to zero, so it has to meet the same rule and not slip by on
        // its sign.
        QTest::newRow("negative zero wall") << QByteArray("-0") << QByteArray("60.3")
                                            << QByteArray("The wall must be greater than 0");
        QTest::newRow("zero OD") << QByteArray("3.91") << QByteArray("0")
                                 << QByteArray("The outside diameter must be greater than 0");
        // 1e-45 becomes the smallest single above zero. It passes the rule for the outside
        // diameter and is caught by the next one, as 3.91 is far more than half of it.
        QTest::newRow("a tiny OD")
            << QByteArray("3.91") << QByteArray("1e-45")
            << QByteArray("The wall is not less than half the outside diameter");
        // A wall that faults for its own sake keeps the arithmetic's word.
        QTest::newRow("a huge wall of a huge OD")
            << QByteArray("1e30") << QByteArray("3e38") << QByteArray("Floating point overflow.");
    }

    void failingCells() {
        QFETCH(QByteArray, wall);
        QFETCH(QByteArray, outside);
        QFETCH(QByteArray, error);
        const QByteArray table =
            TableOf("Size/NB/OD/A/\n2/50/" + outside + "/" + wall + "/\n3/80/88.9/5.49/\n", 4, {});
        const QList<QByteArray> records = table.split('\n');
        // The four naming fields are kept, and the fourteen quantities are empty, which makes
        // fifteen commas before the message. Splitting at LF leaves the CR at the end of the
        // record.
        QCOMPARE(records.value(1), "2,A,50,Carbon steel,,,,,,,,,,,,,,," + error + "\r");
        QVERIFY(records.value(2).startsWith("3,A,80,Carbon steel,5.49,88.90,"));
    }

    // Neither "-", an empty cell, the bore or outside-diameter column, nor a fixed cell
    // makes a record.
    void refusedCells() {
        // In the first row A is "-" and B is empty, so C alone makes a record. In the second, " -
        // " and "x" are texts that do not convert, which still make records with an error, while C
        // is missing and makes none.
        const QByteArray table =
            TableOf("Size/NB/OD/A/B/C/\n1/10/20.5/-//2.5/\n3/4/5/ - /x/\n", 6, {});
        const QList<QByteArray> records = table.split('\n');
        QCOMPARE(records.size(), 5);  // the header, three records, and the end
        QVERIFY(records[1].startsWith("1,C,10,"));
        QVERIFY(records[2].startsWith("3,A,4,"));  // " - " is not "-"
        QVERIFY(records[3].startsWith("3,B,4,"));
        QCOMPARE(records[4], QByteArray());
    }

    void fieldEscaping_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QByteArray>("semicolons");  // CSV whose separator is ';'
        QTest::addColumn<QByteArray>("tsv");
        QTest::newRow("plain") << QByteArray("Sch 40") << QByteArray("Sch 40")
                               << QByteArray("Sch 40") << QByteArray("Sch 40");
        QTest::newRow("comma") << QByteArray("1,5") << QByteArray("\"1,5\"") << QByteArray("1,5")
                               << QByteArray("1,5");
        QTest::newRow("semicolon")
            << QByteArray("1;5") << QByteArray("1;5") << QByteArray("\"1;5\"") << QByteArray("1;5");
        QTest::newRow("quote") << QByteArray("2\"") << QByteArray("\"2\"\"\"")
                               << QByteArray("\"2\"\"\"") << QByteArray("2\"");
        QTest::newRow("line ends") << QByteArray("a\r\nb") << QByteArray("\"a\r\nb\"")
                                   << QByteArray("\"a\r\nb\"") << QByteArray("a\\r\\nb");
        QTest::newRow("tab and backslash") << QByteArray("a\tb\\c") << QByteArray("a\tb\\c")
                                           << QByteArray("a\tb\\c") << QByteArray("a\\tb\\\\c");
        // A lone 0xBD is not valid UTF-8. The field writer passes such a byte on unchanged and
        // leaves the encoding to its caller.
        QTest::newRow("8-bit bytes") << QByteArray("1\xBD") << QByteArray("1\xBD")
                                     << QByteArray("1\xBD") << QByteArray("1\xBD");
        // A control byte, which a spreadsheet may choke on, is the replacement character.
        QTest::newRow("NUL") << QByteArray("2\0x", 3) << QByteArray("2\xEF\xBF\xBDx")
                             << QByteArray("2\xEF\xBF\xBDx") << QByteArray("2\xEF\xBF\xBDx");
        // The replacement is made whether or not the field is quoted. 0x7F is left alone, and the
        // quotes in the first result come from the comma, not from the control bytes.
        QTest::newRow("controls with a comma")
            << QByteArray("\x01,\x1F\x7F") << QByteArray("\"\xEF\xBF\xBD,\xEF\xBF\xBD\x7F\"")
            << QByteArray("\xEF\xBF\xBD,\xEF\xBF\xBD\x7F")
            << QByteArray("\xEF\xBF\xBD,\xEF\xBF\xBD\x7F");
        QTest::newRow("escape and tab")
            << QByteArray("\x1B\t") << QByteArray("\xEF\xBF\xBD\t") << QByteArray("\xEF\xBF\xBD\t")
            << QByteArray("\xEF\xBF\xBD\\t");
    }

    void fieldEscaping() {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, csv);
        QFETCH(QByteArray, semicolons);
        QFETCH(QByteArray, tsv);
        std::string out;
        AppendField(out, Bytes(field), TableFormat::Csv);
        QCOMPARE(out, Bytes(csv));
        // AppendField adds to what the string holds, so it has to be emptied between the three
        // styles.
        out.clear();
        AppendField(out, Bytes(field), FieldStyle(TableFormat::Csv, ';'));
        QCOMPARE(out, Bytes(semicolons));
        out.clear();
        AppendField(out, Bytes(field), TableFormat::Tsv);
        QCOMPARE(out, Bytes(tsv));
    }

    // The decimal separator governs both directions: the file's "3,91" is read with it and the
    // results are written with it. Under the default comma between fields such numbers must be
    // quoted, or 3,91 would become two fields.
    void commaSeparator() {
        TableOptions options;
        options.decimalSeparator = ',';
        const QByteArray table = TableOf("Size/NB/OD/Sch 40/\n2\"/50/60,3/3,91/\n", 4, options);
        QCOMPARE(table.split('\n').value(1),
                 QByteArray("\"2\"\"\",Sch 40,50,Carbon steel,\"3,91\",\"60,30\",\"52,48\","
                            "\"26,24\",\"5,44\",\"692,67\",\"2855,78\",\"2163,10\",\"9,18E+3\","
                            "\"2,77E+5\",\"2,00E+1\",\"7,60\",\"1,89E-1\",\"2,16E+0\",\r"));
        // With semicolons, as spreadsheets of comma-decimal locales open, no number is quoted.
        options.csvSeparator = ';';
        QCOMPARE(
            TableOf("Size/NB/OD/Sch 40/\n2\"/50/60,3/3,91/\n", 4, options).split('\n').value(1),
            QByteArray("\"2\"\"\";Sch 40;50;Carbon steel;3,91;60,30;52,48;26,24;5,44;692,67;"
                       "2855,78;2163,10;9,18E+3;2,77E+5;2,00E+1;7,60;1,89E-1;2,16E+0;\r"));
    }

    // Raw numbers read back to the very singles the calculation stored.
    void rawReadsBack() {
        const QByteArray data = "Size/NB/OD/A/B/\n2/50/60.3/3.91/0.1/\n48/1200/1219/25.4/1e-3/\n";
        const PipeTable table = Load(data, 5);
        int checked = 0;
        for (const Units units : {Units::Si, Units::Us}) {
            TableOptions options;
            options.raw = true;
            options.units = units;
            const QList<QByteArray> records = TableOf(data, 5, options).split('\n');
            for (int row = 1; row <= 2; ++row) {
                for (int column = 3; column <= 4; ++column) {
                    SectionProperties p;
                    CalculateProperties(table, column, row, 0, kDensities, '.', p);
                    const ChartQuantities c = CalculateChartQuantities(p, kDefaultWaterDensity);
                    // Records follow the rows and, within a row, the wall columns. After the
                    // header, row 2 and column 4 give index 1 + 1 × 2 + 1 = 4. A plain split at
                    // commas is enough because no field of this data is quoted.
                    const QList<QByteArray> fields =
                        records.value(1 + (row - 1) * 2 + (column - 3)).split(',');
                    const auto quantities = Shown(kTableQuantities, {});
                    for (std::size_t i = 0; i < quantities.size(); ++i) {
                        const float stored =
                            static_cast<float>(ValueOf(quantities[i], units, {p, c}).number);
                        QCOMPARE(std::strtof(fields.value(4 + int(i)).constData(), nullptr),
                                 stored);
                        ++checked;
                    }
                }
            }
        }
        // Two unit systems, four cells and fourteen quantities are 112 comparisons. The count
        // keeps the test from passing on loops that ran short.
        QCOMPARE(checked, 2 * 4 * 14);
    }

    // Rows go out in blocks made on several threads: the table is the same, record for
    // record, whatever the count of threads, across blocks and across runs of one diameter.
    void threadsWriteOneTable() {
        QByteArray data = "Size/NB/OD/A/B/C/D/\n";
        int cells = 0;
        for (int row = 1; row <= 1000; ++row) {
            // Rows 300 to 599 share the outside diameter 60.3, a long run that must cross block
            // borders unharmed. The other rows each have a diameter of their own.
            const QByteArray outside = QByteArray::number(row / 300 == 1 ? 60.3 : 20 + row);
            const QByteArray walls[] = {QByteArray::number(1 + row % 9), "-",
                                        row % 13 == 0 ? "abc" : "3.91",
                                        row % 2 == 0 ? "" : QByteArray::number(0.5 + row % 4)};
            data += QByteArray::number(row) + "\"/" + QByteArray::number(row % 17) + "/" + outside +
                    "/";
            for (const QByteArray& wall : walls) {
                data += wall + "/";
                // Counts what should make a record: "-" and empty cells do not, "abc" does, with
                // an error. Here that is 1000 + 1000 + 500 = 2500 cells, so the table of two
                // materials has 5000 records and its header.
                cells += wall != "-" && !wall.isEmpty();
            }
            data += "\n";
        }
        TableOptions options;
        options.materials = Materials::Both;
        options.threads = 1;
        const QByteArray one = TableOf(data, 7, options);
        QCOMPARE(one.count("\r\n"), 1 + 2 * cells);
        for (const int threads : {2, 3, 8}) {
            options.threads = threads;
            QCOMPARE(TableOf(data, 7, options), one);
        }
    }
};

// The test needs no application object. The moc output is included below because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestPropertyTable)
#include "test_property_table.moc"

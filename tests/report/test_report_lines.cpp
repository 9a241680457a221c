/*
 * Checks the lines of text that ReportLines builds from a set of section properties, a material
 * name, a title and a decimal separator. Each test starts from WorkedExample, and most then
 * overwrite a few fields to strain the layout. One compares the whole report, one looks only at
 * the column of the "=", and the others pick a single line by its zero-based index, so adding or
 * moving a report line shifts those indexes.
 */
#include "report/report_lines.h"

#include "program_title.h"
#include "support/bytes.h"
#include "support/worked_example.h"

using namespace ferrolin;

namespace {

const char* const kTitle = kWindowTitle;

}  // namespace

class TestReportLines : public QObject {
    Q_OBJECT

private slots:
    void workedExample_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("weight");
        // The material changes only the name and the weight; all other expected lines are shared
        // by both rows.
        QTest::newRow("carbon steel") << 0 << QByteArray("Carbon steel") << QByteArray("5.44");
        QTest::newRow("stainless steel")
            << 1 << QByteArray("Stainless steel") << QByteArray("5.77");
    }

    void workedExample() {
        QFETCH(int, material);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, weight);
        const std::vector<std::string> lines =
            ReportLines(WorkedExample(material), Bytes(name), kTitle, '.');
        // The title is printed without its first character, hence kTitle + 1. The values hang
        // together: 60.30 - 2 * 3.91 = 52.48 for the inside diameter, and half of that is 26.24.
        // Each area is rounded on its own, so 2855.78 - 2163.10 gives 692.68 while the unrounded
        // difference prints as 692.67.
        const std::vector<std::string> expected = {
            "    " + std::string(kTitle + 1),
            "",
            "    Output",
            "",
            "    Pipe Size             = 2 STD",
            "    Wall thickness        =     3.91 mm",
            "    Nominal Bore, NB.     =       50 mm",
            "    Outside Diameter, OD  =    60.30 mm",
            "    Inside Diameter,  ID  =    52.48 mm",
            "    Internal Radius       =    26.24 mm",
            "    Material              = " + Bytes(name),
            "",
            "    Weight                =     " + Bytes(weight) + " kg/m",
            "    Cross Sectional Area  =   692.67 mm2",
            "    OD. C.S.A.            =  2855.78 mm2",
            "    ID. C.S.A.            =  2163.10 mm2",
            "",
            "    Section Modulus,    Z =  9.18E+3 mm3",
            "    Moment of Inertia,  I =  2.77E+5 mm4",
            "    Radius of Gyration, r =  2.00E+1 mm",
            "",
            "    End of data.",
        };
        // A failed QCOMPARE leaves the slot, so the loop below cannot index past the end of
        // expected.
        QCOMPARE(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i], expected[i]);
        }
    }

    // Whatever the texts and values, the report keeps its 22 lines, and every line from 5
    // to 20 that has text has its "=" in column 27.
    void equalsColumnHolds_data() {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<QByteArray>("bore");
        QTest::addColumn<float>("area");
        QTest::newRow("empty texts") << QByteArray() << QByteArray() << 692.67f;
        QTest::newRow("255-character size") << QByteArray(255, 'S') << QByteArray("50") << 1.0f;
        QTest::newRow("long bore") << QByteArray("2") << QByteArray(40, '9') << 1.0f;
        QTest::newRow("exponent form") << QByteArray("2") << QByteArray("50") << 3.0e9f;
        QTest::newRow("negative") << QByteArray("2") << QByteArray("50") << -12345.6f;
    }

    void equalsColumnHolds() {
        QFETCH(QByteArray, size);
        QFETCH(QByteArray, bore);
        QFETCH(float, area);
        SectionProperties p = WorkedExample(0);
        p.SizeText = Bytes(size);
        p.BoreText = Bytes(bore);
        // The same value goes into lines printed with two decimals (the areas) and into lines
        // printed with an exponent (modulus and moment), so both formats meet it.
        p.CrossSectionArea = p.OutsideArea = p.InsideArea = area;
        p.SectionModulus = p.MomentOfInertia = area;
        const std::vector<std::string> lines = ReportLines(p, "Stainless steel", kTitle, '.');
        QCOMPARE(lines.size(), std::size_t{22});
        for (std::size_t i = 4; i < 20; ++i) {
            if (!lines[i].empty()) {
                // Index 26 is column 27. The size is tested first, so a line that is too short
                // fails here instead of being read past its end.
                QVERIFY2(lines[i].size() > 26 && lines[i][26] == '=', lines[i].c_str());
            }
        }
    }

    void valueAlignment_data() {
        QTest::addColumn<QByteArray>("bore");
        QTest::addColumn<QByteArray>("line");
        // The value is right-aligned in 8 characters after "= ": "1200" gets four blanks before
        // it, and the unit stays in the same place.
        QTest::newRow("4 characters")
            << QByteArray("1200") << QByteArray("    Nominal Bore, NB.     =     1200 mm");
        QTest::newRow("8 characters fill 29 to 36")
            << QByteArray("12345678") << QByteArray("    Nominal Bore, NB.     = 12345678 mm");
        QTest::newRow("10 characters lose the last two")
            << QByteArray("1234567890") << QByteArray("    Nominal Bore, NB.     = 12345678 mm");
        QTest::newRow("empty bore")
            << QByteArray("") << QByteArray("    Nominal Bore, NB.     =          mm");
    }

    void valueAlignment() {
        QFETCH(QByteArray, bore);
        QFETCH(QByteArray, line);
        SectionProperties p = WorkedExample(0);
        p.BoreText = Bytes(bore);
        QCOMPARE(ReportLines(p, "Carbon steel", kTitle, '.')[6], Bytes(line));
    }

    void emptyClassEndsWithTheBlank() {
        SectionProperties p = WorkedExample(0);
        p.ClassText.clear();
        // Size and class are joined by a blank that stays when the class is empty, so the line
        // ends in "2 ".
        QCOMPARE(ReportLines(p, "Carbon steel", kTitle, '.')[4],
                 std::string("    Pipe Size             = 2 "));
    }

    void longLengthsKeepTheirLeftEnd() {
        SectionProperties p = WorkedExample(0);
        // Below 2^24, so a single holds it exactly. Its text has 10 characters and the field 8, so
        // the two zeros are cut and the separator stays.
        p.OutsideArea = 1234567.0f;  // "1234567.00"
        QCOMPARE(ReportLines(p, "Carbon steel", kTitle, '.')[14],
                 std::string("    OD. C.S.A.            = 1234567. mm2"));
    }
};

QTEST_APPLESS_MAIN(TestReportLines)
#include "test_report_lines.moc"

#include "report/report_lines.h"

#include "properties/calculate_properties.h"
#include "properties/fake_table.h"
#include "test_support.h"

using namespace ferrolin;

namespace {

// The worked example as the calculation stores it.
SectionProperties WorkedExample(int material) {
    SectionProperties p;
    CalculateProperties(FakeTable::WorkedExample(), 9, 7, material, {0.00000785f, 0.00000833f},
                        '.', p);
    return p;
}

const char* const kTitle = " Ferrolin by Tadwick, version 1.1.23";

}  // namespace

class TestReportLines : public QObject {
    Q_OBJECT

private slots:
    void workedExample_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("weight");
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
        const std::vector<std::string> expected = {
            "    Ferrolin by Tadwick, version 1.1.23",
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
        QCOMPARE(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i], expected[i]);
        }
        QCOMPARE(lines[10].size(), material == 0 ? std::size_t{40} : std::size_t{43});
        // "=" in column 27 on every line from 5 to 20 that has text.
        for (std::size_t i = 4; i < 20; ++i) {
            if (!lines[i].empty()) {
                QCOMPARE(lines[i][26], '=');
            }
        }
    }

    void valueAlignment_data() {
        QTest::addColumn<QByteArray>("bore");
        QTest::addColumn<QByteArray>("line");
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
        QCOMPARE(ReportLines(p, "Carbon steel", kTitle, '.')[4],
                 std::string("    Pipe Size             = 2 "));
    }

    void longLengthsKeepTheirLeftEnd() {
        SectionProperties p = WorkedExample(0);
        p.OutsideArea = 1234567.0f;  // "1234567.00"
        QCOMPARE(ReportLines(p, "Carbon steel", kTitle, '.')[14],
                 std::string("    OD. C.S.A.            = 1234567. mm2"));
    }
};

QTEST_APPLESS_MAIN(TestReportLines)
#include "test_report_lines.moc"

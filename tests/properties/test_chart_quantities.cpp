// The chart's quantities: the worked example in both materials to the character, worked by
// hand from the formulas; a failing calculation; walls at the edges; the published charts
// within 1 %; and the three-decimal length format at its edges.
#include "properties/section/chart_quantities.h"

#include <QtTest/QtTest>
#include <map>

#include "errors/error.h"
#include "properties/numbers/number_formats.h"
#include "properties/selection/quantity_texts.h"
#include "support/bytes.h"
#include "support/fake_table.h"
#include "support/worked_example.h"

using namespace ferrolin;

namespace {

// Every text of the sheet's order, SI then US, joined by blanks.
QByteArray Texts(const SectionProperties& p, const ChartQuantities& c, Units units) {
    // One call gives one unit system, so the tests call it twice. The order of the 14 texts comes
    // from kSheetQuantities, and a change there means reordering every expected row below.
    QByteArray texts;
    for (const Quantity quantity : Shown(kSheetQuantities, {})) {
        texts += QByteArray::fromStdString(QuantityText(quantity, units, {p, c}, '.')) + ' ';
    }
    return texts.trimmed();
}

// Builds a pipe from two cells alone: the outside diameter at (2, 1) and the wall at (3, 1),
// matching the indexes 3 and 1 passed to the calculation. Both are text in millimetres with a
// point, so they go through the same reading as a real table. Material 0 is carbon steel.
SectionProperties Pipe(const char* outside, const char* wall, int material = 0) {
    FakeTable table;
    table.Set(2, 1, outside).Set(3, 1, wall);
    SectionProperties p;
    CalculateProperties(table, 3, 1, material, kShippedDensities, '.', p);
    return p;
}

}  // namespace

// Results pass through two stages here: CalculateProperties gives the SI properties, and
// CalculateChartQuantities adds the water-filled mass, the surface, the volume and the US figures.
// A wrong text can come from either stage or from the formatting.
class TestChartQuantities : public QObject {
    Q_OBJECT

private slots:
    // 2" Sch 40: OD 60.3, wall 3.91. Water: 2163.10 mm2 x 1000 mm x 1E-6 kg/mm3 = 2.163 kg
    // a metre; surface pi x 60.3 / 1000; volume 2163.10 / 1000; then each figure divided by
    // its unit's exact size in mm, mm2, ... and lb/ft from kg/m x 0.3048 / 0.45359237.
    void workedExample_data() {
        // In each row the texts run wall, outside diameter, inside diameter, inside radius, mass,
        // water-filled mass, metal, outside and inside areas, section modulus, moment of inertia,
        // radius of gyration, surface and volume. For example, 5.44 + 2.16 gives the filled mass
        // 7.60, and 60.3 / 25.4 gives 2.374 in.
        QTest::addColumn<int>("material");
        QTest::addColumn<QByteArray>("si");
        QTest::addColumn<QByteArray>("us");
        QTest::newRow("carbon steel")
            << 0
            << QByteArray(
                   "3.91 60.30 52.48 26.24 5.44 7.60 692.67 2855.78 2163.10 9.18E+3 "
                   "2.77E+5 2.00E+1 1.89E-1 2.16E+0")
            << QByteArray(
                   "0.154 2.374 2.066 1.033 3.65 5.11 1.074 4.426 3.353 5.60E-1 6.65E-1 "
                   "7.87E-1 6.22E-1 1.74E-1");
        // Only the two masses move with the material, by the same amount in each system: 5.44 to
        // 5.77 and 7.60 to 7.93 in SI, 3.65 to 3.88 and 5.11 to 5.33 in US units. The water adds
        // the same 2.163 kg either way.
        QTest::newRow("stainless steel")
            << 1
            << QByteArray(
                   "3.91 60.30 52.48 26.24 5.77 7.93 692.67 2855.78 2163.10 9.18E+3 "
                   "2.77E+5 2.00E+1 1.89E-1 2.16E+0")
            << QByteArray(
                   "0.154 2.374 2.066 1.033 3.88 5.33 1.074 4.426 3.353 5.60E-1 6.65E-1 "
                   "7.87E-1 6.22E-1 1.74E-1");
    }

    void workedExample() {
        QFETCH(int, material);
        QFETCH(QByteArray, si);
        QFETCH(QByteArray, us);
        const SectionProperties p = WorkedExample(material);
        const ChartQuantities c = CalculateChartQuantities(p, kDefaultWaterDensity);
        QCOMPARE(Texts(p, c, Units::Si), si);
        QCOMPARE(Texts(p, c, Units::Us), us);
        // Each US figure comes from the stored SI single, rounded once.
        QCOMPARE(c.WallInches, static_cast<float>(Extended{p.WallThickness} / 25.4L));
        // The radius starts from the inside diameter in millimetres, 52.48 / 2 / 25.4 = 1.033, and
        // not from the inches already rounded to a single.
        QCOMPARE(c.RadiusInches, static_cast<float>((Extended{p.InsideDiameter} / 2) / 25.4L));
        // About 7.6006 kg/m x 0.3048 / 0.45359237 = 5.107 lb/ft, printed as 5.11. The conversion
        // starts from the stored filled mass, not from a sum of converted masses.
        QCOMPARE(c.WaterFilledPoundsPerFoot,
                 static_cast<float>((Extended{c.WaterFilledMass} * 0.3048L) / 0.45359237L));
    }

    // The solid bar has a wall of half its diameter, so its filled mass equals its mass, 15.41,
    // and its radius of gyration is a quarter of the diameter, 12.5.
    void edges_data() {
        QTest::addColumn<QByteArray>("outside");
        QTest::addColumn<QByteArray>("wall");
        QTest::addColumn<QByteArray>("si");
        QTest::addColumn<QByteArray>("us");
        // A solid bar: no inside, so no water and no volume.
        QTest::newRow("zero inside area")
            << QByteArray("50") << QByteArray("25")
            << QByteArray(
                   "25.00 50.00 0.00 0.00 15.41 15.41 1963.50 1963.50 0.00 1.23E+4 "
                   "3.07E+5 1.25E+1 1.57E-1 0.00E+0")
            << QByteArray(
                   "0.984 1.969 0.000 0.000 10.36 10.36 3.043 3.043 0.000 7.49E-1 "
                   "7.37E-1 4.92E-1 5.15E-1 0.00E+0");
        // The wall prints as 0.00 yet is not zero, so the radius of gyration still has a metal
        // area to divide by. The two diameters, 10.3 and 10.298, print alike in millimetres but
        // part in inches: 0.4055 rounds to 0.406 and 0.4054 to 0.405.
        QTest::newRow("tiny wall")
            << QByteArray("10.3") << QByteArray("0.001")
            << QByteArray(
                   "0.00 10.30 10.30 5.15 0.00 0.08 0.03 83.32 83.29 8.33E-2 4.29E-1 "
                   "3.64E+0 3.24E-2 8.33E-2")
            << QByteArray(
                   "0.000 0.406 0.405 0.203 0.00 0.06 0.000 0.129 0.129 5.08E-6 1.03E-6 "
                   "1.43E-1 1.06E-1 6.71E-3");
        // Seven significant digits, then the exponent form, in both systems; each figure is
        // the single nearest its value (the water-filled lb/ft is 51826343936).
        QTest::newRow("huge wall")
            << QByteArray("4000000") << QByteArray("1000000")
            << QByteArray(
                   "1000000.00 4000000.00 2000000.00 1000000.00 7.398451E10 7.71261E10 "
                   "9.424778E12 1.256637E13 3.141593E12 5.89E+18 1.18E+25 1.12E+6 1.26E+4 "
                   "3.14E+9")
            << QByteArray(
                   "39370.080 157480.300 78740.160 39370.080 4.971529E10 5.182634E10 "
                   "1.460844E10 1.947791E10 4.869478E09 3.59E+14 2.83E+19 4.40E+4 4.12E+4 "
                   "2.53E+8");
    }

    void edges() {
        QFETCH(QByteArray, outside);
        QFETCH(QByteArray, wall);
        QFETCH(QByteArray, si);
        QFETCH(QByteArray, us);
        const SectionProperties p = Pipe(outside.constData(), wall.constData());
        const ChartQuantities c = CalculateChartQuantities(p, kDefaultWaterDensity);
        QCOMPARE(Texts(p, c, Units::Si), si);
        QCOMPARE(Texts(p, c, Units::Us), us);
    }

    // A water density too large for the water-filled mass to be stored is an overflow.
    void failingCalculation() {
        // The density itself fits a single, whose limit is about 3.4e38. The fault comes from the
        // water's mass, 2163.10 x 1000 x 3e38, or about 6.5e44.
        QVERIFY_THROWS_EXCEPTION(Error, CalculateChartQuantities(WorkedExample(), 3e38f));
        try {
            // This second call is only for the message. Its catch block would be skipped if
            // nothing were thrown, so the check above is what proves that the call fails.
            CalculateChartQuantities(WorkedExample(), 3e38f);
        } catch (const Error& error) {
            QCOMPARE(error.Message(), std::string("Floating point overflow"));
        }
    }

    // B36.10, Sch 40, carbon steel at the default density, each within 1 %; "water" is the
    // water-filled mass less the mass.
    void publishedCharts_data() {
        // Each row checks one quantity of one pipe, so a failure names both, as in "2in water".
        QTest::addColumn<QByteArray>("outside");
        QTest::addColumn<QByteArray>("wall");
        QTest::addColumn<QByteArray>("quantity");
        QTest::addColumn<double>("chart");
        // Outside diameter and wall in millimetres, while the chart figures below are in US units,
        // so these rows check the conversions as well as the formulas.
        const QByteArray two[2] = {"60.3", "3.91"};
        const QByteArray four[2] = {"114.3", "6.02"};
        const std::pair<const char*, double> twoChecks[] = {
            {"lb/ft", 3.65}, {"water", 1.45}, {"ft2/ft", 0.622}, {"ID", 2.067},
            {"I", 0.666},    {"Z", 0.561},    {"r", 0.787}};
        // The 4 in pipe has no radius of gyration among its checks, so it gives six rows against
        // seven for the 2 in pipe.
        const std::pair<const char*, double> fourChecks[] = {{"lb/ft", 10.79},  {"water", 5.51},
                                                             {"ft2/ft", 1.178}, {"ID", 4.026},
                                                             {"I", 7.23},       {"Z", 3.21}};
        for (const auto& [quantity, chart] : twoChecks) {
            QTest::addRow("2in %s", quantity) << two[0] << two[1] << QByteArray(quantity) << chart;
        }
        for (const auto& [quantity, chart] : fourChecks) {
            QTest::addRow("4in %s", quantity)
                << four[0] << four[1] << QByteArray(quantity) << chart;
        }
    }

    void publishedCharts() {
        QFETCH(QByteArray, outside);
        QFETCH(QByteArray, wall);
        QFETCH(QByteArray, quantity);
        QFETCH(double, chart);
        const ChartQuantities c = CalculateChartQuantities(
            Pipe(outside.constData(), wall.constData()), kDefaultWaterDensity);
        // The keys must match the names in the data rows letter for letter, since at() throws for
        // a missing one. The water is found by subtraction: for the 2 in pipe 5.107 - 3.654 =
        // 1.453, against 1.45 in the chart.
        const std::map<QByteArray, double> ours = {
            {"lb/ft", c.MassPoundsPerFoot},
            {"water", c.WaterFilledPoundsPerFoot - c.MassPoundsPerFoot},
            {"ft2/ft", c.OutsideSurfaceSquareFeetPerFoot},
            {"ID", c.InsideDiameterInches},
            {"I", c.MomentOfInertiaQuarticInches},
            {"Z", c.SectionModulusCubicInches},
            {"r", c.RadiusOfGyrationInches},
        };
        const double value = ours.at(quantity);
        // The margin is relative to the chart figure, which must be positive for the limit to make
        // sense. For the 2 in inside diameter, 2.066 against 2.067 is off by 0.001 where 0.0207 is
        // allowed.
        QVERIFY2(std::abs(value - chart) <= 0.01 * chart,
                 qPrintable(QString("%1 against the chart's %2").arg(value).arg(chart)));
    }

    void fineLengthFormat_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("zero") << 0.0 << '.' << QByteArray("0.000");
        // Neither a negative zero nor a negative that rounds to zero, such as -0.0004 below, may
        // print a minus sign.
        QTest::newRow("negative zero") << -0.0 << '.' << QByteArray("0.000");
        QTest::newRow("24 in") << 24.0 << '.' << QByteArray("24.000");
        // 0.0625 is exact in binary, so this is a true half and not a value that merely prints
        // like one. The same holds for -0.1875, where the half goes away from zero to -0.188.
        QTest::newRow("a half up") << 0.0625 << '.' << QByteArray("0.063");
        // To seven digits this value is 0.06250000, which would then round up to 0.063. The
        // expected 0.062 shows that the third decimal is rounded from the value itself and not
        // from an already rounded figure.
        QTest::newRow("just below a half") << 0.06249999999999999 << '.' << QByteArray("0.062");
        QTest::newRow("negative half") << -0.1875 << '.' << QByteArray("-0.188");
        QTest::newRow("a negative that rounds to zero") << -0.0004 << '.' << QByteArray("0.000");
        QTest::newRow("comma") << 2.0625 << ',' << QByteArray("2,063");
        // The round-up runs through every nine and adds a digit before the point, so the text
        // grows from four whole digits to five.
        QTest::newRow("a half that carries") << 9999.99951171875 << '.' << QByteArray("10000.000");
        // Only seven significant digits are kept: 12345.6789 becomes 12345.68, and a zero fills
        // the third decimal.
        QTest::newRow("seven digits") << 12345.6789 << '.' << QByteArray("12345.680");
        // Here all seven digits stand before the point, so .891 rounds the last of them up and the
        // decimals are only zeros.
        QTest::newRow("the digit limit") << 1234567.891 << '.' << QByteArray("1234568.000");
        // From 10000000 on, the whole part needs more than seven digits and the exponent form
        // takes over, with a two-digit exponent. Trailing zeros are dropped there, so the next row
        // gives 1E07 and not 1.000000E07.
        QTest::newRow("exponent form") << 12345678.0 << '.' << QByteArray("1.234568E07");
        QTest::newRow("a round exponent form") << 10000000.0 << '.' << QByteArray("1E07");
    }

    void fineLengthFormat() {
        QFETCH(double, value);
        QFETCH(char, separator);
        QFETCH(QByteArray, text);
        QCOMPARE(FineLengthFormat(value, separator), Bytes(text));
        // The same rule as the two-decimal format wherever the third decimal does not count.
        if (value >= 10000000.0) {
            // The last two rows reach this check. Both formats must change to the exponent form at
            // the same limit, or a large length would look different in millimetres and inches.
            QCOMPARE(FineLengthFormat(value, separator), LengthFormat(value, separator));
        }
    }
};

// No application object is created, as these tests need no event loop or window. The .moc file is
// included because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestChartQuantities)
#include "test_chart_quantities.moc"

/*
 * Runs CalculateProperties on a fake table holding one pipe whose figures are known, then changes
 * cells to drive the calculation to its edges. A call reads the wall, the outside diameter and the
 * texts from the table and stores its results one by one in the SectionProperties passed in. A
 * fault leaves as an Error partway through, so the failure tests pass in known old values and look
 * at which fields changed. The order of storing is therefore part of what is checked, and Field
 * spells it out.
 */
#include "properties/section/calculate_properties.h"

#include "properties/numbers/number_formats.h"
#include "support/bytes.h"
#include "support/fake_table.h"

using namespace ferrolin;

namespace {

// In kg/mm3, carbon steel first and stainless steel second. Material index 1 takes the second.
const MaterialDensities kDefaultDensities{0.00000785f, 0.00000833f};

// A calculation that went before, so that a failure shows which fields it kept.
SectionProperties Previous() {
    SectionProperties p;
    // The numbers 1 to 11 all differ, so a kept field can be told from a new result and from a
    // neighbour's value. They do not follow the order of storing: the cross-section area is 6 here
    // but has index 7 in Field.
    p.Density = 1;
    p.WallThickness = 2;
    p.OutsideDiameter = 3;
    p.InsideDiameter = 4;
    p.MassPerMetre = 5;
    p.CrossSectionArea = 6;
    p.OutsideArea = 7;
    p.InsideArea = 8;
    p.SectionModulus = 9;
    p.MomentOfInertia = 10;
    p.RadiusOfGyration = 11;
    p.SizeText = "old size";
    p.ClassText = "old class";
    p.BoreText = "old bore";
    return p;
}

std::string L(float v) { return LengthFormat(v, '.'); }
std::string S(float v) { return ScientificFormat(v, '.'); }

// The fields in their order of storing; a failure at step n leaves fields n and later.
constexpr int kFieldCount = 11;
// The index must be 0 to 10, while step numbers in the comments count from 1: step 8 is index 7,
// the cross-section area. The list has to follow CalculateProperties, with both circle areas ahead
// of their difference; otherwise the loops in faults would look at the wrong fields.
float Field(const SectionProperties& p, int index) {
    const float fields[kFieldCount] = {p.Density,         p.WallThickness,    p.OutsideDiameter,
                                       p.InsideDiameter,  p.MassPerMetre,     p.InsideArea,
                                       p.OutsideArea,     p.CrossSectionArea, p.SectionModulus,
                                       p.MomentOfInertia, p.RadiusOfGyration};
    return fields[index];
}

}  // namespace

class TestCalculateProperties : public QObject {
    Q_OBJECT

private slots:
    // The mass follows from the metal area: 692.67 mm2 x 1000 mm x 0.00000785 kg/mm3 = 5.44 kg a
    // metre, and 5.77 kg with 0.00000833.
    void workedExample_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<float>("density");
        QTest::newRow("carbon steel") << 0 << "5.44" << 0.00000785f;
        QTest::newRow("stainless steel") << 1 << "5.77" << 0.00000833f;
        QTest::newRow("other index uses carbon steel") << 7 << "5.44" << 0.00000785f;
    }

    void workedExample() {
        QFETCH(int, material);
        QFETCH(QString, mass);
        QFETCH(float, density);
        SectionProperties p;
        // With indexes 9 and 7 the wall is cell (9, 7), the outside diameter (2, 7), the size text
        // (0, 7) and the class text (9, 0). Later tests overwrite these same cells.
        CalculateProperties(FakeTable::WorkedExample(), 9, 7, material, kDefaultDensities, '.', p);

        QCOMPARE(p.Density, density);
        QCOMPARE(p.WallThickness, 3.91f);
        QCOMPARE(p.OutsideDiameter, 60.3f);
        QCOMPARE(L(p.WallThickness), "3.91");
        QCOMPARE(L(p.OutsideDiameter), "60.30");
        QCOMPARE(L(p.InsideDiameter), "52.48");
        QCOMPARE(LengthFormat(Radius(p), '.'), "26.24");
        QCOMPARE(QString::fromStdString(L(p.MassPerMetre)), mass);
        // The printed areas differ by 692.68, but the stored ones, about 2855.778 and 2163.105,
        // differ by 692.67. Rounding before the subtraction would fail here.
        QCOMPARE(L(p.CrossSectionArea), "692.67");
        QCOMPARE(L(p.OutsideArea), "2855.78");
        QCOMPARE(L(p.InsideArea), "2163.10");
        // The moment of inertia is about 276647 mm4, so the modulus is 2 x 276647 / 60.3 = 9176
        // and the radius of gyration is the root of 276647 / 692.67, or 19.98.
        QCOMPARE(S(p.SectionModulus), "9.18E+3");
        QCOMPARE(S(p.MomentOfInertia), "2.77E+5");
        QCOMPARE(S(p.RadiusOfGyration), "2.00E+1");
        QCOMPARE(p.SizeText, "2");
        QCOMPARE(p.ClassText, "STD");
        QCOMPARE(p.BoreText, "50");
        // Step 8 subtracts the two stored areas, nothing else.
        QCOMPARE(p.CrossSectionArea,
                 static_cast<float>(static_cast<long double>(p.OutsideArea) - p.InsideArea));
    }

    void materialSwitchChangesOnlyDensityAndMass() {
        const FakeTable table = FakeTable::WorkedExample();
        SectionProperties carbon;
        SectionProperties stainless;
        CalculateProperties(table, 9, 7, 0, kDefaultDensities, '.', carbon);
        CalculateProperties(table, 9, 7, 1, kDefaultDensities, '.', stainless);
        QVERIFY(carbon.MassPerMetre != stainless.MassPerMetre);
        // Once the two fields that depend on the material are levelled, comparing the whole
        // structs covers the rest. Another field that varied with the material would fail this
        // test.
        stainless.Density = carbon.Density;
        stainless.MassPerMetre = carbon.MassPerMetre;
        QVERIFY(stainless == carbon);
    }

    void textsAreCutTo255() {
        FakeTable table = FakeTable::WorkedExample();
        // 300 characters are well over the limit and 256 just one over it, so an error of one in
        // the cut shows in the class text.
        table.Set(0, 7, std::string(300, 'S')).Set(9, 0, std::string(256, 'C'));
        SectionProperties p;
        CalculateProperties(table, 9, 7, 0, kDefaultDensities, '.', p);
        QCOMPARE(p.SizeText, std::string(255, 'S'));
        QCOMPARE(p.ClassText, std::string(255, 'C'));
    }

    void decimalSeparatorReachesBothCells() {
        FakeTable table = FakeTable::WorkedExample();
        // The wall and the outside diameter are read separately, so both cells need the comma to
        // show that each reading gets the separator.
        table.Set(9, 7, "3,91").Set(2, 7, "60,3");
        SectionProperties p;
        CalculateProperties(table, 9, 7, 0, kDefaultDensities, ',', p);
        QCOMPARE(p.WallThickness, 3.91f);
        QCOMPARE(p.OutsideDiameter, 60.3f);
    }

    // Each fault stops at its step: fields before it hold the new calculation, the failing
    // field and all after it (texts included) the previous one.
    void faults_data() {
        QTest::addColumn<QByteArray>("wall");
        QTest::addColumn<QByteArray>("outside");
        QTest::addColumn<int>("failingField");  // index in storing order
        QTest::addColumn<QString>("message");

        // These faults carry fixed messages, while text that is no number is quoted in its message
        // exactly as the cell holds it, blanks included.
        const QString invalid = "Invalid floating point operation";
        const QString byZero = "Floating point division by zero";
        const QString overflow = "Floating point overflow";
        QTest::newRow("wall not a number") << QByteArray("3.91x") << QByteArray("60.3") << 1
                                           << "'3.91x' is not a valid floating point value";
        QTest::newRow("hyphen with a blank") << QByteArray("- ") << QByteArray("60.3") << 1
                                             << "'- ' is not a valid floating point value";
        QTest::newRow("empty outside diameter") << QByteArray("3.91") << QByteArray("") << 2
                                                << "'' is not a valid floating point value";
        // 1e39 is a valid number, but the largest single is about 3.4e38, so the fault comes from
        // storing it and not from reading it.
        QTest::newRow("wall overflows a single")
            << QByteArray("1e39") << QByteArray("60.3") << 1 << overflow;
        QTest::newRow("outside overflows a single")
            << QByteArray("3.91") << QByteArray("4e38") << 2 << overflow;
        // Both inputs fit a single, but the inside diameter is 1e38 + 2 x 3e38 = 7e38, which does
        // not.
        QTest::newRow("inside diameter overflows")
            << QByteArray("-3e38") << QByteArray("1e38") << 3 << overflow;
        // Here the inside diameter is 1e38 + 2 x 1e38 = 3e38 and still fits, so the next step, the
        // mass, is the first to fail.
        QTest::newRow("mass overflows")
            << QByteArray("-1e38") << QByteArray("1e38") << 4 << overflow;
        // The section modulus is the first result divided by the outside diameter, so everything
        // up to the cross-section area is stored.
        QTest::newRow("outside diameter zero")
            << QByteArray("3.91") << QByteArray("0") << 8 << byZero;
        // With no metal, the moment of inertia and the area are both 0, and the radius of gyration
        // needs 0 / 0, which is invalid rather than a division by zero.
        QTest::newRow("zero wall") << QByteArray("0") << QByteArray("60.3") << 10 << invalid;
        // 1e-50 lies below the smallest positive single, about 1.4e-45, so the wall becomes 0 and
        // ends like the row above.
        QTest::newRow("wall stored as zero")
            << QByteArray("1e-50") << QByteArray("60.3") << 10 << invalid;
        // The inside diameter is 60.3 - 120.6 = -60.3. Squared, it gives the same area as the
        // outside, so the metal area is 0 again.
        QTest::newRow("wall equal to outside")
            << QByteArray("60.3") << QByteArray("60.3") << 10 << invalid;
    }

    void faults() {
        QFETCH(QByteArray, wall);
        QFETCH(QByteArray, outside);
        QFETCH(int, failingField);
        QFETCH(QString, message);

        FakeTable table = FakeTable::WorkedExample();
        table.Set(9, 7, Bytes(wall)).Set(2, 7, Bytes(outside));
        const SectionProperties before = Previous();
        SectionProperties p = before;
        try {
            // Material 1 gives a density that differs from the old value 1, so the first field
            // shows that the calculation began.
            CalculateProperties(table, 9, 7, 1, kDefaultDensities, '.', p);
            QFAIL("the calculation did not fail");
        } catch (const Error& error) {
            QCOMPARE(QString::fromStdString(error.Message()), message);
        }
        QCOMPARE(p.Density, 0.00000833f);  // step 1 never fails
        for (int i = failingField; i < kFieldCount; ++i) {
            QCOMPARE(Field(p, i), Field(before, i));
        }
        // The fields before the fault must have changed, or a calculation that stored nothing
        // until its end would pass the loop above.
        for (int i = 1; i < failingField; ++i) {
            QVERIFY2(Field(p, i) != Field(before, i), qPrintable(QString::number(i)));
        }
        QCOMPARE(p.SizeText, before.SizeText);
        QCOMPARE(p.ClassText, before.ClassText);
        QCOMPARE(p.BoreText, before.BoreText);
    }

    void zeroWallStoresUpToTheRoot() {
        FakeTable table = FakeTable::WorkedExample();
        table.Set(9, 7, "0");
        SectionProperties p = Previous();
        QVERIFY_THROWS_EXCEPTION(Error,
                                 CalculateProperties(table, 9, 7, 0, kDefaultDensities, '.', p));
        // A wall of 0 makes both diameters equal, so the differences below come out as exactly 0.
        // Only the last number, the radius of gyration, keeps its old 11.
        QCOMPARE(p.InsideDiameter, p.OutsideDiameter);
        QCOMPARE(p.MassPerMetre, 0.0f);
        QCOMPARE(p.InsideArea, p.OutsideArea);
        QCOMPARE(p.CrossSectionArea, 0.0f);
        QCOMPARE(p.SectionModulus, 0.0f);
        QCOMPARE(p.MomentOfInertia, 0.0f);
        QCOMPARE(p.RadiusOfGyration, 11.0f);
    }

    void outsideZeroStoresStepsFourToEight() {
        FakeTable table = FakeTable::WorkedExample();
        table.Set(2, 7, "0");
        SectionProperties p = Previous();
        QVERIFY_THROWS_EXCEPTION(Error,
                                 CalculateProperties(table, 9, 7, 0, kDefaultDensities, '.', p));
        // The inside diameter is 0 - 2 x 3.91 = -7.82 and is stored although negative. Its square
        // gives a positive inside area, so the metal area becomes minus that area.
        QCOMPARE(p.InsideDiameter, -2 * 3.91f);
        QCOMPARE(p.OutsideArea, 0.0f);
        QCOMPARE(p.CrossSectionArea, -p.InsideArea);
        QCOMPARE(p.SectionModulus, 9.0f);
    }

    void thickWalls_data() {
        QTest::addColumn<QByteArray>("wall");
        QTest::addColumn<bool>("negativeResults");
        QTest::newRow("over half the outside diameter") << QByteArray("40") << false;
        // The sign turns when the inside diameter outgrows the outside one in size: a wall of 40
        // gives -19.7 against 60.3, still positive metal, while 70 gives -79.7 and a negative
        // area.
        QTest::newRow("over the outside diameter") << QByteArray("70") << true;
    }

    void thickWalls() {
        QFETCH(QByteArray, wall);
        QFETCH(bool, negativeResults);
        FakeTable table = FakeTable::WorkedExample();
        table.Set(9, 7, Bytes(wall));
        SectionProperties p;
        CalculateProperties(table, 9, 7, 0, kDefaultDensities, '.', p);
        QVERIFY(p.InsideDiameter < 0);
        QCOMPARE(p.MassPerMetre < 0, negativeResults);
        QCOMPARE(p.CrossSectionArea < 0, negativeResults);
        QCOMPARE(p.SectionModulus < 0, negativeResults);
        QCOMPARE(p.MomentOfInertia < 0, negativeResults);
        // A negative moment of inertia over a negative area is positive, so the root exists in
        // both rows.
        QVERIFY(p.RadiusOfGyration > 0);
    }
};

QTEST_APPLESS_MAIN(TestCalculateProperties)
#include "test_calculate_properties.moc"

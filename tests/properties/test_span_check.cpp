// The span check against worked values: the load and the spans of standard-wall pipe full of
// water, by stress and by sag, simply supported and fixed, with a section allowance; the
// load's parts (no contents, mercury, insulation, another load); the cases with no span;
// the inputs refused, and the units.
#include <QtTest/QtTest>
#include <string>

#include "properties/design/span_check.h"
#include "properties/numbers/number_formats.h"
#include "properties/section/calculate_properties.h"
#include "properties/section/chart_quantities.h"
#include "support/bytes.h"
#include "support/fake_table.h"

using namespace ferrolin;

namespace {

float Read(LoadInput input, const char* number, DesignUnit unit) {
    const DesignValue value = ReadLoadInput(input, number, unit, '.');
    if (!value.problem.empty()) {
        qFatal("%s", value.problem.c_str());
    }
    return value.value;
}

// A pipe of the shipped data, carbon steel.
SectionProperties Pipe(const char* outside, const char* wall) {
    FakeTable table;
    table.Set(0, 1, "p").Set(1, 1, "0").Set(2, 1, outside).Set(3, 1, wall).Set(3, 0, "STD");
    SectionProperties p;
    CalculateProperties(table, 3, 1, 0, MaterialDensities{0.00000785f, 0.00000833f}, '.', p);
    return p;
}

SpanSection SectionOf(const SectionProperties& p) {
    return {p.OutsideDiameter, p.WallThickness,  p.MassPerMetre,
            p.InsideArea,      p.SectionModulus, p.MomentOfInertia};
}

// The case of the checks: water, bare, Sb 2300 psi, Em 203 GPa, δ 0.1 in.
LoadCase WaterCase() {
    LoadCase load;
    load.contents = kDefaultWaterDensity;
    load.bendingStress = Read(LoadInput::BendingStress, "2300", DesignUnit::Psi);
    load.elasticModulus = Read(LoadInput::Modulus, "203", DesignUnit::GPa);
    load.sag = Read(LoadInput::Sag, "0.1", DesignUnit::Inch);
    return load;
}

QByteArray Length(std::optional<float> value) {
    return value ? QByteArray::fromStdString(LengthFormat(*value, '.')) : QByteArray("none");
}

QByteArray Texts(const SpanCheck& c) {
    return Length(c.load) + " " + Length(c.spanByStress) + " " + Length(c.spanBySag) + " " +
           Length(c.span);
}

}  // namespace

class TestSpanCheck : public QObject {
    Q_OBJECT

private slots:
    void workedValues_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("allowance");  // mm
        QTest::addColumn<QByteArray>("texts");      // load, by stress, by sag, span
        QTest::newRow("simply supported")
            << int(SpanModel::Simple) << QByteArray("0") << QByteArray("7.60 3.95 3.48 3.48");
        QTest::newRow("fixed at both ends")
            << int(SpanModel::Fixed) << QByteArray("0") << QByteArray("7.60 4.84 5.21 4.84");
        QTest::newRow("1.5 mm off the wall")
            << int(SpanModel::Simple) << QByteArray("1.5") << QByteArray("7.60 3.22 3.14 3.14");
    }

    // 2" Sch 40 carbon steel full of water, bare.
    void workedValues() {
        QFETCH(int, model);
        QFETCH(QByteArray, allowance);
        QFETCH(QByteArray, texts);
        LoadCase load = WaterCase();
        load.model = SpanModel(model);
        load.sectionAllowance =
            Read(LoadInput::SectionAllowance, allowance.constData(), DesignUnit::Millimetre);
        const SpanCheck check = CheckSpan(load, SectionOf(Pipe("60.3", "3.91")));
        QCOMPARE(Texts(check), texts);
        QVERIFY(!check.reaches);  // no spacing
    }

    // The power-piping code's suggested spans for water, standard wall, lie below the bare
    // spans of the simply supported pipe: 7, 10, 14, 19 and 23 ft.
    void spansInFeet_data() {
        QTest::addColumn<QByteArray>("outside");
        QTest::addColumn<QByteArray>("wall");
        QTest::addColumn<QByteArray>("feet");
        QTest::addColumn<double>("suggested");
        QTest::newRow("1\"") << QByteArray("33.4") << QByteArray("3.38") << QByteArray("8.64")
                             << 7.0;
        QTest::newRow("2\"") << QByteArray("60.3") << QByteArray("3.91") << QByteArray("11.42")
                             << 10.0;
        QTest::newRow("4\"") << QByteArray("114.3") << QByteArray("6.02") << QByteArray("15.52")
                             << 14.0;
        QTest::newRow("8\"") << QByteArray("219.1") << QByteArray("8.18") << QByteArray("20.84")
                             << 19.0;
        QTest::newRow("12\"") << QByteArray("323.8") << QByteArray("9.53") << QByteArray("24.67")
                              << 23.0;
    }

    void spansInFeet() {
        QFETCH(QByteArray, outside);
        QFETCH(QByteArray, wall);
        QFETCH(QByteArray, feet);
        QFETCH(double, suggested);
        const SpanCheck check =
            CheckSpan(WaterCase(), SectionOf(Pipe(outside.constData(), wall.constData())));
        QVERIFY(check.span);
        QCOMPARE(QByteArray::fromStdString(LengthFormat(Feet(*check.span), '.')), feet);
        QVERIFY(Feet(*check.span) > suggested);
    }

    // The default contents give the water-filled mass to the bit; no contents the bare
    // mass; an insulation of no thickness nothing; mercury, 50 mm of mineral wool and an
    // other load add their own.
    void loadParts() {
        const SectionProperties p = Pipe("60.3", "3.91");
        LoadCase load = WaterCase();
        QCOMPARE(CheckSpan(load, SectionOf(p)).load,
                 CalculateChartQuantities(p, kDefaultWaterDensity).WaterFilledMass);
        load.insulationDensity =
            Read(LoadInput::InsulationDensity, "128", DesignUnit::KilogramPerCubicMetre);
        QCOMPARE(CheckSpan(load, SectionOf(p)).load,
                 CalculateChartQuantities(p, kDefaultWaterDensity).WaterFilledMass);
        load.contents = 0;
        QCOMPARE(CheckSpan(load, SectionOf(p)).load, p.MassPerMetre);
        load.contents = Read(LoadInput::Contents, "13600", DesignUnit::KilogramPerCubicMetre);
        // 5.44 kg/m of steel and 2163.10 mm2 of mercury, 29.42 kg/m.
        QCOMPARE(Length(CheckSpan(load, SectionOf(p)).load), QByteArray("34.86"));
        load.contents = kDefaultWaterDensity;
        load.insulation = Read(LoadInput::Insulation, "50", DesignUnit::Millimetre);
        // (160.3² - 60.3²) π/4 = 17326 mm2 of wool at 128 kg/m3: 2.22 kg/m.
        QCOMPARE(Length(CheckSpan(load, SectionOf(p)).load), QByteArray("9.82"));
        load.otherLoad = Read(LoadInput::OtherLoad, "1", DesignUnit::PoundPerFoot);
        QCOMPARE(Length(CheckSpan(load, SectionOf(p)).load), QByteArray("11.31"));
        QCOMPARE(Length(PoundsPerFoot(CheckSpan(load, SectionOf(p)).load)), QByteArray("7.60"));
    }

    // No span where nothing weighs, where the allowance takes the wall, or where a wall
    // thicker than half the diameter makes a radicand negative; a spacing is reached or not.
    void noSpanAndReaches() {
        const SectionProperties p = Pipe("60.3", "3.91");
        LoadCase load = WaterCase();
        load.sectionAllowance = p.WallThickness;
        QCOMPARE(Length(CheckSpan(load, SectionOf(p)).span), QByteArray("none"));
        load.sectionAllowance = 4;
        QCOMPARE(Length(CheckSpan(load, SectionOf(p)).spanBySag), QByteArray("none"));
        load.sectionAllowance = 0;
        SpanSection weightless = SectionOf(p);
        weightless.massPerMetre = 0;
        load.contents = 0;
        QCOMPARE(Length(CheckSpan(load, weightless).span), QByteArray("none"));
        load.contents = kDefaultWaterDensity;
        // A wall of 12 mm on a 10 mm pipe: an inside diameter of -14 mm, Z and I below 0.
        QCOMPARE(Length(CheckSpan(load, SectionOf(Pipe("10", "12"))).span), QByteArray("none"));
        load.spacing = Read(LoadInput::Spacing, "3.48", DesignUnit::Metre);
        QCOMPARE(CheckSpan(load, SectionOf(p)).reaches, std::optional<bool>(true));
        load.spacing = Read(LoadInput::Spacing, "12", DesignUnit::Foot);
        QCOMPARE(CheckSpan(load, SectionOf(p)).reaches, std::optional<bool>(false));
    }

    void refusedInputs_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<QByteArray>("message");
        const auto row = [](const char* name, LoadInput input, const char* number,
                            const char* message) {
            QTest::newRow(name) << int(input) << QByteArray(number) << QByteArray(message);
        };
        row("not a number", LoadInput::Contents, "water", "Contents density is not a number");
        row("negative density", LoadInput::InsulationDensity, "-1",
            "Insulation density must not be negative");
        row("negative thickness", LoadInput::Insulation, "-1",
            "Insulation thickness must not be negative");
        row("negative load", LoadInput::OtherLoad, "-0.5", "Other load must not be negative");
        row("negative allowance", LoadInput::SectionAllowance, "-1",
            "Section allowance must not be negative");
        row("Sb of 0", LoadInput::BendingStress, "0",
            "Allowable bending stress must be greater than 0");
        row("Em of 0", LoadInput::Modulus, "0", "Elastic modulus must be greater than 0");
        row("a sag of 0", LoadInput::Sag, "0", "Sag limit must be greater than 0");
        row("a negative spacing", LoadInput::Spacing, "-3",
            "Support spacing must be greater than 0");
        row("too large", LoadInput::Spacing, "1e40", "Support spacing is too large");
    }

    void refusedInputs() {
        QFETCH(int, input);
        QFETCH(QByteArray, number);
        QFETCH(QByteArray, message);
        const auto which = static_cast<LoadInput>(input);
        const DesignValue value =
            ReadLoadInput(which, Bytes(number), InfoOf(which).units.front(), '.');
        QCOMPARE(value.problem, Bytes(message));
    }

    // Each unit converts as the check takes it, and is named without regard to case.
    void units() {
        QCOMPARE(Read(LoadInput::Contents, "62.4", DesignUnit::PoundPerCubicFoot),
                 static_cast<float>(62.4L * 0.45359237L / 0.028316846592L / 1e9L));
        QCOMPARE(Read(LoadInput::OtherLoad, "1", DesignUnit::PoundPerFoot),
                 static_cast<float>(0.45359237L / 0.3048L));
        QCOMPARE(Read(LoadInput::Modulus, "29000000", DesignUnit::Psi),
                 static_cast<float>(29000000 * 4.4482216152605L / 645.16L));
        QCOMPARE(Read(LoadInput::Spacing, "10", DesignUnit::Foot), static_cast<float>(3.048L));
        QCOMPARE(UnitNamed(LoadInput::Contents, "KG/M3"), DesignUnit::KilogramPerCubicMetre);
        QCOMPARE(UnitNamed(LoadInput::Modulus, "gpa"), DesignUnit::GPa);
        QCOMPARE(UnitNamed(LoadInput::Spacing, "mm"), std::optional<DesignUnit>());
        QCOMPARE(UnitProblem(LoadInput::Modulus),
                 std::string("Elastic modulus takes one of the units GPa, MPa, psi"));
    }
};

QTEST_APPLESS_MAIN(TestSpanCheck)
#include "test_span_check.moc"

// The flow check against worked values: the friction factor of each formula, a fuel oil and
// a laminar oil worked by hand beside them, and water at 50 m3/h through Sch 40; each formula at
// the edges of its regimes, a smooth and a very rough bore, a tiny and a huge flow; the mass flow
// units against the volume ones; the limits; and the inputs refused.
#include <QtTest/QtTest>
#include <cmath>
#include <string>

#include "errors/error.h"
#include "properties/design/flow_check.h"
#include "properties/design/flow_entry.h"
#include "properties/design/load_entry.h"
#include "properties/numbers/number_formats.h"
#include "properties/section/chart_quantities.h"

using namespace ferrolin;

namespace {

// Goes through the reader the typed fields use, so every test input is also checked for its range.
// A refused text ends the whole run through qFatal, since a mistyped test value must not pass on
// as a number. The density, in kg/mm3, matters to the mass flow units; a volume unit reads without
// it.
float Read(FlowInput input, const char* number, DesignUnit unit, float density = 0) {
    const DesignValue value = ReadFlowInput(input, number, unit, '.', density);
    if (!value.problem.empty()) {
        qFatal("%s", value.problem.c_str());
    }
    return value.value;
}

// kg/m3 as the contents field stores it, in kg/mm3.
float Density(const char* kilogramsPerCubicMetre) {
    // Dividing by 1E9 mm3 in a cubic metre, "1000" becomes 0.000001 kg/mm3. The text has to be a
    // valid density, because the value is taken straight from the reading.
    return ReadLoadInput(LoadInput::Contents, kilogramsPerCubicMetre,
                         DesignUnit::KilogramPerCubicMetre, '.')
        .value;
}

// Builds a case from texts as they would be typed, with the velocity and drop limits left as
// FlowCase starts them. A test that needs a limit sets it on the returned case.
FlowCase Case(const char* rate, DesignUnit unit, const char* density, const char* centipoise,
              const char* roughness, DesignUnit roughnessUnit) {
    FlowCase flow;
    flow.density = Density(density);
    // Read after the density, which turns a mass flow into a volume: 50 000 kg/h at 1000 kg/m3 is
    // 50 m3/h.
    flow.flowRate = Read(FlowInput::FlowRate, rate, unit, flow.density);
    flow.viscosity = Read(FlowInput::Viscosity, centipoise, DesignUnit::Centipoise);
    flow.roughness = Read(FlowInput::Roughness, roughness, roughnessUnit);
    return flow;
}

// The inside diameter a pipe of the shipped data stores: OD - 2t as a single.
float Bore(const char* outside, const char* wall) {
    // The subtraction is done in long double and rounded to a single once, at the end. "60.30" and
    // "3.91" give 52.48; subtracting values already rounded to singles could end on a neighbouring
    // single.
    return static_cast<float>(std::stold(outside) - 2 * std::stold(wall));
}

// Joins the results into one line in the order of the table's texts column: velocity, Reynolds
// number, friction factor, drop in both units, regime. The drop is held in Pa/m, so 2159.4 is
// shown as 215.94 kPa/100 m. Comparing texts checks the values to their shown digits, not to the
// last bit.
QByteArray Texts(const FlowCheck& c) {
    return QByteArray::fromStdString(
        LengthFormat(c.velocity, '.') + " " + DecimalsFormat(c.reynolds, 0, '.') + " " +
        DecimalsFormat(c.friction, 5, '.') + " " +
        LengthFormat(KilopascalsPer100Metres(c.drop), '.') + " " +
        FineLengthFormat(PsiPer100Feet(c.drop), '.') + " " + std::string(RegimeWord(c.regime)));
}

// The expected value has to be above 0, as it is divided by without taking its size. A result that
// is not a number makes the answer not a number too, and then the "less than" test of the caller
// fails as it should.
long double Relative(long double got, long double expected) {
    return std::fabs(got - expected) / expected;
}

}  // namespace

// Qt Test runs the private slots in order of declaration. A slot named with _data fills a table,
// and the slot of the same name without it runs once for each row, fetching the columns by name,
// so a column's name and type must agree in both. Enums cross the tables as int and are cast back.
class TestFlowCheck : public QObject {
    Q_OBJECT

private slots:
    // Darcy's f at Re 1e5 and ε/d 1e-4, and Colebrook's at Re 4e5 and ε/d 0.004, against a
    // 40-digit solution, to a relative 1e-6.
    void frictionFactors_data() {
        QTest::addColumn<int>("formula");
        QTest::addColumn<double>("reynolds");
        QTest::addColumn<double>("relative");
        QTest::addColumn<double>("expected");
        // The first three rows share one point, where the formulas disagree by far more than the
        // tolerance. Even the closest two, Churchill and Swamee-Jain, are 0.00001018 apart, a
        // relative 5.5E-4 against 1E-6, so a row fails if it is computed by another's formula.
        QTest::newRow("Colebrook-White")
            << int(FrictionFormula::Colebrook) << 1e5 << 1e-4 << 0.018513866;
        QTest::newRow("Churchill") << int(FrictionFormula::Churchill) << 1e5 << 1e-4 << 0.018462625;
        QTest::newRow("Swamee-Jain")
            << int(FrictionFormula::SwameeJain) << 1e5 << 1e-4 << 0.018452445;
        // The expected value has five digits, so half a unit in its last place is 0.0000005 /
        // 0.028698 = 1.7E-5, and the row is held to 2E-5. The test recognises the row by this very
        // number: changing it here alone would put the row under the 1E-6 of the others.
        QTest::newRow("Colebrook-White, rough")
            << int(FrictionFormula::Colebrook) << 4e5 << 0.004 << 0.028698;
    }
    void frictionFactors() {
        QFETCH(int, formula);
        QFETCH(double, reynolds);
        QFETCH(double, relative);
        QFETCH(double, expected);
        // CheckedNumber cannot be made from a double, so the columns are cast to Extended first.
        // The double's own rounding, about 1E-16, is far below the tolerance.
        const CheckedNumber f = FrictionFactor(static_cast<FrictionFormula>(formula),
                                               CheckedNumber(static_cast<Extended>(reynolds)),
                                               CheckedNumber(static_cast<Extended>(relative)));
        // The printed digits of the rough one are five.
        QVERIFY2(Relative(f.Value(), expected) < (expected == 0.028698 ? 2e-5 : 1e-6),
                 std::to_string(static_cast<double>(f.Value())).c_str());
    }

    // Where the formulas change, and the bores at the ends of roughness: a 40-digit model's
    // values to a relative 1e-6.
    void frictionAtItsEdges_data() {
        // The columns repeat those of frictionFactors_data in name and type, because the same test
        // body fetches them.
        QTest::addColumn<int>("formula");
        QTest::addColumn<double>("reynolds");
        QTest::addColumn<double>("relative");
        QTest::addColumn<double>("expected");
        constexpr int cw = int(FrictionFormula::Colebrook);
        constexpr int sj = int(FrictionFormula::SwameeJain);
        constexpr int ch = int(FrictionFormula::Churchill);
        // Colebrook-White and Swamee-Jain switch to 64/Re below 2000, and 2000 itself is already
        // on the other side. The factor jumps there, from 64 / 1999 = 0.03202 to 0.04953.
        QTest::newRow("Colebrook-White just under 2000") << cw << 1999.0 << 1e-4 << 64.0 / 1999;
        QTest::newRow("Swamee-Jain just under 2000") << sj << 1999.0 << 1e-4 << 64.0 / 1999;
        QTest::newRow("Colebrook-White at 2000") << cw << 2000.0 << 1e-4 << 0.04952771658565;
        // Churchill's one formula covers every regime without a switch, so just under 2000 it lies
        // slightly above 64 / 1999 = 0.03202 rather than on it.
        QTest::newRow("Churchill just under 2000") << ch << 1999.0 << 1e-4 << 0.03205858160094;
        // With no roughness the factor must still come out finite, from the Reynolds number alone.
        QTest::newRow("smooth") << cw << 1e5 << 0.0 << 0.01798977308427;
        QTest::newRow("very rough") << cw << 1e6 << 0.05 << 0.07157375385986;
        // A viscous oil below Re 7, where Churchill's logarithm is negative: its even power
        // stands, and the formula meets 64/Re.
        QTest::newRow("Churchill in creeping flow") << ch << 2.06 << 0.045 / 154.08 << 31.067961;
    }
    // QFETCH reads the row of the test now running, so calling the other body checks this table
    // with the same tolerance.
    void frictionAtItsEdges() { frictionFactors(); }

    // Past ε/d 0.05 a formula that uses the roughness has no factor; 64/Re uses none.
    void beyondTheFrictionFormulas_data() {
        QTest::addColumn<int>("formula");
        QTest::addColumn<double>("reynolds");
        QTest::addColumn<double>("relative");
        QTest::addColumn<bool>("beyond");
        constexpr int cw = int(FrictionFormula::Colebrook);
        constexpr int sj = int(FrictionFormula::SwameeJain);
        constexpr int ch = int(FrictionFormula::Churchill);
        // A relative 2E-6 past the limit; the "within" rows lie as far below it, so a limit moved
        // by more than that fails a row.
        const double over = 0.0500001;
        for (const int formula : {cw, sj, ch}) {
            // Taking data() reads up to a zero byte, so the names in the formula table have to be
            // zero-terminated.
            const QByteArray name = RowOf(static_cast<FrictionFormula>(formula)).name.data();
            QTest::addRow("%s within", name.constData()) << formula << 1e5 << 0.0499999 << false;
            QTest::addRow("%s past 0.05", name.constData()) << formula << 1e5 << over << true;
            // At 2000 the exemption of laminar flow has ended, so the roughness counts for all
            // three formulas.
            QTest::addRow("%s at 2000", name.constData()) << formula << 2000.0 << over << true;
            QTest::addRow("%s of 1e30", name.constData()) << formula << 1e5 << 1e30 << true;
            // A roughness as large as the bore does no harm where 64/Re is used. Churchill's
            // formula takes the roughness at every Reynolds number, so it alone is beyond its
            // range here.
            QTest::addRow("%s laminar", name.constData())
                << formula << 1999.0 << 1.0 << (formula == ch);
        }
    }
    void beyondTheFrictionFormulas() {
        QFETCH(int, formula);
        QFETCH(double, reynolds);
        QFETCH(double, relative);
        QFETCH(bool, beyond);
        QCOMPARE(BeyondFrictionFormulas(static_cast<FrictionFormula>(formula),
                                        CheckedNumber(static_cast<Extended>(reynolds)),
                                        CheckedNumber(static_cast<Extended>(relative))),
                 beyond);
    }

    // 50 m3/h of water through 3" Sch 40 with a roughness of 100 mm: the velocity and the
    // Reynolds number stand, no factor or drop is made, and the flow fails its limit.
    void roughBoreHasNoFactor() {
        // The bore is 88.90 - 2 × 5.49 = 77.92 mm, so ε/d is 100 / 77.92 = 1.28, far past 0.05,
        // and the flow is turbulent.
        FlowCase flow =
            Case("50", DesignUnit::CubicMetrePerHour, "1000", "1", "100", DesignUnit::Millimetre);
        // The velocity of 2.91 m/s is within this limit, so the failed verdict below comes from
        // the missing factor and not from the speed.
        flow.maxVelocity = 3;
        const FlowCheck check = CheckFlow(flow, Bore("88.90", "5.49"));
        QVERIFY(check.beyondFriction);
        QCOMPARE(check.friction, 0.0f);
        QCOMPARE(check.drop, 0.0f);
        QCOMPARE(QByteArray(DecimalsFormat(check.velocity, 2, '.').c_str()), QByteArray("2.91"));
        // QCOMPARE on singles allows a relative 1E-5, which is about 2 either way here. The zeros
        // above have to be exact, since nothing is relatively close to 0.
        QCOMPARE(check.reynolds, 226949.0f);
        QCOMPARE(check.fits, std::optional<bool>(false));
    }

    void regimes_data() {
        QTest::addColumn<float>("reynolds");
        QTest::addColumn<QByteArray>("regime");
        // The largest single below 2000, about 1999.9999, is still laminar while 2000 is not: each
        // regime includes its lower edge and excludes its upper one. A "<=" in place of "<" would
        // fail the rows at 2000 and 4000.
        QTest::newRow("below 2000") << std::nextafter(2000.0f, 0.0f) << QByteArray("laminar");
        QTest::newRow("2000") << 2000.0f << QByteArray("transitional");
        QTest::newRow("below 4000") << std::nextafter(4000.0f, 0.0f) << QByteArray("transitional");
        QTest::newRow("4000") << 4000.0f << QByteArray("turbulent");
    }
    void regimes() {
        QFETCH(float, reynolds);
        QFETCH(QByteArray, regime);
        QCOMPARE(QByteArray(RegimeWord(RegimeAt(reynolds)).data()), regime);
    }

    // The texts as shown, which a 40-digit model of the same formulas rounds alike.
    void workedValues_data() {
        QTest::addColumn<QByteArray>("rate");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QByteArray>("density");
        QTest::addColumn<QByteArray>("centipoise");
        QTest::addColumn<QByteArray>("roughness");
        QTest::addColumn<int>("roughnessUnit");
        QTest::addColumn<QByteArray>("outside");
        QTest::addColumn<QByteArray>("wall");
        QTest::addColumn<QByteArray>("texts");  // v, Re, f, kPa/100 m, psi/100 ft, regime
        constexpr int gpm = int(DesignUnit::GallonPerMinute);
        constexpr int m3h = int(DesignUnit::CubicMetrePerHour);
        constexpr int in = int(DesignUnit::Inch);
        constexpr int mm = int(DesignUnit::Millimetre);
        // By hand, Darcy-Weisbach with Colebrook-White: Q = 120 × 0.003785411784 / 60 =
        // 0.0075708 m3/s, v = Q / (π/4 × 0.05248²) = 3.50 m/s, Re = 815 × 3.50 × 0.05248 /
        // 0.0022005 = 68 029, ε/d = 0.0018 × 25.4 / 52.48 = 8.71E-4, f = 0.02270, Δp/L =
        // f·ρ·v²/(2·d) = 2159.4 Pa/m, 9.546 psi/100 ft (9.65 with f rounded to 0.023).
        QTest::newRow("fuel oil, 2\" Sch 40")
            << QByteArray("120") << gpm << QByteArray("815") << QByteArray("2.2005")
            << QByteArray("0.0018") << in << QByteArray("60.30") << QByteArray("3.91")
            << QByteArray("3.50 68029 0.02270 215.94 9.546 turbulent");
        // The Reynolds number is 1735.17 before it is shown, and 64 / 1735.17 gives 0.03688.
        // Dividing by the shown 1735 would give 0.03689, so the factor must come from the
        // unrounded number.
        QTest::newRow("laminar oil, 5\" Sch 40")
            << QByteArray("400") << gpm << QByteArray("900") << QByteArray("130")
            << QByteArray("0.045") << mm << QByteArray("141.30") << QByteArray("6.55")
            << QByteArray("1.96 1735 0.03688 49.48 2.188 laminar");
        // The four water rows send one flow through ever wider pipes. From 3" to 6" the bore grows
        // from 77.92 to 154.08 mm, 1.98 times; the velocity falls by about its square, 2.91 to
        // 0.74, and the drop by about its fifth power, 103.48 to 3.43.
        QTest::newRow("water, 3\" Sch 40")
            << QByteArray("50") << m3h << QByteArray("1000") << QByteArray("1")
            << QByteArray("0.045") << mm << QByteArray("88.90") << QByteArray("5.49")
            << QByteArray("2.91 226949 0.01901 103.48 4.574 turbulent");
        QTest::newRow("water, 4\" Sch 40")
            << QByteArray("50") << m3h << QByteArray("1000") << QByteArray("1")
            << QByteArray("0.045") << mm << QByteArray("114.30") << QByteArray("6.02")
            << QByteArray("1.69 172931 0.01878 26.27 1.161 turbulent");
        QTest::newRow("water, 5\" Sch 40")
            << QByteArray("50") << m3h << QByteArray("1000") << QByteArray("1")
            << QByteArray("0.045") << mm << QByteArray("141.30") << QByteArray("6.55")
            << QByteArray("1.08 137940 0.01884 8.51 0.376 turbulent");
        QTest::newRow("water, 6\" Sch 40")
            << QByteArray("50") << m3h << QByteArray("1000") << QByteArray("1")
            << QByteArray("0.045") << mm << QByteArray("168.30") << QByteArray("7.11")
            << QByteArray("0.74 114771 0.01903 3.43 0.151 turbulent");
    }
    void workedValues() {
        QFETCH(QByteArray, rate);
        QFETCH(int, unit);
        QFETCH(QByteArray, density);
        QFETCH(QByteArray, centipoise);
        QFETCH(QByteArray, roughness);
        QFETCH(int, roughnessUnit);
        QFETCH(QByteArray, outside);
        QFETCH(QByteArray, wall);
        QFETCH(QByteArray, texts);
        const FlowCase flow = Case(rate.constData(), static_cast<DesignUnit>(unit),
                                   density.constData(), centipoise.constData(),
                                   roughness.constData(), static_cast<DesignUnit>(roughnessUnit));
        QCOMPARE(Texts(CheckFlow(flow, Bore(outside.constData(), wall.constData()))), texts);
    }

    // A trickle is laminar and finite; a flood past what a single holds faults.
    void tinyAndHugeFlows() {
        // Here Re is about 0.0067 and 64/Re about 9500, with a drop near 1.5E-6 Pa/m. The checks
        // below make sure that so small a drop neither vanishes to 0 nor blows up.
        FlowCase flow = Case("0.000001", DesignUnit::CubicMetrePerHour, "1000", "1", "0.045",
                             DesignUnit::Millimetre);
        const FlowCheck trickle = CheckFlow(flow, Bore("60.30", "3.91"));
        QCOMPARE(trickle.regime, FlowRegime::Laminar);
        QVERIFY(trickle.drop > 0 && std::isfinite(trickle.drop));
        // The rate itself, 2.8E26 m3/s, fits a single, so reading it succeeds and the fault has to
        // come from CheckFlow. The velocity, about 1.3E29 m/s, would fit as well, but the drop
        // grows with its square and does not.
        flow.flowRate = Read(FlowInput::FlowRate, "1e30", DesignUnit::CubicMetrePerHour);
        try {
            CheckFlow(flow, Bore("60.30", "3.91"));
            QFAIL("no fault");
        } catch (const Error& error) {
            QCOMPARE(QByteArray(error.what()), QByteArray(kOverflowMessage));
        }
    }

    // 50 m3/h of water is 50 000 kg/h, 110 231.131 lb/h, 13.8889 L/s, 833.333 L/min and
    // 220.143 gpm: each gives the volume's flow to a relative 1e-6.
    void flowRateUnits_data() {
        // The rates carry enough digits that cutting them off stays far below the tolerance:
        // 833.333333 is short by a relative 4E-10.
        QTest::addColumn<QByteArray>("rate");
        QTest::addColumn<int>("unit");
        QTest::newRow("kg/h") << QByteArray("50000") << int(DesignUnit::KilogramPerHour);
        QTest::newRow("lb/h") << QByteArray("110231.131") << int(DesignUnit::PoundPerHour);
        QTest::newRow("L/s") << QByteArray("13.8888889") << int(DesignUnit::LitrePerSecond);
        QTest::newRow("L/min") << QByteArray("833.333333") << int(DesignUnit::LitrePerMinute);
        QTest::newRow("gpm") << QByteArray("220.143377") << int(DesignUnit::GallonPerMinute);
    }
    void flowRateUnits() {
        QFETCH(QByteArray, rate);
        QFETCH(int, unit);
        const float density = Density("1000");
        const float volume = Read(FlowInput::FlowRate, "50", DesignUnit::CubicMetrePerHour);
        // Every row passes the density, though the volume units have no need of it. For pounds,
        // 110 231.131 × 0.45359237 is 50 000 kg/h, which at 1000 kg/m3 is the 50 m3/h above.
        const float other =
            Read(FlowInput::FlowRate, rate.constData(), static_cast<DesignUnit>(unit), density);
        QVERIFY2(Relative(other, volume) < 1e-6, std::to_string(other).c_str());
    }

    void limits_data() {
        QTest::addColumn<QByteArray>("highest");  // m/s
        QTest::addColumn<QByteArray>("lowest");
        QTest::addColumn<QByteArray>("drop");  // kPa/100 m
        QTest::addColumn<QByteArray>("fits");
        // 3" Sch 40 at 50 m3/h of water: 2.91 m/s, 103.48 kPa/100 m.
        QTest::newRow("no limit") << QByteArray() << QByteArray() << QByteArray()
                                  << QByteArray("none");
        // All three limits hold at once: 1 <= 2.91 <= 3 m/s and 103.48 <= 110 kPa/100 m. Each
        // failing row below sets a single limit, so that limit must cause the "no" by itself.
        QTest::newRow("within all")
            << QByteArray("3") << QByteArray("1") << QByteArray("110") << QByteArray("yes");
        QTest::newRow("too fast") << QByteArray("2.5") << QByteArray() << QByteArray()
                                  << QByteArray("no");
        QTest::newRow("too slow") << QByteArray() << QByteArray("3") << QByteArray()
                                  << QByteArray("no");
        QTest::newRow("drops too much")
            << QByteArray() << QByteArray() << QByteArray("100") << QByteArray("no");
    }
    void limits() {
        QFETCH(QByteArray, highest);
        QFETCH(QByteArray, lowest);
        QFETCH(QByteArray, drop);
        QFETCH(QByteArray, fits);
        FlowCase flow =
            Case("50", DesignUnit::CubicMetrePerHour, "1000", "1", "0.045", DesignUnit::Millimetre);
        // An empty column leaves the limit unset, which is not a limit of 0: entries_data shows
        // that a highest velocity of 0 is refused.
        if (!highest.isEmpty()) {
            flow.maxVelocity = Read(FlowInput::MaxVelocity, highest, DesignUnit::MetrePerSecond);
        }
        if (!lowest.isEmpty()) {
            flow.minVelocity = Read(FlowInput::MinVelocity, lowest, DesignUnit::MetrePerSecond);
        }
        if (!drop.isEmpty()) {
            flow.maxDrop = Read(FlowInput::MaxDrop, drop, DesignUnit::KilopascalPer100Metres);
        }
        const std::optional<bool> got = CheckFlow(flow, Bore("88.90", "5.49")).fits;
        // Empty means that no limit was set, so there is no verdict. It has to be tested first, as
        // reading the value of an empty optional is undefined.
        QCOMPARE(QByteArray(!got ? "none" : *got ? "yes" : "no"), fits);
    }

    // The fields as typed: the messages that refuse them, and the case they make.
    void entries_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("contents");  // kg/m3
        QTest::addColumn<QByteArray>("problem");   // of the field, or of the density
        // The input says which field's problem is compared, and for an ordinary text also which
        // field receives it. The texts "-" and "kg" are markers that entries() acts on, not
        // something typed.
        const auto row = [](const char* name, FlowInput input, const char* text,
                            const char* contents, const char* problem) {
            QTest::newRow(name) << int(input) << QByteArray(text) << QByteArray(contents)
                                << QByteArray(problem);
        };
        row("a case", FlowInput::MaxVelocity, "3", "1000", "");
        // Without a flow rate there is no case and no complaint either; the input named here just
        // picks a field whose problem must be empty.
        row("no flow", FlowInput::MaxDrop, "-", "1000", "");
        row("flow of 0", FlowInput::FlowRate, "0", "1000", "Flow rate must be greater than 0");
        row("viscosity of 0", FlowInput::Viscosity, "0", "1000",
            "Viscosity must be greater than 0");
        row("negative roughness", FlowInput::Roughness, "-0.1", "1000",
            "Roughness must not be negative");
        row("smooth", FlowInput::Roughness, "0", "1000", "");
        row("highest of 0", FlowInput::MaxVelocity, "0", "1000",
            "Highest velocity must be greater than 0");
        row("negative lowest", FlowInput::MinVelocity, "-1", "1000",
            "Lowest velocity must not be negative");
        row("lowest of 0", FlowInput::MinVelocity, "0", "1000", "");
        // Refused against the highest velocity of 3 that entries() fills in first, and reported at
        // the lowest velocity. Raising that 3 to 4 or more would take the point out of this row.
        row("lowest above highest", FlowInput::MinVelocity, "4", "1000",
            "Lowest velocity must not be greater than the highest velocity");
        row("drop of 0", FlowInput::MaxDrop, "0", "1000",
            "Highest pressure drop must be greater than 0");
        row("not a number", FlowInput::Viscosity, "one", "1000", "Viscosity is not a number");
        row("empty pipe", FlowInput::MaxVelocity, "3", "0",
            "Contents density must be greater than 0 for a flow");
        row("a mass flow in an empty pipe", FlowInput::FlowRate, "kg", "0",
            "Contents density must be greater than 0 for a flow");
    }
    void entries() {
        QFETCH(int, input);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, contents);
        QFETCH(QByteArray, problem);
        // Starts from valid entries, with a rate of 50 and a highest velocity of 3, and changes
        // what the row names. A problem can then come from nothing but the row's own text or
        // density.
        LoadEntry load = DefaultLoadEntry(kDefaultWaterDensity, '.');
        load.Text(LoadInput::Contents) = contents.toStdString();
        FlowEntry entry = DefaultFlowEntry('.');
        entry.Text(FlowInput::FlowRate) = "50";
        entry.Text(FlowInput::MaxVelocity) = "3";
        const auto field = static_cast<FlowInput>(input);
        if (text == "-") {
            entry.Text(FlowInput::FlowRate).clear();
        } else if (text == "kg") {
            // The rate stays "50" and its unit becomes a mass, so an empty pipe leaves no density
            // to turn it into a volume. The row expects the density's message rather than one
            // about the rate.
            entry.Unit(FlowInput::FlowRate) = DesignUnit::KilogramPerHour;
        } else {
            entry.Text(field) = text.toStdString();
        }
        // The flow check has no density field of its own: it takes the one read from the load
        // check's contents.
        const FlowReading reading = ReadFlowEntry(
            entry, ReadContents(load, DefaultLoadEntry(kDefaultWaterDensity, '.'), '.'), '.');
        // A density problem belongs to no flow field and is kept apart from the list, so it is
        // looked at first.
        const std::string got = !reading.densityProblem.empty()
                                    ? reading.densityProblem
                                    : reading.problems[static_cast<std::size_t>(input)];
        QCOMPARE(QByteArray::fromStdString(got), problem);
        // A case is made exactly when nothing is refused and a rate is given; an empty message
        // alone does not mean there is a flow.
        QCOMPARE(reading.flow.has_value(), problem.isEmpty() && text != "-");
    }

    void unitsAndSpellings() {
        const auto split = SplitNumberAndUnit(kViscosityUnits, "0.0022Pa.s");
        QVERIFY(split && split->first == "0.0022" && split->second == DesignUnit::PascalSecond);
        // The digits inside the unit, the 100 of kPa/100m, must not be taken for part of the
        // number. The next two texts show that units match in lower case too.
        QCOMPARE(SplitNumberAndUnit(kDropUnits, "20kPa/100m")->second,
                 DesignUnit::KilopascalPer100Metres);
        QCOMPARE(SplitNumberAndUnit(kDropUnits, "20pa/m")->second, DesignUnit::PascalPerMetre);
        QCOMPARE(SplitNumberAndUnit(kFlowRateUnits, "300l/min")->second,
                 DesignUnit::LitrePerMinute);
        QCOMPARE(QByteArray::fromStdString(UnitProblem(FlowInput::FlowRate)),
                 QByteArray("Flow rate takes one of the units m3/h, L/s, L/min, gpm, kg/h, lb/h"));
        // 1 psi/100 ft is 226.2 Pa/m, and reads back as the same.
        const float drop = Read(FlowInput::MaxDrop, "1", DesignUnit::PsiPer100Feet);
        // By hand, 6894.757 Pa / 30.48 m = 226.206 Pa/m. The next line converts the stored single
        // back, compared to a relative 1E-5.
        QCOMPARE(QByteArray::fromStdString(LengthFormat(drop, '.')), QByteArray("226.21"));
        QCOMPARE(PsiPer100Feet(drop), 1.0f);
    }
};

// Makes a main without an application object, which these calculations do not need. The moc
// include has to follow the class, since Q_OBJECT is used in a source file and not in a header.
QTEST_APPLESS_MAIN(TestFlowCheck)
#include "test_flow_check.moc"

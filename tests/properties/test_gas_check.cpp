// The gas check against worked values of an independent model of the isothermal flow
// equation: the equation alone, a natural gas line through Sch 40 bores up to the choke;
// the choke ratio over the range of C; the limits; and the friction formulas' edge.
#include <QtTest/QtTest>
#include <cmath>
#include <string>

#include "properties/design/gas_case.h"
#include "properties/design/gas_check.h"
#include "properties/numbers/number_formats.h"

using namespace ferrolin;

namespace {

// A typed number as extended, the way a field converts it.
CheckedNumber Typed(const char* number) { return CheckedNumber(std::stold(number)); }

// The inside diameter a pipe of the shipped data stores: OD - 2t as a single.
float Bore(const char* outside, const char* wall) {
    return static_cast<float>(std::stold(outside) - 2 * std::stold(wall));
}

long double Relative(long double got, long double expected) {
    return std::fabs(got - expected) / std::fabs(expected);
}

// The worked natural gas: 10 bar absolute, 15 °C, 17.4 g/mol, Z 0.98, 0.011 cP, 0.045 mm,
// 500 m, Colebrook-White; `normal` Nm3/h.
GasCase NaturalGas(const char* normal) {
    GasCase gas;
    gas.molarMass = Single(Typed("17.4") / 1000);
    gas.massFlow = Single(
        MassFlowOfStandardVolume(Typed(normal) / 3600, kNormalTemperature, Stored(gas.molarMass)));
    gas.inletPressure = Single(Typed("10") * 100000);
    gas.temperature = Single(Typed("15") + kZeroCelsius);
    gas.compressibility = Single(Typed("0.98"));
    gas.viscosity = Single(Typed("0.011") / 1000);
    gas.roughness = Single(Typed("0.045"));
    gas.length = Single(Typed("500"));
    return gas;
}

// The program's logarithms and its root hold to a relative 1e-6.
constexpr long double kTolerance = 1e-6L;

}  // namespace

class TestGasCheck : public QObject {
    Q_OBJECT

private slots:
    void theEquationAlone() {
        // 145.4847572636031 kg/s through 0.5 m, f 0.00185 over 1000 m, K = 1e6 ÷ 11.3.
        const CheckedNumber d = Typed("0.5");
        const CheckedNumber G = Typed("145.4847572636031") / (kPiNumber * d * d / 4);
        const CheckedNumber K = CheckedNumber(1000000) / Typed("11.3");
        const CheckedNumber C = Typed("0.00185") * 1000 / d;
        const CheckedNumber P1(1000000);
        const CheckedNumber u = ChokeRatioSquared(C);
        QVERIFY(Relative((Sqrt(u) * P1).Value(), 389699.73L) < kTolerance);
        const std::optional<CheckedNumber> P2 = OutletPressure(G, K, C, P1, u);
        QVERIFY(P2);
        QVERIFY(Relative(P2->Value(), 900000) < kTolerance);
    }

    void theOutletSettlesNextToTheChoke() {
        // Where the flux is a hair below the most the line passes, the root is double: the
        // solve still ends next to r·P1, and a hair above, the line chokes.
        const CheckedNumber K = CheckedNumber(1000000) / Typed("11.3");
        const CheckedNumber C = Typed("3.7");
        const CheckedNumber P1(1000000);
        const CheckedNumber u = ChokeRatioSquared(C);
        const CheckedNumber r = Sqrt(u);
        const CheckedNumber most = Sqrt((P1 * P1 - (r * P1) * (r * P1)) / (K * (C - 2 * Ln(r))));
        const std::optional<CheckedNumber> P2 =
            OutletPressure(most * CheckedNumber(0.999999999999L), K, C, P1, u);
        QVERIFY(P2);
        QVERIFY(Relative(P2->Value(), (r * P1).Value()) < 1e-5L);
        QVERIFY(!OutletPressure(most * CheckedNumber(1.000001L), K, C, P1, u));
    }

    void naturalGasThroughSch40_data() {
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<double>("outlet");
        // The shown figures, as their decimals round them: the drop in %, the velocities and
        // the isothermal Mach number; empty where the example gives none.
        QTest::addColumn<QString>("drop");
        QTest::addColumn<QString>("velocities");
        QTest::newRow("4\", 5000 Nm3/h") << "5000"
                                         << "114.3"
                                         << "6.02" << 899843.90 << "10.02"
                                         << "";
        QTest::newRow("6\", 20000 Nm3/h") << "20000"
                                          << "168.3"
                                          << "7.11" << 801965.44 << "19.80"
                                          << "";
        QTest::newRow("8\", 50000 Nm3/h") << "50000"
                                          << "219.1"
                                          << "8.18" << 679509.82 << ""
                                          << "45.07 66.32 0.1806";
    }
    void naturalGasThroughSch40() {
        QFETCH(QString, normal);
        QFETCH(QString, outside);
        QFETCH(QString, wall);
        QFETCH(double, outlet);
        QFETCH(QString, drop);
        QFETCH(QString, velocities);
        const GasCheck check =
            CheckGas(NaturalGas(normal.toLatin1().constData()),
                     Bore(outside.toLatin1().constData(), wall.toLatin1().constData()));
        QVERIFY(!check.choked);
        QVERIFY(check.outlet);
        QVERIFY2(Relative(check.outlet->pressure, outlet) < kTolerance,
                 std::to_string(check.outlet->pressure).c_str());
        const GasOutlet& o = *check.outlet;
        if (!drop.isEmpty()) {
            QCOMPARE(QString::fromStdString(DecimalsFormat(o.dropPercent, 2, '.')), drop);
        }
        if (!velocities.isEmpty()) {
            QCOMPARE(QString::fromStdString(DecimalsFormat(*check.inletVelocity, 2, '.') + " " +
                                            DecimalsFormat(o.velocity, 2, '.') + " " +
                                            DecimalsFormat(o.mach, 4, '.')),
                     velocities);
        }
        // A gas case with no limit passes a bore that does not choke.
        QVERIFY(check.fits);
    }

    void theReynoldsNumberAndTheFactorOf4Inch() {
        const GasCheck check = CheckGas(NaturalGas("5000"), Bore("114.3", "6.02"));
        QCOMPARE(DecimalsFormat(check.reynolds, 0, '.'), std::string("1220421"));
        QCOMPARE(DecimalsFormat(check.friction, 6, '.'), std::string("0.016691"));
        QCOMPARE(check.regime, FlowRegime::Turbulent);
    }

    void aBoreTooSmallChokes() {
        const GasCheck check = CheckGas(NaturalGas("90000"), Bore("219.1", "8.18"));
        QVERIFY(check.choked);
        QVERIFY(!check.outlet);
        QVERIFY(!check.fits);
        QVERIFY(Relative(check.chokePressure, 159132.34L) < kTolerance);
        // G·K/P1 does not depend on the outlet: the inlet's velocity stands.
        QVERIFY(check.inletVelocity);
        QCOMPARE(DecimalsFormat(*check.inletVelocity, 2, '.'), std::string("81.12"));
    }

    // The largest flow 8" Sch 40 passes, its factor at that flow's own Reynolds number: a
    // flow a little below it passes, a little above it chokes.
    void theLargestFlowJustChokes() {
        const GasCase gas = NaturalGas("90000");
        const float bore = Bore("219.1", "8.18");
        const std::optional<CheckedNumber> largest = LargestMassFlow(gas, bore);
        QVERIFY(largest);
        const long double normal =
            FlowRateIn(*largest, DesignUnit::NormalCubicMetrePerHour, gas.molarMass).Value();
        QVERIFY2(std::fabs(normal - 64781.8L) < 0.05L, std::to_string(double(normal)).c_str());
        // 64 700 Nm3/h passes, with 1.95 bar abs at the outlet.
        const GasCheck below = CheckGas(NaturalGas("64700"), bore);
        QVERIFY(!below.choked && below.outlet);
        QCOMPARE(DecimalsFormat(below.outlet->pressure / 100000.0L, 2, '.'), std::string("1.95"));
        for (const auto& [share, chokes] : {std::pair{0.99999L, false}, {1.00001L, true}}) {
            GasCase near = gas;
            near.massFlow = Single(*largest * CheckedNumber(share));
            QCOMPARE(CheckGas(near, bore).choked, chokes);
        }
    }

    void theChokeRatioSolvesItsEquation_data() {
        QTest::addColumn<double>("C");
        // From a short smooth line to a very long one: r from near 0.6 down to near 0.
        for (const double C : {1e-6, 0.01, 1.0, 3.7, 100.0, 1e6}) {
            QTest::newRow(std::to_string(C).c_str()) << C;
        }
    }
    void theChokeRatioSolvesItsEquation() {
        QFETCH(double, C);
        const CheckedNumber c(static_cast<long double>(C));
        const CheckedNumber u = ChokeRatioSquared(c);
        QVERIFY(CheckedNumber(0) < u && u < CheckedNumber(1));
        const long double residual = (u * (c + 1 - Ln(u))).Value() - 1;
        QVERIFY2(std::fabs(residual) < 1e-15L, std::to_string(double(residual)).c_str());
    }

    void theLimitsJudgeTheOutlet_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("fits");
        // The 4" line: P2 899 843.90 Pa, drop 10.02 %, 31.2 Pa/m, v2 near 13.4 m/s.
        enum { MinOutlet, DropPercent, DropPerLength, Velocity, Erosional };
        QTest::newRow("outlet above the lowest") << int(MinOutlet) << 850000.0 << true;
        QTest::newRow("outlet below the lowest") << int(MinOutlet) << 900000.0 << false;
        QTest::newRow("drop within 15 %") << int(DropPercent) << 15.0 << true;
        QTest::newRow("drop past 10 %") << int(DropPercent) << 10.0 << false;
        QTest::newRow("drop within 250 Pa/m") << int(DropPerLength) << 250.0 << true;
        QTest::newRow("drop past 150 Pa/m") << int(DropPerLength) << 150.0 << false;
        QTest::newRow("velocity within 20 m/s") << int(Velocity) << 20.0 << true;
        QTest::newRow("velocity past 10 m/s") << int(Velocity) << 10.0 << false;
        QTest::newRow("erosional with C 100") << int(Erosional) << 100.0 << true;
        QTest::newRow("erosional with C 10") << int(Erosional) << 10.0 << false;
    }
    void theLimitsJudgeTheOutlet() {
        QFETCH(int, limit);
        QFETCH(double, value);
        QFETCH(bool, fits);
        GasCase gas = NaturalGas("5000");
        const auto v = static_cast<float>(value);
        switch (limit) {
            case 0:
                gas.minOutletPressure = v;
                break;
            case 1:
                gas.maxDropPercent = v;
                break;
            case 2:
                gas.maxDropPerLength = v;
                break;
            case 3:
                gas.maxVelocity = v;
                break;
            default:
                gas.erosionalC = v;
                break;
        }
        const GasCheck check = CheckGas(gas, Bore("114.3", "6.02"));
        QCOMPARE(check.fits, fits);
        QCOMPARE(check.outlet->erosionalVelocity.has_value(), limit == 4);
    }

    void aBoreBeyondTheFrictionFormulasHasNoOutlet() {
        GasCase gas = NaturalGas("5000");
        gas.roughness = 10;  // 10 mm in a 1/2" bore
        const GasCheck check = CheckGas(gas, Bore("21.3", "2.77"));
        QVERIFY(check.beyondFriction);
        QVERIFY(!check.outlet);
        QVERIFY(!check.choked);
        QVERIFY(!check.fits);
    }
};

QTEST_APPLESS_MAIN(TestGasCheck)
#include "test_gas_check.moc"

// A gas flow in the check set: it always decides a wall's standing, passing where the bore
// does not choke and keeps within every limit given; a choked bore fails, a bore beyond the
// friction formulas fails with its reason, and a wall that cannot be has no design result.
#include <QtTest/QtTest>

#include "properties/design/flow_entry.h"
#include "properties/design/gas_entry.h"
#include "properties/selection/wall_checks.h"
#include "support/natural_gas.h"

using namespace ferrolin;

namespace {

// The gas fields of `entry` with the roughness and the formula of `liquid`, as the cases
// read them.
GasReading ReadWithLiquid(const GasEntry& entry, const FlowEntry& liquid, char separator) {
    return ReadGasEntry(entry, liquid.friction, ReadRoughness(liquid, separator), separator);
}

// The worked natural gas at `normal` Nm3/h.
GasCase NaturalGas(const char* normal) {
    return *ReadWithLiquid(NaturalGasEntry(normal), DefaultFlowEntry('.'), '.').gas;
}

SetCases GasAlone(const GasCase* gas) {
    SetCases cases;
    cases.Set<CheckKind::Gas>(gas);
    return cases;
}

// A wall of `outside` and `wall` mm as the checks take it; the other section singles are
// the span check's alone.
WallCandidate Judged(const GasCase& gas, float outside, float wall) {
    const SetCases cases = GasAlone(&gas);
    const SpanSection section{outside, wall, 1, 1, 1, 1};
    const WallChecks checks = CheckWall(cases, {section, outside - 2 * wall});
    WallCandidate candidate;
    JudgeWall(checks, DecidingOf(cases), candidate);
    return candidate;
}

}  // namespace

class TestGasStanding : public QObject {
    Q_OBJECT

private slots:
    void aGasFlowAlwaysDecides() {
        const GasCase gas = NaturalGas("5000");
        QVERIFY(DecidingOf(GasAlone(&gas)) == DecidingChecks{CheckKind::Gas});
        QVERIFY(!DecidingOf(GasAlone(nullptr)).Any());
    }

    void theWallStandsByTheBore_data() {
        QTest::addColumn<QString>("normal");
        QTest::addColumn<float>("outside");
        QTest::addColumn<float>("wall");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("does");
        QTest::addColumn<QString>("message");
        using R = WallCandidate::Result;
        QTest::newRow("4\" passes") << "5000" << 114.3f << 6.02f << int(R::Checked) << true << "";
        QTest::newRow("8\" chokes") << "90000" << 219.1f << 8.18f << int(R::Checked) << false << "";
        QTest::newRow("no wall") << "5000" << 114.3f << 0.0f << int(R::NoDesign) << false
                                 << "The wall must be greater than 0";
    }
    void theWallStandsByTheBore() {
        QFETCH(QString, normal);
        QFETCH(float, outside);
        QFETCH(float, wall);
        QFETCH(int, result);
        QFETCH(bool, does);
        QFETCH(QString, message);
        const WallCandidate candidate =
            Judged(NaturalGas(normal.toLatin1().constData()), outside, wall);
        QCOMPARE(int(candidate.result), result);
        QCOMPARE(candidate.does, does);
        QCOMPARE(QString::fromStdString(candidate.message), message);
    }

    void aBoreBeyondTheFormulasFailsAndSaysWhy() {
        GasCase gas = NaturalGas("5000");
        gas.roughness = 10;
        const SetCases cases = GasAlone(&gas);
        const SpanSection section{21.3f, 2.77f, 1, 1, 1, 1};
        const WallChecks checks = CheckWall(cases, {section, 21.3f - 2 * 2.77f});
        QCOMPARE(CellError(checks), std::string_view(kBeyondFriction));
        QVERIFY(!FirstFault(checks));
        WallCandidate candidate;
        JudgeWall(checks, DecidingOf(cases), candidate);
        QCOMPARE(candidate.result, WallCandidate::Result::Checked);
        QVERIFY(!candidate.does);
        QCOMPARE(candidate.firstFails, std::optional<std::size_t>(std::size_t(CheckKind::Gas)));
    }
};

QTEST_APPLESS_MAIN(TestGasStanding)
#include "test_gas_standing.moc"

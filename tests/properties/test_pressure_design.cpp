// The pressure design check against worked examples, each worked by hand beside it from its
// code's formula (B31.3 304.1.2, EN 13480-3 6.1, Barlow), to the digit, from the shipped
// data's diameters and walls; each code at the edges of its formula; the lightest
// wall of a row; and every refused input with its message.
#include <QtTest/QtTest>
#include <string>

#include "properties/design/design_case.h"
#include "properties/design/design_codes.h"
#include "properties/design/pressure_check.h"
#include "properties/numbers/number_formats.h"
#include "support/bytes.h"

using namespace ferrolin;

namespace {

// An input read as the user typed it, e.g. "750", "psi"; a refused one fails the test.
float Read(DesignInput input, const char* number, DesignUnit unit = DesignUnit::None) {
    // The separator is fixed to a point, so the numbers in the tables read the same on a machine
    // of any locale.
    const DesignValue value = ReadDesignInput(input, number, unit, '.');
    if (!value.problem.empty()) {
        // QVERIFY returns without a value and so cannot stand in a function that returns a float;
        // qFatal ends the whole program instead, and no later row runs.
        qFatal("refused: %s", value.problem.c_str());
    }
    // The value is already converted to the unit the check works in: 40 bar comes back as 4, in
    // MPa, and 0.0625 in as 1.5875, in mm.
    return value.value;
}

// The unit `input` takes named by `text`, as the program reads it.
DesignUnit UnitOf(DesignInput input, const QByteArray& text) {
    // UnitNamed gives nothing for a unit the input does not take, such as bar for a stress; that
    // becomes None here.
    return UnitNamed(input, Bytes(text)).value_or(DesignUnit::None);
}

// The texts of a check in the user's units: walls in mm, the MAWP in the pressure's unit.
QByteArray Texts(const PressureCheck& check, DesignUnit pressureUnit) {
    // The order of the parts and the single spaces between them are those of the "texts" column,
    // which is compared as a whole.
    QByteArray texts = QByteArray::fromStdString(LengthFormat(check.minWall, '.')) + " " +
                       QByteArray::fromStdString(LengthFormat(check.requiredWall, '.')) + " ";
    if (check.mawp) {
        // The check gives the MAWP in MPa, so it is turned back into the unit the pressure was
        // given in before it is written.
        const float mawp = PressureIn(*check.mawp, pressureUnit);
        texts +=
            QByteArray::fromStdString(pressureUnit == DesignUnit::MPa ? FineLengthFormat(mawp, '.')
                                                                      : LengthFormat(mawp, '.'));
    } else {
        texts += "none";
    }
    texts += " ";
    // The utilisation is missing both when there is no MAWP and when the MAWP is 0, since the
    // pressure cannot be divided by either.
    texts += check.utilisation ? QByteArray::fromStdString(LengthFormat(*check.utilisation, '.'))
                               : QByteArray("none");
    // QByteArray gets a bare pointer and reads up to a terminating zero, so the words of HoldsWord
    // have to end in one.
    return texts + " " + QByteArray(HoldsWord(check.holds).data());
}

}  // namespace

// Qt finds the rows of a test by name, x_data() for x(), so the pairs need not stand next to each
// other. Three of the tests take their rows from tables; units() has its values in its body.
class TestPressureDesign : public QObject {
    Q_OBJECT

private slots:
    // Min wall, Required wall, MAWP (in the unit of P), Utilisation and Holds.
    void workedExamples_data() {
        // The code travels as an int because DesignCode is not declared to Qt as a metatype here;
        // workedExamples() turns it back.
        QTest::addColumn<int>("code");
        // Pressure, stress and allowance hold a number and a unit with one space between, which
        // workedExamples() splits; the tolerance is a bare percentage.
        QTest::addColumn<QByteArray>("pressure");  // "750 psi"
        QTest::addColumn<QByteArray>("stress");
        QTest::addColumn<QByteArray>("allowance");  // "0.0625 in", "3 mm"
        QTest::addColumn<QByteArray>("tolerance");
        QTest::addColumn<float>("outside");
        QTest::addColumn<float>("wall");
        QTest::addColumn<QByteArray>("texts");
        const int b31 = int(DesignCode::B31_3);
        // B31.3 304.1.2 by hand: t = P·D / (2(S·E·W + P·Y)) = 750 × 6.625 / (2 × (17900 + 300))
        // = 0.13650 in for D = 6.625 in; (t + c) / (1 - u) = 0.22743 in = 5.78 mm. From the
        // shipped 168.30 × 7.11: tm = 7.11 × 0.875 - 1.5875 = 4.63375 mm, MAWP = 2·S·E·W·tm /
        // (D - 2·Y·tm) = 1007.87 psi.
        QTest::newRow("B31.3, 6\" Sch 40, psi")
            << b31 << QByteArray("750 psi") << QByteArray("17900 psi") << QByteArray("0.0625 in")
            << QByteArray("12.5") << 168.30f << 7.11f << QByteArray("6.22 5.78 1007.87 74.41 yes");
        // The required wall is that of Sch 40, as it does not depend on the wall given. Here 3.40
        // x 0.875 - 1.5875 leaves 1.3875 mm for pressure, so the MAWP is 2 x 17900 x 1.3875 /
        // (168.3 - 0.8 x 1.3875) = 297.10 psi, and 750 / 297.10 is 252.44 %.
        QTest::newRow("B31.3, 6\" Sch 10, psi")
            << b31 << QByteArray("750 psi") << QByteArray("17900 psi") << QByteArray("0.0625 in")
            << QByteArray("12.5") << 168.30f << 3.40f << QByteArray("2.98 5.78 297.10 252.44 no");
        // By hand: t = 5 × 168.3 / (2 × (137.9 + 2)) = 3.0075 mm; tm = 7.11 × 0.875 - 3 =
        // 3.22125 mm; MAWP = 2 × 137.9 × 3.22125 / (168.3 - 0.8 × 3.22125) = 5.361 MPa.
        QTest::newRow("B31.3, 6\" Sch 40, MPa")
            << b31 << QByteArray("5 MPa") << QByteArray("137.9 MPa") << QByteArray("3 mm")
            << QByteArray("12.5") << 168.30f << 7.11f << QByteArray("6.22 6.87 5.361 93.27 yes");
        // 2.98 mm after the tolerance, less than the allowance.
        QTest::newRow("B31.3, 6\" Sch 10, all allowance")
            << b31 << QByteArray("5 MPa") << QByteArray("137.9 MPa") << QByteArray("3 mm")
            << QByteArray("12.5") << 168.30f << 3.40f << QByteArray("2.98 6.87 0.000 none no");
        // Both limits are passed: P/SE is 60 / 137.9 = 0.435, above 0.385, and t is 60 x 21.3 / (2
        // x (137.9 + 0.4 x 60)) = 3.95 mm, six times which is more than D. The required wall is
        // still written, 3.95 / 0.875 = 4.51 mm.
        QTest::newRow("B31.3, ½\" XXS, beyond")
            << b31 << QByteArray("60 MPa") << QByteArray("137.9 MPa") << QByteArray("0 mm")
            << QByteArray("12.5") << 21.30f << 7.47f << QByteArray("6.54 4.51 none none beyond");
        // The heavy wall holds while its own MAWP lies beyond D/6.
        QTest::newRow("B31.3, ½\" XXS, its wall beyond")
            << b31 << QByteArray("5 MPa") << QByteArray("137.9 MPa") << QByteArray("0 mm")
            << QByteArray("12.5") << 21.30f << 7.47f << QByteArray("6.54 0.44 none none yes");
        // By hand: e = 4 x 168.3 / (2 x 137.9 x 1 + 4) = 2.4060 mm, over 0.875 is 2.7497 mm;
        // ea = 7.11 x 0.875 = 6.2213 mm, P = 2 x 137.9 x 6.2213 / (168.3 - 6.2213) = 10.586
        // MPa, 105.86 bar; 4 / 10.586 = 37.78 %.
        QTest::newRow("EN 13480-3, 6\" Sch 40, bar")
            << int(DesignCode::EN13480) << QByteArray("40 bar") << QByteArray("137.9 MPa")
            << QByteArray("0 mm") << QByteArray("12.5") << 168.30f << 7.11f
            << QByteArray("6.22 2.75 105.86 37.78 yes");
        // X52, by hand: P = 2·S·t·F·E·T / D = 2 × 52000 × 0.375197 × 0.72 / 12.748 = 2203.85 psi
        // for the shipped 323.80 × 9.53 mm (2 202 psig for the nominal 12.75 × 0.375 in).
        QTest::newRow("Barlow, 12\" Std")
            << int(DesignCode::Barlow) << QByteArray("1000 psi") << QByteArray("52000 psi")
            << QByteArray("0 mm") << QByteArray("0") << 323.80f << 9.53f
            << QByteArray("9.53 4.32 2203.85 45.38 yes");
    }

    void workedExamples() {
        QFETCH(int, code);
        QFETCH(QByteArray, pressure);
        QFETCH(QByteArray, stress);
        QFETCH(QByteArray, allowance);
        QFETCH(QByteArray, tolerance);
        QFETCH(float, outside);
        QFETCH(float, wall);
        QFETCH(QByteArray, texts);
        // What a row does not give keeps its default, and the expected figures rest on that. The
        // Barlow row needs the design factor 0.72: 2 x 52000 x 0.72 x 9.53 / 323.8 = 2203.85 psi.
        DesignCase design;
        design.code = DesignCode(code);
        const QList<QByteArray> p = pressure.split(' ');
        const QList<QByteArray> s = stress.split(' ');
        const QList<QByteArray> c = allowance.split(' ');
        // The inputs take the same way as typed ones, so the conversion of units and the rounding
        // to singles are part of what the texts check.
        design.pressure = Read(DesignInput::Pressure, p[0], UnitOf(DesignInput::Pressure, p[1]));
        design.stress = Read(DesignInput::Stress, s[0], UnitOf(DesignInput::Stress, s[1]));
        design.allowance = Read(DesignInput::Allowance, c[0], UnitOf(DesignInput::Allowance, c[1]));
        design.tolerance = Read(DesignInput::Tolerance, tolerance, DesignUnit::Percent);
        QCOMPARE(Texts(CheckPressure(design, outside, wall), UnitOf(DesignInput::Pressure, p[1])),
                 texts);
    }

    // Each formula at its edges, for the design thickness (Holds) and for the cell's own
    // wall left for pressure (the MAWP: "none" beyond the formula, "0" when the allowance
    // takes the wall).
    void edges_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<float>("pressure");
        QTest::addColumn<float>("stress");
        QTest::addColumn<float>("y");  // B31.3's Y, also EN 13480-3's z (1 when 0.4)
        QTest::addColumn<float>("allowance");
        QTest::addColumn<float>("outside");
        QTest::addColumn<float>("wall");
        // This column judges the wall the pressure asks for and "mawp" the wall the cell has, so
        // one can be beyond the formula while the other is not.
        QTest::addColumn<QByteArray>("holds");
        QTest::addColumn<QByteArray>("mawp");  // "none", "0" or "number"
        const int b31 = int(DesignCode::B31_3);
        const int en = int(DesignCode::EN13480);
        const int barlow = int(DesignCode::Barlow);
        // With Y = 0, t = PD/2S: t x 6 reaches D at P/S = 1/3, below P/SE's 0.385.
        QTest::newRow("B31.3, t x 6 just below D")
            << b31 << 0.999999f << 3.0f << 0.0f << 0.0f << 6.0f << 0.5f << QByteArray("no")
            << QByteArray("number");
        // t is 1 x 6 / (2 x 3) = 1 mm, and six times that equals D. Equality is already beyond,
        // unlike P/SE, which may still be 0.385 itself. The cell's own 0.5 mm stays below D/6, so
        // it has a MAWP.
        QTest::newRow("B31.3, t x 6 at D") << b31 << 1.0f << 3.0f << 0.0f << 0.0f << 6.0f << 0.5f
                                           << QByteArray("beyond") << QByteArray("number");
        // With Y = 0.7, t x 6 reaches D only at P/S = 1/2.3: P/SE decides at 0.385.
        QTest::newRow("B31.3, P/SE at 0.385") << b31 << 385.0f << 1000.0f << 0.7f << 0.0f << 100.0f
                                              << 10.0f << QByteArray("no") << QByteArray("number");
        // t is about 15.16 mm and six times that about 91, still below D = 100, so only the ratio
        // 0.385001 can put this row beyond.
        QTest::newRow("B31.3, P/SE past 0.385")
            << b31 << 385.001f << 1000.0f << 0.7f << 0.0f << 100.0f << 10.0f << QByteArray("beyond")
            << QByteArray("number");
        // The wall needed is about 0.03 mm, so the cell holds; its own 1 mm is exactly D/6, where
        // the MAWP formula ends.
        QTest::newRow("B31.3, the cell's wall at D/6")
            << b31 << 1.0f << 100.0f << 0.4f << 0.0f << 6.0f << 1.0f << QByteArray("yes")
            << QByteArray("none");
        QTest::newRow("B31.3, the cell's wall just below D/6")
            << b31 << 1.0f << 100.0f << 0.4f << 0.0f << 6.0f << 0.99f << QByteArray("yes")
            << QByteArray("number");
        // With 0.5 mm of wall and 0.5 mm of allowance nothing is left for pressure. That is a MAWP
        // of 0 and not "none", because the formula still applies.
        QTest::newRow("B31.3, the allowance takes the wall")
            << b31 << 1.0f << 100.0f << 0.4f << 0.5f << 60.3f << 0.5f << QByteArray("no")
            << QByteArray("0");
        QTest::newRow("B31.3, a hand-edited wall thicker than D/2")
            << b31 << 1.0f << 100.0f << 0.4f << 0.0f << 60.3f << 40.0f << QByteArray("yes")
            << QByteArray("none");
        // D/Di passes 1.7 at P/Sz = 1.4/2.7; Di reaches 0 at P = 2Sz, tested first.
        QTest::newRow("EN 13480-3, D/Di below 1.7")
            << en << 0.5f << 1.0f << 1.0f << 0.0f << 100.0f << 10.0f << QByteArray("no")
            << QByteArray("number");
        // D/Di is (2Sz + P) / (2Sz - P) = 2.53 / 1.47 = 1.72; the row before has 2.5 / 1.5 = 1.67.
        QTest::newRow("EN 13480-3, D/Di past 1.7")
            << en << 0.53f << 1.0f << 1.0f << 0.0f << 100.0f << 10.0f << QByteArray("beyond")
            << QByteArray("number");
        // e is 2 x 10 / (2 + 2) = 5 mm, half of D, so Di is 0 and the ratio D/Di would divide by
        // zero.
        QTest::newRow("EN 13480-3, Di at 0") << en << 2.0f << 1.0f << 1.0f << 0.0f << 10.0f << 1.0f
                                             << QByteArray("beyond") << QByteArray("number");
        QTest::newRow("EN 13480-3, the cell's Di at 0")
            << en << 0.1f << 1.0f << 1.0f << 0.0f << 10.0f << 5.0f << QByteArray("yes")
            << QByteArray("none");
        // Di is 10 - 2 x 2.2 = 5.6 mm and D/Di 1.79; the 2.0 mm wall of the next row leaves 6 mm
        // and 1.67.
        QTest::newRow("EN 13480-3, the cell's D/Di past 1.7")
            << en << 0.1f << 1.0f << 1.0f << 0.0f << 10.0f << 2.2f << QByteArray("yes")
            << QByteArray("none");
        QTest::newRow("EN 13480-3, the cell's D/Di below 1.7")
            << en << 0.1f << 1.0f << 1.0f << 0.0f << 10.0f << 2.0f << QByteArray("yes")
            << QByteArray("number");
        // Barlow's pressure is proportional to the wall and has no limit of thickness here, so
        // even this wall gets a number where B31.3 gives none.
        QTest::newRow("Barlow, a hand-edited wall thicker than D/2")
            << barlow << 1.0f << 100.0f << 0.0f << 0.0f << 60.3f << 40.0f << QByteArray("yes")
            << QByteArray("number");
    }

    // B31.3's pressure ratio is P/SE: a weld strength reduction factor W below 1 does not
    // bring the limit nearer. With W = 0.9 and Y = 0.7, t stays below D/6 at P/SE = 0.385,
    // where P/SEW would be 0.428.
    void b31_3RatioLimitLeavesOutW_data() {
        QTest::addColumn<float>("pressure");
        QTest::addColumn<QByteArray>("holds");
        // With W, t is 385 x 100 / (2 x (900 + 0.7 x 385)) = 16.46 mm. Six times that is 98.8,
        // just below D = 100, so D/6 does not decide; the 10 mm wall is merely too thin, hence
        // "no".
        QTest::newRow("P/SE at 0.385") << 385.0f << QByteArray("no");
        QTest::newRow("P/SE past 0.385") << 385.001f << QByteArray("beyond");
    }

    void b31_3RatioLimitLeavesOutW() {
        QFETCH(float, pressure);
        QFETCH(QByteArray, holds);
        // The code is not set, so the test relies on B31.3 being the default of a new case.
        DesignCase design;
        design.pressure = pressure;
        design.stress = 1000.0f;
        design.weldFactor = 0.9f;
        design.yCoefficient = 0.7f;
        design.tolerance = 0;
        QCOMPARE(QByteArray(HoldsWord(CheckPressure(design, 100.0f, 10.0f).holds).data()), holds);
    }

    void edges() {
        QFETCH(int, code);
        QFETCH(float, pressure);
        QFETCH(float, stress);
        QFETCH(float, y);
        QFETCH(float, allowance);
        QFETCH(float, outside);
        QFETCH(float, wall);
        QFETCH(QByteArray, holds);
        QFETCH(QByteArray, mawp);
        DesignCase design;
        design.code = DesignCode(code);
        design.pressure = pressure;
        design.stress = stress;
        design.yCoefficient = y;
        // EN 13480-3 rows carry z in the "y" column; the other codes get a coefficient of 1.
        design.jointCoefficient = code == int(DesignCode::EN13480) ? y : 1.0f;
        design.allowance = allowance;
        // Without a tolerance the minimum wall is the wall itself, so the rows can place it
        // exactly on a limit such as D/6.
        design.tolerance = 0;
        const PressureCheck check = CheckPressure(design, outside, wall);
        QCOMPARE(QByteArray(HoldsWord(check.holds).data()), holds);
        // An absent MAWP has to be told from a MAWP of 0 before the value is read, as only a
        // present one can be dereferenced.
        QCOMPARE(!check.mawp        ? QByteArray("none")
                 : *check.mawp == 0 ? QByteArray("0")
                                    : QByteArray("number"),
                 mawp);
        // A utilisation is expected exactly where the MAWP is a number above 0, whatever Holds
        // says.
        QCOMPARE(check.utilisation.has_value(), mawp == "number");
    }

    void refusedInputs_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QByteArray>("message");
        const int none = int(DesignUnit::None);
        const int mpa = int(DesignUnit::MPa);
        // The unit is passed separately, so a unit inside the number's text is refused and not
        // read past.
        QTest::newRow("not a number")
            << int(DesignInput::Pressure) << QByteArray("40 bar") << int(DesignUnit::Bar)
            << QByteArray("Design pressure is not a number");
        QTest::newRow("empty") << int(DesignInput::Stress) << QByteArray("") << mpa
                               << QByteArray("Allowable stress S is not a number");
        QTest::newRow("pressure 0") << int(DesignInput::Pressure) << QByteArray("0") << mpa
                                    << QByteArray("Design pressure must be greater than 0");
        QTest::newRow("stress below 0") << int(DesignInput::Stress) << QByteArray("-1") << mpa
                                        << QByteArray("Allowable stress S must be greater than 0");
        // 1e-50 is above 0 as a decimal but smaller than the smallest single, so it is stored as 0
        // and refused as one.
        QTest::newRow("pressure too small for a single")
            << int(DesignInput::Pressure) << QByteArray("1e-50") << mpa
            << QByteArray("Design pressure must be greater than 0");
        // The largest single is about 3.4e38, so this number has no finite single.
        QTest::newRow("pressure too large") << int(DesignInput::Pressure) << QByteArray("1e39")
                                            << mpa << QByteArray("Design pressure is too large");
        // Unlike a pressure or a stress, an allowance of 0 is accepted, as the worked examples use
        // it.
        QTest::newRow("negative allowance")
            << int(DesignInput::Allowance) << QByteArray("-0.1") << int(DesignUnit::Millimetre)
            << QByteArray("Allowance must not be negative");
        // The required wall is divided by 1 - tolerance / 100, which would be 0 at 100 %.
        QTest::newRow("tolerance 100")
            << int(DesignInput::Tolerance) << QByteArray("100") << int(DesignUnit::Percent)
            << QByteArray("Mill under-tolerance must be at least 0 and less than 100");
        QTest::newRow("tolerance below 0")
            << int(DesignInput::Tolerance) << QByteArray("-1") << int(DesignUnit::Percent)
            << QByteArray("Mill under-tolerance must be at least 0 and less than 100");
        // The factors multiply the stress in a divisor, so 0 is refused, while 1, meaning no
        // reduction, is allowed.
        QTest::newRow("quality factor 0")
            << int(DesignInput::QualityFactor) << QByteArray("0") << none
            << QByteArray("Quality factor E must be greater than 0 and at most 1");
        QTest::newRow("weld factor past 1")
            << int(DesignInput::WeldFactor) << QByteArray("1.01") << none
            << QByteArray("Weld strength reduction factor W must be greater than 0 and at most 1");
        QTest::newRow("z past 1")
            << int(DesignInput::JointCoefficient) << QByteArray("2") << none
            << QByteArray("Joint coefficient z must be greater than 0 and at most 1");
        QTest::newRow("F 0") << int(DesignInput::DesignFactor) << QByteArray("0") << none
                             << QByteArray("Design factor F must be greater than 0 and at most 1");
        QTest::newRow("joint factor past 1")
            << int(DesignInput::JointFactor) << QByteArray("1.5") << none
            << QByteArray("Joint factor E must be greater than 0 and at most 1");
        QTest::newRow("T 0")
            << int(DesignInput::TemperatureFactor) << QByteArray("0") << none
            << QByteArray("Temperature derating factor T must be greater than 0 and at most 1");
        QTest::newRow("Y 1") << int(DesignInput::YCoefficient) << QByteArray("1") << none
                             << QByteArray("Coefficient Y must be at least 0 and less than 1");
    }

    void refusedInputs() {
        QFETCH(int, input);
        QFETCH(QByteArray, number);
        QFETCH(int, unit);
        QFETCH(QByteArray, message);
        // ReadDesignInput is called directly because Read() would end the program at the first
        // refusal.
        const DesignValue value =
            ReadDesignInput(DesignInput(input), Bytes(number), DesignUnit(unit), '.');
        QCOMPARE(value.problem, Bytes(message));
    }

    // The units each input takes, matched without regard to case, and the message of any
    // other; the conversions as the check takes them.
    void units() {
        QCOMPARE(UnitNamed(DesignInput::Pressure, "BAR"), std::optional(DesignUnit::Bar));
        QCOMPARE(UnitNamed(DesignInput::Pressure, "mpa"), std::optional(DesignUnit::MPa));
        // Bar is a unit of the pressure only; for a stress the answer is nothing, which differs
        // from the None that an input without a unit gets for an empty text.
        QCOMPARE(UnitNamed(DesignInput::Stress, "bar"), std::nullopt);
        QCOMPARE(UnitNamed(DesignInput::Allowance, "IN"), std::optional(DesignUnit::Inch));
        QCOMPARE(UnitNamed(DesignInput::QualityFactor, ""), std::optional(DesignUnit::None));
        QCOMPARE(UnitProblem(DesignInput::Pressure),
                 std::string("Design pressure takes one of the units MPa, bar, psi"));
        QCOMPARE(UnitProblem(DesignInput::Stress),
                 std::string("Allowable stress S takes one of the units MPa, psi"));
        QCOMPARE(UnitProblem(DesignInput::Allowance),
                 std::string("Allowance takes one of the units mm, in"));
        QCOMPARE(Read(DesignInput::Pressure, "40", DesignUnit::Bar), 4.0f);
        QCOMPARE(Read(DesignInput::Allowance, "0.0625", DesignUnit::Inch), 1.5875f);
        // The way back from the units of the check, as Texts() uses it for the MAWP.
        QCOMPARE(PressureIn(4.0f, DesignUnit::Bar), 40.0f);
        QCOMPARE(LengthIn(25.4f, DesignUnit::Inch), 1.0f);
        // The defaults are the singles of their decimals, as a typed default would be.
        const DesignCase defaults;
        // The defaults are compared with what reading their decimal gives, so a default changed in
        // DesignCase has to be changed here too.
        QCOMPARE(defaults.yCoefficient, Read(DesignInput::YCoefficient, "0.4"));
        QCOMPARE(defaults.designFactor, Read(DesignInput::DesignFactor, "0.72"));
        // The default tolerance belongs to the code's row and is kept as text, as an input field
        // would show it.
        QCOMPARE(CodeRow(DesignCode::Barlow).defaultTolerance, std::string_view("0"));
    }
};

QTEST_APPLESS_MAIN(TestPressureDesign)
#include "test_pressure_design.moc"

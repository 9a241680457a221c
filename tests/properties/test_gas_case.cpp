// A gas case as typed: every unit converted as the check takes it, the standard volumes
// made a mass by the molar mass, the defaults of emptied fields, the shared roughness, and
// the inputs refused (a gauge pressure, a liquid's flow unit, absolute zero, an outlet limit
// not below the inlet).
#include <QtTest/QtTest>
#include <string>

#include "properties/design/flow_entry.h"
#include "properties/design/gas_entry.h"
#include "support/natural_gas.h"

using namespace ferrolin;

namespace {

// The gas fields of `entry` with the roughness and the formula of `liquid`, as the cases
// read them.
GasReading ReadWithLiquid(const GasEntry& entry, const FlowEntry& liquid, char separator) {
    // The roughness is read with the same separator as the gas fields, so a refused roughness
    // travels into the gas reading and can withhold the whole case.
    return ReadGasEntry(entry, liquid.friction, ReadRoughness(liquid, separator), separator);
}

// The number is parsed as long double, so an expected value loses digits only where Single rounds
// it. Write it with a decimal point, even in a test whose entry uses a comma.
CheckedNumber Typed(const char* number) { return CheckedNumber(std::stold(number)); }

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. Every test builds its own entries, so their order does not matter.
class TestGasCase : public QObject {
    Q_OBJECT

private slots:
    void aTypedCaseIsTheCheckedOne() {
        const GasReading reading = ReadWithLiquid(NaturalGasEntry(), DefaultFlowEntry('.'), '.');
        QVERIFY(reading.gas);
        const GasCase& gas = *reading.gas;
        // 17.4 g/mol becomes 0.0174 kg/mol and is rounded to single here, because the mass flow
        // below is worked from the stored molar mass and not from the typed one. QCOMPARE matches
        // floats within a small relative tolerance, not bit for bit.
        const float M = Single(Typed("17.4") / 1000);
        QCOMPARE(gas.molarMass, M);
        // 5000 Nm3/h is about 1.389 m3/s, which at 0.0174 kg/mol makes about 1.078 kg/s.
        QCOMPARE(gas.massFlow, Single(MassFlowOfStandardVolume(Typed("5000") / 3600,
                                                               kNormalTemperature, Stored(M))));
        QCOMPARE(gas.inletPressure, 1000000.0f);
        QCOMPARE(gas.temperature, Single(Typed("15") + kZeroCelsius));
        QCOMPARE(gas.viscosity, Single(Typed("0.011") / 1000));
        QCOMPARE(gas.length, 500.0f);
        // Roughness stays in millimetres, unlike the viscosity, which is divided by 1000 on the
        // way in.
        QCOMPARE(gas.roughness, Single(Typed("0.045")));  // the liquid's default
        QCOMPARE(gas.friction, FrictionFormula::Colebrook);
        // A limit left empty has to stay without a value; as 0 it would be a limit of its own.
        QVERIFY(!gas.minOutletPressure && !gas.maxDropPercent && !gas.erosionalC);
    }

    void eachUnitConverts_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("unit");
        QTest::addColumn<float>("stored");
        // The enums travel as int, a type QTest columns know without registration, and the test
        // slot casts them back. The expected value is rounded to single once, here.
        const auto add = [](const char* row, GasInput input, const char* number, DesignUnit unit,
                            CheckedNumber expected) {
            QTest::newRow(row) << int(input) << number << int(unit) << Single(expected);
        };
        // Rounded to single and widened again, as the reader is handed the molar mass as a float.
        const CheckedNumber M = Stored(Single(Typed("17.4") / 1000));
        // One cubic foot in m3, exactly 0.3048 cubed.
        const CheckedNumber scf = CheckedNumber(0.028316846592L);
        // 60 °F in kelvin, about 288.706. It is kept as a quotient because the decimals do not
        // end.
        const CheckedNumber scfTemperature = CheckedNumber(519.67L) / CheckedNumber(1.8L);
        add("kg/h", GasInput::FlowRate, "7200", DesignUnit::KilogramPerHour, Typed("7200") / 3600);
        add("lb/h", GasInput::FlowRate, "7200", DesignUnit::PoundPerHour,
            Typed("7200") * CheckedNumber(0.45359237L) / 3600);
        // The ideal gas law gives the mass: volume per second times 101325 Pa times M, over R
        // times the reference temperature. The standard volume rows below differ only in the
        // volume's unit and in that temperature.
        add("Nm3/h", GasInput::FlowRate, "5000", DesignUnit::NormalCubicMetrePerHour,
            Typed("5000") / 3600 * 101325 * M / (kGasConstant * CheckedNumber(273.15L)));
        // At 288.15 K the same 5000 m3/h holds about 5 % less mass than at 273.15 K.
        add("Sm3/h", GasInput::FlowRate, "5000", DesignUnit::StandardCubicMetrePerHour,
            Typed("5000") / 3600 * 101325 * M / (kGasConstant * CheckedNumber(288.15L)));
        add("scfm", GasInput::FlowRate, "3000", DesignUnit::StandardCubicFootPerMinute,
            Typed("3000") * scf / 60 * 101325 * M / (kGasConstant * scfTemperature));
        // Per day, not per minute: 4.2 million cubic feet over 86400 s is about 1.377 m3/s.
        add("MMscfd", GasInput::FlowRate, "4.2", DesignUnit::MillionStandardCubicFeetPerDay,
            Typed("4.2") * 1000000 * scf / 86400 * 101325 * M / (kGasConstant * scfTemperature));
        add("MPa", GasInput::InletPressure, "1.5", DesignUnit::AbsoluteMPa, Typed("1.5") * 1000000);
        add("kPa", GasInput::InletPressure, "101.325", DesignUnit::AbsoluteKilopascal,
            Typed("101.325") * 1000);
        add("psi", GasInput::InletPressure, "14.696", DesignUnit::AbsolutePsi,
            Typed("14.696") * CheckedNumber(6894.757293168361L));
        add("°C below 0", GasInput::Temperature, "-40", DesignUnit::Celsius,
            Typed("-40") + CheckedNumber(273.15L));
        add("K", GasInput::Temperature, "288.15", DesignUnit::Kelvin, Typed("288.15"));
        // The offset is added before the division: (60 + 459.67) / 1.8 is about 288.706 K.
        add("°F", GasInput::Temperature, "60", DesignUnit::Fahrenheit,
            (Typed("60") + CheckedNumber(459.67L)) / CheckedNumber(1.8L));
        add("ft", GasInput::Length, "1000", DesignUnit::Foot,
            Typed("1000") * CheckedNumber(0.3048L));
        // A percentage is stored as typed, 10 and not 0.1.
        add("drop in %", GasInput::MaxDrop, "10", DesignUnit::Percent, Typed("10"));
    }
    void eachUnitConverts() {
        QFETCH(int, input);
        QFETCH(QString, number);
        QFETCH(int, unit);
        QFETCH(float, stored);
        const float M = Single(Typed("17.4") / 1000);
        // The molar mass is passed for every row, though only the standard volumes need it.
        const DesignValue value =
            ReadGasInput(GasInput(input), number.toStdString(), DesignUnit(unit), '.', M);
        QCOMPARE(value.problem, std::string());
        QCOMPARE(value.value, stored);
    }

    void theAbsoluteUnitsAreNamedAsTyped() {
        QCOMPARE(UnitNamed(GasInput::InletPressure, "bara"), DesignUnit::AbsoluteBar);
        QCOMPARE(UnitNamed(GasInput::InletPressure, "PSIA"), DesignUnit::AbsolutePsi);
        QCOMPARE(UnitNamed(GasInput::Temperature, "C"), DesignUnit::Celsius);
        // The escape takes exactly four hex digits, so the F after it stays a letter of its own.
        QCOMPARE(UnitNamed(GasInput::Temperature, "\u00b0F"), DesignUnit::Fahrenheit);
        QVERIFY(!UnitNamed(GasInput::InletPressure, "barg"));
        // The design pressure is a gauge one: it never takes an absolute spelling.
        QVERIFY(!UnitAmong(kPressureUnits, "bara"));
    }

    // The message repeats the gauge unit as it was typed, capitals included, and offers the
    // absolute unit of the same size. An empty problem means the text is not refused as a gauge
    // pressure.
    void aGaugePressureIsRefusedInItsOwnUnit_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::newRow("barg") << int(GasInput::InletPressure) << "10barg"
                              << "The inlet pressure is absolute: give it in bar, not barg";
        QTest::newRow("psig") << int(GasInput::InletPressure) << "150PSIG"
                              << "The inlet pressure is absolute: give it in psi, not PSIG";
        QTest::newRow("kPag") << int(GasInput::MinOutletPressure) << "500kPag"
                              << "The lowest outlet pressure is absolute: give it in kPa, not "
                                 "kPag";
        QTest::newRow("MPag") << int(GasInput::InletPressure) << "1MPag"
                              << "The inlet pressure is absolute: give it in MPa, not MPag";
        QTest::newRow("bara") << int(GasInput::InletPressure) << "10bara"
                              << "";
        // The same text as in the first row passes here, because a length is not held to the
        // absolute pressure rule.
        QTest::newRow("not a pressure") << int(GasInput::Length) << "10barg"
                                        << "";
    }
    void aGaugePressureIsRefusedInItsOwnUnit() {
        QFETCH(int, input);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        QCOMPARE(QString::fromStdString(GaugeProblem(GasInput(input), text.toStdString())),
                 problem);
    }

    void theInputsRefused_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no flow") << int(GasInput::FlowRate) << "0"
                                 << int(DesignUnit::KilogramPerHour)
                                 << "Gas flow rate must be greater than 0";
        QTest::newRow("a liquid's unit") << int(GasInput::FlowRate) << "50" << int(DesignUnit::None)
                                         << "A gas flow rate is a mass or a standard volume: "
                                            "kg/h, lb/h, Nm3/h, Sm3/h, scfm, MMscfd";
        // -273.15 °C converts to exactly 0 K, so the bound itself is refused.
        QTest::newRow("absolute zero")
            << int(GasInput::Temperature) << "-273.15" << int(DesignUnit::Celsius)
            << "Gas temperature must be above absolute zero";
        QTest::newRow("no molar mass")
            << int(GasInput::MolarMass) << "0" << int(DesignUnit::GramPerMole)
            << "Molar mass must be greater than 0";
        QTest::newRow("Z of 0") << int(GasInput::Compressibility) << "0" << int(DesignUnit::None)
                                << "Compressibility factor Z must be greater than 0";
        QTest::newRow("no length") << int(GasInput::Length) << "-1" << int(DesignUnit::Metre)
                                   << "Line length must be greater than 0";
        QTest::newRow("C of 0") << int(GasInput::ErosionalC) << "0" << int(DesignUnit::None)
                                << "Erosional constant C must be greater than 0";
        // The unit typed in the text counts even though the field's own unit is absolute bar.
        QTest::newRow("a gauge unit typed in the field")
            << int(GasInput::InletPressure) << "10 barg" << int(DesignUnit::AbsoluteBar)
            << "The inlet pressure is absolute: give it in bar, not barg";
        // 10 bar equals the inlet's 1000000 Pa: the limit has to be strictly lower, and the
        // problem is reported on the outlet field.
        QTest::newRow("outlet at the inlet")
            << int(GasInput::MinOutletPressure) << "10" << int(DesignUnit::AbsoluteBar)
            << "Lowest outlet pressure must be below the inlet "
               "pressure";
    }
    void theInputsRefused() {
        QFETCH(int, input);
        QFETCH(QString, text);
        QFETCH(int, unit);
        QFETCH(QString, problem);
        // Each row spoils one field of a case that is otherwise accepted, so the refusal can come
        // only from that field.
        GasEntry entry = NaturalGasEntry();
        entry.Text(GasInput(input)) = text.toStdString();
        entry.Unit(GasInput(input)) = DesignUnit(unit);
        const GasReading reading = ReadWithLiquid(entry, DefaultFlowEntry('.'), '.');
        QVERIFY(!reading.gas);
        // Problems are indexed by the number of the input, so the enumerators and this array must
        // keep the same order.
        QCOMPARE(QString::fromStdString(reading.problems[std::size_t(input)]), problem);
    }

    void anEmptiedFieldIsItsDefault() {
        GasEntry entry = NaturalGasEntry();
        for (const GasInput input :
             {GasInput::Compressibility, GasInput::Viscosity, GasInput::Length}) {
            QVERIFY(TakesDefaultWhenEmpty(input));
            entry.Text(input).clear();
        }
        const GasReading reading = ReadWithLiquid(entry, DefaultFlowEntry('.'), '.');
        QVERIFY(reading.gas);
        QCOMPARE(reading.gas->compressibility, 1.0f);
        // The entry's own viscosity is 0.011 and its length 500, so 0.018 and 100 can come only
        // from the defaults.
        QCOMPARE(reading.gas->viscosity, Single(Typed("0.018") / 1000));
        QCOMPARE(reading.gas->length, 100.0f);
        // The required ones have no default: emptied, there is no case, and nothing refused.
        for (const GasInput input : {GasInput::FlowRate, GasInput::InletPressure,
                                     GasInput::Temperature, GasInput::MolarMass}) {
            QVERIFY(!TakesDefaultWhenEmpty(input));
            // A fresh entry each round leaves just one required field empty at a time.
            GasEntry without = NaturalGasEntry();
            without.Text(input).clear();
            const GasReading none = ReadWithLiquid(without, DefaultFlowEntry('.'), '.');
            QVERIFY(!none.gas);
            // A missing case with no problem means not yet filled in, which callers can tell apart
            // from a refusal.
            for (const std::string& problem : none.problems) {
                QCOMPARE(problem, std::string());
            }
        }
    }

    void theRoughnessAndTheFormulaAreTheLiquids() {
        FlowEntry liquid = DefaultFlowEntry(',');
        liquid.Text(FlowInput::Roughness) = "0,15";
        liquid.friction = FrictionFormula::Churchill;
        GasEntry entry = NaturalGasEntry();
        // The decimal fields are typed again with a comma, since the whole entry is read with that
        // separator.
        entry.Text(GasInput::MolarMass) = "17,4";
        entry.Text(GasInput::Compressibility) = "0,98";
        entry.Text(GasInput::Viscosity) = "0,011";
        GasReading reading = ReadWithLiquid(entry, liquid, ',');
        QVERIFY(reading.gas);
        QCOMPARE(reading.gas->roughness, Single(Typed("0.15")));
        QCOMPARE(reading.gas->friction, FrictionFormula::Churchill);
        liquid.Text(FlowInput::Roughness) = "-1";
        reading = ReadWithLiquid(entry, liquid, ',');
        QVERIFY(!reading.gas);
        // The roughness is not a gas input, so its problem has a place of its own beside the
        // indexed ones, yet it still withholds the case.
        QCOMPARE(reading.roughnessProblem, std::string("Roughness must not be negative"));
    }
};

// The tests run without an application object. The moc file is included below because the Q_OBJECT
// class is declared in this source and not in a header.
QTEST_APPLESS_MAIN(TestGasCase)
#include "test_gas_case.moc"

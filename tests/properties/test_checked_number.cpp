// The checked number type of the formulas against the checked functions it stands for:
// the same results, each fault with the same message, operations grouped left to right,
// and no built-in floating point let in unasked.
#include <QtTest/QtTest>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>

#include "properties/numbers/checked_number.h"

using namespace ferrolin;

// Built-in floating point could slip into a formula and compute in double, unchecked.
static_assert(std::is_convertible_v<int, CheckedNumber>);
static_assert(std::is_convertible_v<unsigned long long, CheckedNumber>);
static_assert(!std::is_convertible_v<double, CheckedNumber>);
static_assert(!std::is_convertible_v<float, CheckedNumber>);
static_assert(!std::is_convertible_v<long double, CheckedNumber>);
static_assert(!std::is_constructible_v<CheckedNumber, double>);
static_assert(!std::is_constructible_v<CheckedNumber, float>);
static_assert(!std::is_convertible_v<CheckedNumber, long double>);
static_assert(!std::is_convertible_v<CheckedNumber, double>);

namespace {

using Operator = std::function<CheckedNumber(CheckedNumber, CheckedNumber)>;
using Function = std::function<Extended(Extended, Extended)>;

// What a step gave: its value, or the message of its fault.
struct Outcome {
    Extended value = 0;
    std::string fault;
    bool operator==(const Outcome&) const = default;
};

template <typename Step>
Outcome OutcomeOf(Step step) {
    try {
        return {step(), {}};
    } catch (const Error& error) {
        return {0, error.Message()};
    }
}

}  // namespace

Q_DECLARE_METATYPE(Operator)
Q_DECLARE_METATYPE(Function)

class TestCheckedNumber : public QObject {
    Q_OBJECT

private slots:
    void operators_data() {
        QTest::addColumn<Operator>("op");
        QTest::addColumn<Function>("function");
        QTest::addColumn<long double>("a");
        QTest::addColumn<long double>("b");
        QTest::addColumn<QString>("fault");  // empty for none
        const Operator add = [](CheckedNumber a, CheckedNumber b) { return a + b; };
        const Operator sub = [](CheckedNumber a, CheckedNumber b) { return a - b; };
        const Operator mul = [](CheckedNumber a, CheckedNumber b) { return a * b; };
        const Operator div = [](CheckedNumber a, CheckedNumber b) { return a / b; };
        const Extended max = std::numeric_limits<Extended>::max();
        QTest::newRow("sum") << add << Function(checked::Add) << 1.1L << 2.3L << "";
        QTest::newRow("sum overflows")
            << add << Function(checked::Add) << max << max << "Floating point overflow";
        QTest::newRow("difference") << sub << Function(checked::Sub) << 1.1L << 2.3L << "";
        QTest::newRow("difference overflows")
            << sub << Function(checked::Sub) << max << -max << "Floating point overflow";
        QTest::newRow("product") << mul << Function(checked::Mul) << 1.1L << 2.3L << "";
        QTest::newRow("product overflows")
            << mul << Function(checked::Mul) << max << 2.0L << "Floating point overflow";
        QTest::newRow("quotient") << div << Function(checked::Div) << 1.1L << 2.3L << "";
        QTest::newRow("quotient overflows")
            << div << Function(checked::Div) << max << 0.5L << "Floating point overflow";
        QTest::newRow("division by zero")
            << div << Function(checked::Div) << 1.0L << 0.0L << "Floating point division by zero";
        QTest::newRow("zero by zero")
            << div << Function(checked::Div) << 0.0L << 0.0L << "Invalid floating point operation";
    }

    void operators() {
        QFETCH(Operator, op);
        QFETCH(Function, function);
        QFETCH(long double, a);
        QFETCH(long double, b);
        QFETCH(QString, fault);
        const Outcome expected = OutcomeOf([&] { return function(a, b); });
        QCOMPARE(expected.fault, fault.toStdString());
        QVERIFY(OutcomeOf([&] { return op(CheckedNumber(a), CheckedNumber(b)).Value(); }) ==
                expected);
    }

    void rootAndSingle() {
        QCOMPARE(Sqrt(CheckedNumber(2)).Value(), checked::Sqrt(2));
        QVERIFY_THROWS_EXCEPTION(Error, Sqrt(CheckedNumber(-1)));
        QCOMPARE(Single(CheckedNumber(1.1L)), 1.1f);
        QCOMPARE(Stored(1.1f).Value(), static_cast<Extended>(1.1f));
        try {
            (void)Single(CheckedNumber(std::numeric_limits<Extended>::max()));
            QFAIL("no overflow");
        } catch (const Error& error) {
            QCOMPARE(error.Message(), std::string(kOverflowMessage));
        }
    }

    // Each operator is one rounded operation, grouped left to right: x * 3 * 7 rounds twice
    // and differs from x * 21, which rounds once.
    void groupsLeftToRight() {
        const CheckedNumber x(1.1L);
        QCOMPARE((x * 3 * 7).Value(), checked::Mul(checked::Mul(1.1L, 3), 7));
        QVERIFY((x * 3 * 7).Value() != checked::Mul(1.1L, 21));
        QCOMPARE((x * (3 * 7)).Value(), checked::Mul(1.1L, 21));
    }

    // Comparisons are exact: 385 / 1000 is the extended number nearest 0.385, no more.
    void comparisons() {
        QVERIFY(CheckedNumber(385) / 1000 == CheckedNumber(0.385L));
        QVERIFY(!(CheckedNumber(385) / 1000 > CheckedNumber(0.385L)));
        QVERIFY(CheckedNumber(1) < 2);
        QVERIFY(CheckedNumber(0) <= 0);
    }
};

QTEST_APPLESS_MAIN(TestCheckedNumber)
#include "test_checked_number.moc"

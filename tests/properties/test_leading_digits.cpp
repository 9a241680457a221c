// The cut expansion and the scaled floor by 128-bit arithmetic against the whole exact
// expansion, over the values the program formats and far beyond them.
#include <QtTest>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>

#include "properties/numbers/exact_decimal.h"
#include "properties/numbers/leading_digits.h"

using ferrolin::DecimalDigits;
using ferrolin::Extended;
using ferrolin::LeadingDigits;

namespace {

// What LeadingDigitsOf promises: the whole expansion's first `count` digits, as text.
std::string Cut(const DecimalDigits& exact, int count) {
    std::string digits = exact.digits.substr(0, static_cast<std::size_t>(count));
    if (!exact.IsZero()) {
        digits.resize(static_cast<std::size_t>(count), '0');
    }
    return digits;
}

// floor(|value| x 10^power) from the whole expansion, or nothing past 64 bits.
std::optional<std::uint64_t> ScaledFloor(const DecimalDigits& exact, int power) {
    const int whole = exact.IsZero() ? 0 : exact.pointPosition + power;
    if (whole > 20) {
        return std::nullopt;
    }
    __extension__ typedef unsigned __int128 Wide;
    Wide value = 0;
    for (int i = 0; i < whole; ++i) {
        const auto index = static_cast<std::size_t>(i);
        value = value * 10 + (index < exact.digits.size() ? exact.digits[index] - '0' : 0);
    }
    if (value > UINT64_MAX) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(value);
}

std::string DigitsOf(const LeadingDigits& leading) {
    return leading.IsZero() ? std::string() : std::to_string(leading.digits);
}

using Source = std::function<Extended(std::mt19937_64&)>;

// An extended value with a random 64-bit significand and a power of two in [low, high].
Source Extendeds(int low, int high) {
    return [low, high](std::mt19937_64& random) {
        const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        const int power = std::uniform_int_distribution<int>(low, high)(random);
        return std::ldexp(static_cast<Extended>(significand), power - 63);
    };
}

// A single of any finite, nonzero bit pattern, or one near a given magnitude.
Source Singles(float low, float high) {
    return [low, high](std::mt19937_64& random) {
        const auto from = std::bit_cast<std::uint32_t>(low);
        const auto to = std::bit_cast<std::uint32_t>(high);
        const std::uint32_t bits = std::uniform_int_distribution<std::uint32_t>(from, to)(random);
        return static_cast<Extended>(std::bit_cast<float>(bits));
    };
}

// A power of ten, or a neighbour of it a few steps of the last bit away.
Extended NearPowerOfTen(std::mt19937_64& random) {
    Extended value = std::pow(10.0L, std::uniform_int_distribution<int>(-40, 40)(random));
    for (int steps = std::uniform_int_distribution<int>(-3, 3)(random); steps != 0;
         steps += steps < 0 ? 1 : -1) {
        value = std::nextafter(value, steps < 0 ? 0.0L : 1e300L);
    }
    return value;
}

// A decimal of at most nine digits with at most two decimals, as a data file holds.
Extended TwoDecimals(std::mt19937_64& random) {
    return std::uniform_int_distribution<std::int64_t>(1, 999999999)(random) / 100.0L;
}

}  // namespace

Q_DECLARE_METATYPE(Source)

class TestLeadingDigits : public QObject {
    Q_OBJECT

private slots:
    void agreesWithTheWholeExpansion_data() {
        QTest::addColumn<Source>("source");
        QTest::addColumn<int>("samples");
        QTest::newRow("any single") << Singles(FLT_TRUE_MIN, FLT_MAX) << 100000;
        QTest::newRow("singles a table computes") << Singles(1e-3f, 1e12f) << 100000;
        QTest::newRow("denormal singles") << Singles(FLT_TRUE_MIN, FLT_MIN) << 2000;
        QTest::newRow("extendeds near 1") << Extendeds(-70, 70) << 100000;
        QTest::newRow("extendeds where 128 bits run out") << Extendeds(-200, 200) << 20000;
        QTest::newRow("extendeds far from 1") << Extendeds(-1200, 1200) << 3000;
        QTest::newRow("extended denormals") << Extendeds(-16445, -16383) << 200;
        QTest::newRow("powers of ten and neighbours") << Source(NearPowerOfTen) << 20000;
        QTest::newRow("two-decimal texts") << Source(TwoDecimals) << 100000;
        QTest::newRow("negative values")
            << Source([](std::mt19937_64& random) { return -Extendeds(-70, 70)(random); }) << 10000;
    }

    void agreesWithTheWholeExpansion() {
        QFETCH(Source, source);
        QFETCH(int, samples);
        std::mt19937_64 random(20261216);
        for (int i = 0; i < samples; ++i) {
            const Extended value = source(random);
            const DecimalDigits exact = ferrolin::ExactDecimal(value);
            // Every count for some values; for the rest one count of each, in turn.
            const int first = i % 50 == 0 ? 1 : i % ferrolin::kMaxLeadingDigits + 1;
            const int last = i % 50 == 0 ? ferrolin::kMaxLeadingDigits : first;
            for (int count = first; count <= last; ++count) {
                const std::string expected = Cut(exact, count);
                const LeadingDigits leading = ferrolin::LeadingDigitsOf(value, count);
                if (DigitsOf(leading) != expected || leading.pointPosition != exact.pointPosition) {
                    QFAIL(qPrintable(QString("%1 to %2 digits: %3 E%4, expected %5 E%6")
                                         .arg(double(value), 0, 'g', 21)
                                         .arg(count)
                                         .arg(QString::fromStdString(DigitsOf(leading)))
                                         .arg(leading.pointPosition)
                                         .arg(QString::fromStdString(expected))
                                         .arg(exact.pointPosition)));
                }
            }
            // Where the quick floor answers, it is the exact one; it answers for the
            // hundredths of every value below 10^16.
            const int power = i % 9 - 2;
            const std::optional<std::uint64_t> floor = ferrolin::ScaledFloorOf(value, power);
            const std::optional<std::uint64_t> expected = ScaledFloor(exact, power);
            if (floor ? floor != expected : std::fabs(value) < 1e16L && power == 3) {
                QFAIL(qPrintable(QString("%1 x 10^%2: %3, expected %4")
                                     .arg(double(value), 0, 'g', 21)
                                     .arg(power)
                                     .arg(floor ? QString::number(*floor) : "nothing")
                                     .arg(expected ? QString::number(*expected) : "nothing")));
            }
        }
    }

    void zeroHasNoDigits() {
        for (const Extended zero : {0.0L, -0.0L}) {
            const LeadingDigits leading = ferrolin::LeadingDigitsOf(zero, 8);
            QVERIFY(leading.IsZero());
            QCOMPARE(leading.pointPosition, 0);
        }
    }
};

QTEST_APPLESS_MAIN(TestLeadingDigits)
#include "test_leading_digits.moc"

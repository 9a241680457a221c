/*
 * Checks the reading of decimal text into an extended value, and the second rounding when that
 * value is narrowed to single. Qt Test runs a slot once for each row filled in by the slot of the
 * same name plus _data, and QFETCH finds a column by name, so names and types must match on both
 * sides. Accepted texts are compared after narrowing, refused ones by the exact message of the
 * Error thrown. Random decimals are set against strtold, byte for byte.
 */
#include "properties/numbers/text_to_number.h"

#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <random>

#include "support/bytes.h"

using ferrolin::Error;
using ferrolin::Extended;
using ferrolin::TextToNumber;

class TestTextToNumber : public QObject {
    Q_OBJECT

private slots:
    void accepted_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<char>("separator");
        QTest::addColumn<float>("single");  // the value stored into a single field

        QTest::newRow("plain") << QByteArray("3.91") << '.' << 3.91f;
        QTest::newRow("blanks around") << QByteArray("  3.91   ") << '.' << 3.91f;
        QTest::newRow("plus sign") << QByteArray("+3.91") << '.' << 3.91f;
        QTest::newRow("minus sign") << QByteArray("-3.91") << '.' << -3.91f;
        QTest::newRow("exponent zero") << QByteArray("3.91E0") << '.' << 3.91f;
        QTest::newRow("negative exponent") << QByteArray("391e-2") << '.' << 3.91f;
        QTest::newRow("exponent without digits") << QByteArray("3.91e") << '.' << 3.91f;
        QTest::newRow("exponent sign only") << QByteArray("3.91e+") << '.' << 3.91f;
        QTest::newRow("lone separator") << QByteArray(".") << '.' << 0.0f;
        QTest::newRow("signed lone separator") << QByteArray("-.") << '.' << -0.0f;
        QTest::newRow("trailing separator") << QByteArray("5.") << '.' << 5.0f;
        QTest::newRow("leading separator") << QByteArray(".5") << '.' << 0.5f;
        QTest::newRow("comma locale") << QByteArray("3,91") << ',' << 3.91f;
        QTest::newRow("leading zeros") << QByteArray("0003.910") << '.' << 3.91f;
        // The limit applies to the exponent read so far: 499 may take one more digit and become
        // 4990, while 500 may not, so 1e-5000 is refused below. 1e-4990 is under the smallest
        // extended value, about 3.6e-4951, and gives zero.
        QTest::newRow("exponent 499 then digit") << QByteArray("1e-4990") << '.' << 0.0f;
        // Extended can still hold 1e-500; it becomes zero only when narrowed to single.
        QTest::newRow("exponent stops at 500") << QByteArray("1e-500") << '.' << 0.0f;
        QTest::newRow("exponent leading zeros") << QByteArray("1e0000000001") << '.' << 10.0f;
        // The smallest denormal single is 2^-149, about 1.4e-45; 1e-45 is more than half of it and
        // rounds up to it.
        QTest::newRow("denormal single") << QByteArray("1e-45") << '.' << 1e-45f;
        // Below the first value that rounds to infinity by more than an extended step.
        QTest::newRow("rounds down to the largest single")
            << QByteArray("3.402823567797336616e38") << '.' << FLT_MAX;
        // Decimal -> extended lands exactly on the midpoint between 1 and the next single,
        // which ties to even: 1. Rounding the decimal straight to single would go up.
        QTest::newRow("two roundings") << QByteArray("1.0000000596046447753906251") << '.' << 1.0f;
        QTest::newRow("many digits")
            << QByteArray("60.29999999999999999999999999999999") << '.' << 60.3f;
    }

    void accepted() {
        QFETCH(QByteArray, text);
        QFETCH(char, separator);
        QFETCH(float, single);
        const Extended value = TextToNumber(Bytes(text), separator);
        const float stored = ferrolin::checked::ToSingle(value);
        QCOMPARE(stored, single);
        // Zeros of either sign compare equal, so the sign needs its own check: "-." must give -0.
        QCOMPARE(std::signbit(stored), std::signbit(single));
    }

    void singleOverflowBoundary_data() {
        QTest::addColumn<QByteArray>("text");
        // 2^128 - 2^104, halfway between the largest single and 2^128, ties to infinity.
        QTest::newRow("the halfway value") << QByteArray("340282356779733661637539395458142568448");
        // One below it rounds to it in extended first, then overflows: two roundings.
        QTest::newRow("one below, rounded twice")
            << QByteArray("340282356779733661637539395458142568447");
    }

    // Both values are far inside the extended range, so the Error has to come from the narrowing
    // in ToSingle, not from reading the text.
    void singleOverflowBoundary() {
        QFETCH(QByteArray, text);
        QVERIFY_THROWS_EXCEPTION(Error,
                                 ferrolin::checked::ToSingle(TextToNumber(Bytes(text), '.')));
    }

    void extendedValueIsNearest() {
        // 3.91 is not a single: the extended value carries 64 significant bits.
        QCOMPARE(TextToNumber("3.91", '.'), 3.91L);
        QCOMPARE(TextToNumber("0.00000785", '.'), 0.00000785L);
        // Far past the double range, which ends near 1.8e308, so the conversion cannot pass its
        // result through a double.
        QCOMPARE(TextToNumber("1e4000", '.'), 1e4000L);
    }

    void agreesWithTheLibraryOnEveryDecimal() {
        // Short decimals take a quicker path than the C library's conversion; both give the
        // same extended value, bit for bit, sign of zero included.
        std::mt19937_64 random(20261216);
        // Both bounds are inclusive. The engine is captured by reference, so each draw moves the
        // one fixed-seed sequence on.
        const auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        for (int i = 0; i < 300000; ++i) {
            std::string text = pick(0, 3) == 0 ? "-" : "";
            const int digits = pick(1, 24);
            // A point of 0 puts the separator first; a point equal to digits is not reached by the
            // loop and leaves a whole number without separator.
            const int point = pick(0, digits);
            for (int d = 0; d < digits; ++d) {
                if (d == point) {
                    text += '.';
                }
                // Zeros more often than the other digits: leading and trailing ones matter.
                text += static_cast<char>('0' + (pick(0, 2) == 0 ? 0 : pick(0, 9)));
            }
            if (pick(0, 1) == 0) {
                text += 'E' + std::to_string(pick(-45, 45));
            }
            // strtold expects the decimal point of the current C locale. A program starts in the
            // "C" locale, and no application object is created here that would, on Unix, switch to
            // the user's.
            const Extended expected = strtold(text.c_str(), nullptr);
            const Extended actual = TextToNumber(text, '.');
            // An x87 extended value fills 10 bytes; the rest of its storage is padding with no
            // defined content and must stay out of the comparison.
            if (std::memcmp(&expected, &actual, 10) != 0) {
                QFAIL(qPrintable(QString("%1: %2, the library gives %3")
                                     .arg(QString::fromStdString(text))
                                     .arg(double(actual), 0, 'g', 21)
                                     .arg(double(expected), 0, 'g', 21)));
            }
        }
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<char>("separator");

        QTest::newRow("empty") << QByteArray("") << '.';
        QTest::newRow("blanks only") << QByteArray("   ") << '.';
        QTest::newRow("tab") << QByteArray("\t3.91") << '.';
        QTest::newRow("thousands separator") << QByteArray("1,234.5") << '.';
        QTest::newRow("blank after sign") << QByteArray("- 3.91") << '.';
        QTest::newRow("sign alone") << QByteArray("+") << '.';
        QTest::newRow("two signs") << QByteArray("+-3") << '.';
        QTest::newRow("full stop in comma locale") << QByteArray("3.91") << ',';
        QTest::newRow("comma in full-stop locale") << QByteArray("3,91") << '.';
        QTest::newRow("two separators") << QByteArray("3.9.1") << '.';
        QTest::newRow("exponent alone") << QByteArray("e5") << '.';
        QTest::newRow("exponent past the read limit") << QByteArray("1e5000") << '.';
        QTest::newRow("digit after exponent 500") << QByteArray("1e-5000") << '.';
        // The exponent itself is readable (495, then 0), but the largest extended value is about
        // 1.19e4932.
        QTest::newRow("beyond extended range") << QByteArray("1e4950") << '.';
        QTest::newRow("hyphen with blank") << QByteArray("- ") << '.';
        QTest::newRow("hexadecimal") << QByteArray("0x10") << '.';
        QTest::newRow("infinity word") << QByteArray("inf") << '.';
        // The length is passed because the array would otherwise end at the NUL; the five bytes
        // are 3, NUL, full stop, 9 and 1.
        QTest::newRow("nul inside") << QByteArray("3\0.91", 5) << '.';
        QTest::newRow("format directive") << QByteArray("%s%n") << '.';
    }

    void refused() {
        QFETCH(QByteArray, text);
        QFETCH(char, separator);
        const std::string bytes = Bytes(text);
        try {
            TextToNumber(bytes, separator);
            QFAIL("accepted an invalid text");
        } catch (const Error& error) {
            // The message quotes the text as it was passed in, with blanks kept and "%s%n"
            // unexpanded.
            QCOMPARE(error.Message(), "'" + bytes + "' is not a valid floating point value");
        }
    }
};

QTEST_APPLESS_MAIN(TestTextToNumber)
#include "test_text_to_number.moc"

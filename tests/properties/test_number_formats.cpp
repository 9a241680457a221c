/*
 * Runs the length, scientific and density formats over a table of exact values and compares the
 * text they give, then checks the shortest text of a single and the separator under a foreign
 * locale. formats_data() fills the table through one small helper for each format, and formats()
 * sends a row through Apply(), which picks the function. Values travel as extended numbers, so a
 * row can sit exactly on a rounding half or a hair beside it. The last case changes the process's
 * numeric locale and sets it back at its end.
 */
#include "properties/numbers/number_formats.h"

#include <cfloat>

#include "support/bytes.h"

using ferrolin::DensityFormat;
using ferrolin::Extended;
using ferrolin::LengthFormat;
using ferrolin::ScientificFormat;
using ferrolin::ShortestSingle;
using ferrolin::WithDecimalSeparator;

// QTest keeps column values in a QVariant, so addColumn and QFETCH need this type declared to Qt.
Q_DECLARE_METATYPE(Extended)

namespace {

enum class Format { Length, Scientific, Density };

std::string Apply(Format format, Extended value, char separator) {
    switch (format) {
        case Format::Length:
            return LengthFormat(value, separator);
        case Format::Scientific:
            return ScientificFormat(value, separator);
        case Format::Density:
            return DensityFormat(value, separator);
    }
    // Reached only by a value outside the enum; no row expects an empty text, so such a row would
    // fail.
    return {};
}

// The single nearest to a decimal, as a stored field holds it.
Extended Single(float value) { return value; }

}  // namespace

// The macro specialises a Qt template, so it stands at global scope, after the unnamed namespace
// that defines the enum.
Q_DECLARE_METATYPE(Format)

class TestNumberFormats : public QObject {
    Q_OBJECT

private slots:
    void formats_data() {
        QTest::addColumn<Format>("format");
        QTest::addColumn<Extended>("value");
        QTest::addColumn<QString>("expected");

        const auto length = [](const char* tag, Extended v, const char* text) {
            QTest::newRow(tag) << Format::Length << v << QString(text);
        };
        const auto scientific = [](const char* tag, Extended v, const char* text) {
            QTest::newRow(tag) << Format::Scientific << v << QString(text);
        };
        const auto density = [](const char* tag, Extended v, const char* text) {
            QTest::newRow(tag) << Format::Density << v << QString(text);
        };

        // The examples every engineer sees.
        length("L 3.91", Single(3.91f), "3.91");
        length("L 60.3", Single(60.3f), "60.30");
        length("L 0.125", Single(0.125f), "0.13");
        // The single nearest to 1.005 is about 1.004999995, so the value itself lies below the
        // half although its decimal does not.
        length("L 1.005 is below the half", Single(1.005f), "1.00");
        length("L -0.004 rounds to zero without sign", Single(-0.004f), "0.00");
        length("L -5.5", Single(-5.5f), "-5.50");
        length("L 1200", Single(1200.0f), "1200.00");
        length("L -12345678", Single(-12345678.0f), "-1.234568E07");
        length("L 4.875 half up", Single(4.875f), "4.88");
        length("L zero", 0.0L, "0.00");
        length("L negative zero", -0.0L, "0.00");
        // Seven significant digits come first, 123456.8, and the second decimal is then filled
        // with a zero.
        length("L 123456.78 seven digits", 123456.78L, "123456.80");
        length("L 1234567.5 seven digits", 1234567.5L, "1234568.00");
        length("L 20000000", 20000000.0L, "2E07");
        length("L 12345678", 12345678.0L, "1.234568E07");
        // At the boundary of the exponent form: 7 digits carry into an eighth.
        length("L 9999999.995 carries", 9999999.995L, "1E07");
        // Rounding to seven digits gives 10000000, which has eight, so the choice of the exponent
        // form has to follow the rounding.
        length("L 9999999.5 exact half carries", 9999999.5L, "1E07");
        length("L 9999999.4999 stays fixed", 9999999.4999L, "9999999.00");
        length("L 99999995 carries to 1E08", 99999995.0L, "1E08");
        // 2^-60 beside 0.125 needs the 64-bit significand of an extended; as a double the sum
        // would be 0.125 again and give 0.13.
        length("L just below a half", 0.125L - 0x1p-60L, "0.12");
        length("L just above a half", 0.125L + 0x1p-60L, "0.13");
        length("L exact half at the second decimal", 2.625L, "2.63");
        length("L 0.0049 below", 0.0049L, "0.00");
        length("L -2.625 exact half", -2.625L, "-2.63");
        length("L 0.375 exact half", 0.375L, "0.38");
        length("L largest single", Single(FLT_MAX), "3.402823E38");
        length("L denormal", Single(FLT_TRUE_MIN), "0.00");
        length("L extended radius", 26.2399997711181640625L, "26.24");

        scientific("S 9180.4", Single(9180.4f), "9.18E+3");
        scientific("S 20", Single(20.0f), "2.00E+1");
        scientific("S 0", 0.0L, "0.00E+0");
        // 9.995 is an exact half at three digits and rounds to 10.00, so the carry moves into the
        // exponent.
        scientific("S 9995 carries", Single(9995.0f), "1.00E+4");
        scientific("S 0.012345", Single(0.012345f), "1.23E-2");
        scientific("S -0.00000025", Single(-0.00000025f), "-2.50E-7");
        scientific("S 12345678901", Single(12345678901.0f), "1.23E+10");
        scientific("S exact half", 1.125L, "1.13E+0");
        scientific("S largest single", Single(FLT_MAX), "3.40E+38");
        // The smallest single, about 1.4e-45, keeps its digits here, while the length format shows
        // it as 0.00.
        scientific("S denormal", Single(FLT_TRUE_MIN), "1.40E-45");
        scientific("S negative rounding to zero is never zero", Single(-FLT_TRUE_MIN), "-1.40E-45");

        density("D 0.00000785", Single(0.00000785f), "7.850E-06");
        density("D 0.00000833", Single(0.00000833f), "8.330E-06");
        density("D 0", 0.0L, "0.000E+00");
        density("D 1234.5", Single(1234.5f), "1.235E+03");
        // The exponent is padded to two digits, as in E-06, but grows to three when it has to.
        density("D three-digit exponent", 1e-300L, "1.000E-300");
    }

    void formats() {
        QFETCH(Format, format);
        QFETCH(Extended, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(Apply(format, value, '.')), expected);
    }

    // The shortest decimal that reads back to the same single, in either separator.
    void shortestSingle() {
        QCOMPARE(ShortestSingle(3.91f), std::string("3.91"));
        QCOMPARE(ShortestSingle(0.1f), std::string("0.1"));
        QCOMPARE(ShortestSingle(1000.0f), std::string("1000"));
        QCOMPARE(ShortestSingle(2.5f, ','), std::string("2,5"));
        QCOMPARE(WithDecimalSeparator("0.72", ','), std::string("0,72"));
    }

    void separatorIsThePassedOne() {
        // Whatever the C library's numeric locale says (a German one where the machine has
        // it), only the separator passed in is written.
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        // A later setlocale call may overwrite the text behind the returned pointer, so the name
        // is copied before the locale changes.
        const std::string saved = previous != nullptr ? previous : "C";
        // A failed call leaves the locale as it was, so the skip has nothing to restore.
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
            QSKIP("the de_DE.UTF-8 locale is not installed");
        }
        QCOMPARE(LengthFormat(Single(60.3f), ','), std::string("60,30"));
        QCOMPARE(ScientificFormat(Single(9180.4f), ','), std::string("9,18E+3"));
        QCOMPARE(DensityFormat(Single(0.00000785f), '.'), std::string("7.850E-06"));
        QCOMPARE(LengthFormat(-12345678.0L, ','), std::string("-1,234568E07"));
        // The locale belongs to the whole process, so the saved one is set again for whatever runs
        // next.
        std::setlocale(LC_NUMERIC, saved.c_str());
    }
};

QTEST_APPLESS_MAIN(TestNumberFormats)
#include "test_number_formats.moc"

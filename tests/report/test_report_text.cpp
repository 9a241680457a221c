/*
 * Checks four helpers that pad, fill, cut and right-align text to a width, all through one table
 * whose first column names the helper to call. The fill character is a full stop so that padding
 * is visible in the expected text. Widths and results stop at 255 characters.
 */
#include "report/report_text.h"

#include "support/bytes.h"

using namespace ferrolin;

class TestReportText : public QObject {
    Q_OBJECT

private slots:
    void helpers_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("pad shorter") << "PadRight" << QByteArray("ab") << 5 << QByteArray("ab...");
        QTest::newRow("pad cuts longer")
            << "PadRight" << QByteArray("abcdef") << 3 << QByteArray("abc");
        QTest::newRow("pad to zero") << "PadRight" << QByteArray("ab") << 0 << QByteArray("");
        // FillString takes no text, so that column stays empty in its rows.
        QTest::newRow("fill") << "FillString" << QByteArray() << 4 << QByteArray("....");
        QTest::newRow("left part cuts")
            << "LeftPart" << QByteArray("abcdef") << 4 << QByteArray("abcd");
        QTest::newRow("left part keeps") << "LeftPart" << QByteArray("ab") << 4 << QByteArray("ab");
        QTest::newRow("right align 4 in 8")
            << "RightAlign" << QByteArray("3.91") << 8 << QByteArray("....3.91");
        QTest::newRow("right align exactly 8")
            << "RightAlign" << QByteArray("12345.67") << 8 << QByteArray("12345.67");
        // Too long a text is cut at its right end even when aligning right: of 10 characters the
        // first 8 stay.
        QTest::newRow("right align keeps the left end")
            << "RightAlign" << QByteArray("1234567.00") << 8 << QByteArray("1234567.");
        QTest::newRow("right align empty")
            << "RightAlign" << QByteArray() << 8 << QByteArray("........");
        QTest::newRow("widths stop at 255")
            << "FillString" << QByteArray() << 300 << QByteArray(255, '.');
        // Text and width are both 300, so only the limit of 255 can shorten the result.
        QTest::newRow("texts stop at 255")
            << "LeftPart" << QByteArray(300, 'x') << 300 << QByteArray(255, 'x');
    }

    void helpers() {
        QFETCH(QString, function);
        QFETCH(QByteArray, text);
        QFETCH(int, width);
        QFETCH(QByteArray, expected);
        const std::string s = Bytes(text);
        const auto n = static_cast<std::size_t>(width);
        std::string result;
        if (function == "PadRight") {
            result = PadRight(s, n, '.');
        } else if (function == "FillString") {
            result = FillString(n, '.');
        } else if (function == "LeftPart") {
            result = LeftPart(s, n);
        } else {
            // Any name other than the three above ends up here, so a new helper needs its own
            // branch before this one.
            result = RightAlign(s, n, '.');
        }
        QCOMPARE(result, Bytes(expected));
    }
};

QTEST_APPLESS_MAIN(TestReportText)
#include "test_report_text.moc"

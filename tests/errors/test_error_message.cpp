// What the standard error box says: the full-stop rule and the message of any error.
#include "errors/error_message.h"

#include <stdexcept>

#include "errors/error.h"
#include "support/bytes.h"

using namespace ferrolin;

// Checks WithFullStop against a table of last characters, and MessageOf against two kinds of
// exception. Qt Test runs fullStop once for each row of fullStop_data, and QFETCH finds the
// columns by name.
class TestErrorMessage : public QObject {
    Q_OBJECT

private slots:
    void fullStop_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("letter") << QByteArray("Floating point overflow")
                                << QByteArray("Floating point overflow.");
        // The last byte, 0x27, sorts below '.' at 0x2E and gains no stop; the slash further down,
        // 0x2F, does.
        QTest::newRow("apostrophe sorts before") << QByteArray("'x'") << QByteArray("'x'");
        QTest::newRow("full stop") << QByteArray("Done.") << QByteArray("Done.");
        QTest::newRow("digit") << QByteArray("code 5") << QByteArray("code 5.");
        QTest::newRow("comma sorts before") << QByteArray("a,") << QByteArray("a,");
        QTest::newRow("slash sorts after") << QByteArray("a/") << QByteArray("a/.");
        // Bytes compare unsigned: 0xBC is 188, above '.', where a signed char would be negative
        // and gain no stop.
        QTest::newRow("8-bit character") << QByteArray("\xBC") << QByteArray("\xBC.");
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
    }

    void fullStop() {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, shown);
        QCOMPARE(WithFullStop(Bytes(message)), Bytes(shown));
    }

    void messageOf() {
        using namespace std::string_literals;
        // The s suffix keeps the length; a plain literal would be cut at the NUL.
        QCOMPARE(MessageOf(Error("'a\0b' is not a valid floating point value"s)),
                 "'a\0b' is not a valid floating point value"s);  // whole, past the NUL
        QCOMPARE(MessageOf(std::runtime_error("out of memory")), "out of memory"s);
    }
};

QTEST_APPLESS_MAIN(TestErrorMessage)
#include "test_error_message.moc"

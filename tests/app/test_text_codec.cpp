/*
 * Checks how bytes are decoded, how a decimal separator is chosen and when a message gets a full
 * stop. Qt Test runs a slot with a _data partner once for each of its rows.
 */
#include "app/text_codec.h"

#include "test_support.h"

using namespace ferrolin;

class TestTextCodec : public QObject {
    Q_OBJECT

private slots:
    void decoding() {
        QCOMPARE(DecodeBytes("1\xC2\xBC\""), QString::fromUtf8("1¼\""));
        // A lone BC byte is not valid UTF-8, so the text is expected to be read as Latin-1, where
        // that byte is ¼.
        QCOMPARE(DecodeBytes("1\xBC\""), QString::fromLatin1("1\xBC\""));  // an 8-bit file
        QCOMPARE(DecodeBytes(""), QString());
    }

    void separator_data() {
        QTest::addColumn<QString>("point");
        QTest::addColumn<char>("separator");
        QTest::newRow("full stop") << "." << '.';
        QTest::newRow("comma") << "," << ',';
        QTest::newRow("two characters") << ".," << '.';
        // This character does not fit in a char, so the full stop is expected.
        QTest::newRow("beyond 8 bits") << QString(QChar(0x066B)) << '.';
        QTest::newRow("empty") << QString() << '.';
    }

    void separator() {
        QFETCH(QString, point);
        QFETCH(char, separator);
        QCOMPARE(DecimalSeparatorOf(point), separator);
    }

    // The rows pin a rule on the last byte: a stop is added only if it sorts after '.' (2E). The
    // comma (2C) gets none and the slash (2F) does; BC does too, so bytes must compare as
    // unsigned.
    void fullStop_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("letter") << QByteArray("Floating point overflow")
                                << QByteArray("Floating point overflow.");
        QTest::newRow("apostrophe sorts before") << QByteArray("'x'") << QByteArray("'x'");
        QTest::newRow("full stop") << QByteArray("Done.") << QByteArray("Done.");
        QTest::newRow("digit") << QByteArray("code 5") << QByteArray("code 5.");
        QTest::newRow("comma sorts before") << QByteArray("a,") << QByteArray("a,");
        QTest::newRow("slash sorts after") << QByteArray("a/") << QByteArray("a/.");
        QTest::newRow("8-bit character") << QByteArray("\xBC") << QByteArray("\xBC.");
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
    }

    void fullStop() {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, shown);
        QCOMPARE(WithFullStop(Bytes(message)), Bytes(shown));
    }
};

QTEST_APPLESS_MAIN(TestTextCodec)
#include "test_text_codec.moc"

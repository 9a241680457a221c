/*
 * Checks that bytes are decoded as UTF-8 when they form valid UTF-8 and as Latin-1 otherwise, and
 * that a decimal point text which is not exactly one 8-bit character falls back to a full stop.
 */
#include "qt/text_codec.h"

#include "support/bytes.h"

using namespace ferrolin;

class TestTextCodec : public QObject {
    Q_OBJECT

private slots:
    void decoding() {
        QCOMPARE(DecodeBytes("1\xC2\xBC\""), QString::fromUtf8("1¼\""));
        // A lone BC is a UTF-8 continuation byte without its lead byte, so the whole text is read
        // as Latin-1.
        QCOMPARE(DecodeBytes("1\xBC\""), QString::fromLatin1("1\xBC\""));  // an 8-bit file
        QCOMPARE(DecodeBytes(""), QString());
    }

    void separator_data() {
        QTest::addColumn<QString>("point");
        QTest::addColumn<char>("separator");
        QTest::newRow("full stop") << "." << '.';
        QTest::newRow("comma") << "," << ',';
        QTest::newRow("two characters") << ".," << '.';
        QTest::newRow("beyond 8 bits") << QString(QChar(0x066B)) << '.';
        QTest::newRow("empty") << QString() << '.';
    }

    void separator() {
        QFETCH(QString, point);
        QFETCH(char, separator);
        QCOMPARE(DecimalSeparatorOf(point), separator);
    }
};

QTEST_APPLESS_MAIN(TestTextCodec)
#include "test_text_codec.moc"

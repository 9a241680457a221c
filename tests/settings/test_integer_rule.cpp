/*
 * Checks how the text of a setting becomes a 32-bit integer. Each text goes through ProfileInteger
 * with 21 as the default, and no row spells the number 21, so an expected 21 means that the text
 * was refused as a whole.
 */
#include "settings/integer_rule.h"

#include "support/bytes.h"

class TestIntegerRule : public QObject {
    Q_OBJECT

private slots:
    void rule_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");  // with 21 as the default
        QTest::newRow("decimal") << QByteArray("24") << 24;
        QTest::newRow("0x") << QByteArray("0x18") << 24;
        QTest::newRow("0X") << QByteArray("0X18") << 24;
        QTest::newRow("dollar") << QByteArray("$18") << 24;
        QTest::newRow("x") << QByteArray("x18") << 24;
        QTest::newRow("X lower-case digits") << QByteArray("Xff") << 255;
        QTest::newRow("leading blanks") << QByteArray("   24") << 24;
        QTest::newRow("plus") << QByteArray("+24") << 24;
        QTest::newRow("minus") << QByteArray("-5") << -5;
        QTest::newRow("negative hexadecimal") << QByteArray("-$10") << -16;
        // Hexadecimal digits are taken as a 32-bit pattern, so the top bit makes the number
        // negative; a decimal number above 2147483647 is refused instead.
        QTest::newRow("FFFFFFFF is -1") << QByteArray("$FFFFFFFF") << -1;
        QTest::newRow("80000000 pattern") << QByteArray("$80000000") << INT32_MIN;
        QTest::newRow("largest") << QByteArray("2147483647") << INT32_MAX;
        QTest::newRow("smallest") << QByteArray("-2147483648") << INT32_MIN;
        QTest::newRow("leading zeros") << QByteArray("00024") << 24;
        QTest::newRow("past 32 bits") << QByteArray("2147483648") << 21;
        QTest::newRow("below 32 bits") << QByteArray("-2147483649") << 21;
        // Nine digits need 33 bits, one more than the pattern can hold.
        QTest::newRow("hexadecimal past 32 bits") << QByteArray("$100000000") << 21;
        QTest::newRow("many digits") << QByteArray("99999999999999999999999") << 21;
        QTest::newRow("word after") << QByteArray("24 columns") << 21;
        // Blanks are skipped only in front; one at the end refuses the number.
        QTest::newRow("trailing blank") << QByteArray("24 ") << 21;
        QTest::newRow("empty") << QByteArray("") << 21;
        QTest::newRow("sign only") << QByteArray("-") << 21;
        QTest::newRow("prefix only") << QByteArray("0x") << 21;
        QTest::newRow("fraction") << QByteArray("2.5") << 21;
        QTest::newRow("hex digit in decimal") << QByteArray("2a") << 21;
        // Only the space counts as a leading blank, so a tab refuses the text.
        QTest::newRow("tab before") << QByteArray("\t24") << 21;
        QTest::newRow("blank after sign") << QByteArray("- 5") << 21;
    }

    void rule() {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        QCOMPARE(ferrolin::ProfileInteger(Bytes(text), 21), value);
    }
};

QTEST_APPLESS_MAIN(TestIntegerRule)
#include "test_integer_rule.moc"

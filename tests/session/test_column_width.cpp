// The table's column-width rule.
#include "session/column_width.h"

#include <QtTest/QtTest>

using ferrolin::DefaultColumnWidth;

class TestColumnWidth : public QObject {
    Q_OBJECT

private slots:
    void rule_data() {
        QTest::addColumn<int>("tableWidth");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("width");
        // The rows follow (tableWidth - 40) / columns, truncated and then raised to at least 35:
        // here 960 / 21 = 45.7 gives 45.
        QTest::newRow("1000 wide, 21 columns: 45.7 truncated") << 1000 << 21 << 45;
        QTest::newRow("700 wide, 21 columns: 31 raised to 35") << 700 << 21 << 35;
        QTest::newRow("500 wide, 10 columns") << 500 << 10 << 46;
        QTest::newRow("no upper bound") << 1000 << 2 << 480;
        QTest::newRow("one column") << 1000 << 1 << 960;
        QTest::newRow("the most columns") << 1000 << 32767 << 35;
        // (30 - 40) / 3 is -3.3, which truncates to -3; the minimum then replaces it.
        QTest::newRow("narrower than 40: truncates toward zero, then 35") << 30 << 3 << 35;
        // A count of 0 is divided as 1, which avoids a division by zero and gives the one-column
        // width.
        QTest::newRow("count unread: as one column") << 1000 << 0 << 960;
    }

    void rule() {
        QFETCH(int, tableWidth);
        QFETCH(int, columns);
        QFETCH(int, width);
        QCOMPARE(DefaultColumnWidth(tableWidth, columns), width);
    }
};

QTEST_APPLESS_MAIN(TestColumnWidth)
#include "test_column_width.moc"

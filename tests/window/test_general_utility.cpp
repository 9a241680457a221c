/*
 * Checks SupportsDropShadow from version numbers passed in as plain values, so the result does not
 * depend on the system the test runs on.
 */
#include "window/general_utility.h"

#include "support/bytes.h"

class TestGeneralUtility : public QObject {
    Q_OBJECT

private slots:
    void dropShadow_data() {
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("shadow");
        QTest::newRow("XP 5.1") << 2 << 5 << 1 << true;
        QTest::newRow("2003 5.2") << 2 << 5 << 2 << true;
        QTest::newRow("2000 5.0") << 2 << 5 << 0 << false;
        // Among the rows of platform 2, the minor number decides: 6.0 has no shadow but 6.1 has,
        // and 10.0 has none although it is newer than 6.3.
        QTest::newRow("Vista 6.0") << 2 << 6 << 0 << false;
        QTest::newRow("7 6.1") << 2 << 6 << 1 << true;
        QTest::newRow("8.1 6.3") << 2 << 6 << 3 << true;
        QTest::newRow("10.0") << 2 << 10 << 0 << false;
        QTest::newRow("not NT") << 1 << 5 << 1 << false;
        QTest::newRow("call failed") << 0 << 0 << 0 << false;
    }

    void dropShadow() {
        QFETCH(int, platform);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, shadow);
        QCOMPARE(ferrolin::SupportsDropShadow(platform, major, minor), shadow);
    }
};

QTEST_APPLESS_MAIN(TestGeneralUtility)
#include "test_general_utility.moc"

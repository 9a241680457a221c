// Where the design window opens: beside the main window where the screen has room, right of
// it first, else left of it, else against the edge where it covers the least of it, and
// never off the screen.
#include <QtTest/QtTest>

#include "window/window_placement.h"

using ferrolin::PlaceBeside;

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void placeBeside_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("at");
        const QSize design(913, 745);
        // The shipped frame, 1100 x 750 at (50, 50), with its title bar.
        const QRect shipped(50, 26, 1100, 774);
        QTest::newRow("room on the right")
            << QRect(0, 0, 600, 700) << design << QRect(0, 0, 1920, 1080) << QPoint(600, 0);
        QTest::newRow("room on the left")
            << QRect(1000, 100, 600, 700) << design << QRect(0, 0, 1920, 1080) << QPoint(87, 100);
        // 770 pixels to the right of the shipped frame on 1920 x 1080: against the right
        // edge, over the table's last 143 pixels rather than most of it.
        QTest::newRow("1920 x 1080, no room")
            << shipped << design << QRect(0, 0, 1920, 1080) << QPoint(1007, 26);
        QTest::newRow("1280 x 1024, no room")
            << shipped << design << QRect(0, 0, 1280, 1024) << QPoint(367, 26);
        // A main window low on the screen: the window rises to fit.
        QTest::newRow("kept on the screen")
            << QRect(0, 600, 600, 400) << design << QRect(0, 0, 1920, 1080) << QPoint(600, 335);
        QTest::newRow("a screen smaller than the window")
            << QRect(0, 0, 400, 300) << design << QRect(0, 0, 800, 600) << QPoint(0, 0);
        QTest::newRow("a panel at the screen's top")
            << QRect(50, 0, 600, 700) << design << QRect(0, 32, 1920, 1048) << QPoint(650, 32);
    }

    void placeBeside() {
        QFETCH(QRect, main);
        QFETCH(QSize, size);
        QFETCH(QRect, screen);
        QFETCH(QPoint, at);
        QCOMPARE(PlaceBeside(main, size, screen), at);
    }
};

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"

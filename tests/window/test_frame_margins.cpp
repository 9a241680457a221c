/*
 * Checks SettledFrameMargins as a plain function of the margins known so far and those just
 * reported, with no window or application needed. Each data row gives both and the margins to be
 * kept, so a new case needs only a new row.
 */
#include "window/frame_margins.h"

#include "support/bytes.h"

// The frame margins the window keeps, from what X11 reports while moves and resizes are
// on their way.
class TestFrameMargins : public QObject {
    Q_OBJECT

private slots:
    void settled_data() {
        QTest::addColumn<QMargins>("known");
        QTest::addColumn<QMargins>("reported");
        QTest::addColumn<QMargins>("settled");
        const QMargins none;
        const QMargins frame(4, 24, 4, 4);
        QTest::newRow("no frame, shrink in flight") << none << QMargins(0, 0, -200, -150) << none;
        QTest::newRow("no frame, growth in flight") << none << QMargins(0, 0, 200, 150) << none;
        QTest::newRow("no frame, settled") << none << none << none;
        QTest::newRow("frame first known") << none << frame << frame;
        // The frame's right and bottom margins of 4 are off by the size change still under way: 4
        // - 200 = -196 and 4 - 150 = -146. The known frame must survive this.
        QTest::newRow("frame, shrink in flight") << frame << QMargins(4, 24, -196, -146) << frame;
        QTest::newRow("frame, growth in flight") << frame << QMargins(4, 24, 204, 154) << frame;
        QTest::newRow("frame changed") << frame << QMargins(2, 20, 2, 2) << QMargins(2, 20, 2, 2);
        QTest::newRow("frame gone") << frame << none << none;
        // The sides are settled one by one: the right margin of -96 becomes 0, while the other
        // three are taken as reported.
        QTest::newRow("frame known in flight")
            << none << QMargins(4, 24, -96, 4) << QMargins(4, 24, 0, 4);
    }

    void settled() {
        QFETCH(QMargins, known);
        QFETCH(QMargins, reported);
        QFETCH(QMargins, settled);
        QCOMPARE(ferrolin::SettledFrameMargins(known, reported), settled);
    }
};

QTEST_APPLESS_MAIN(TestFrameMargins)
#include "test_frame_margins.moc"

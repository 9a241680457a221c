// The real window on a native Wayland compositor, driven from inside its own process (no
// outside program can send input to a headless compositor): it starts and shows its
// table, a click computes, Quit closes it, and the settings file keeps its FrameLeft and
// FrameTop, which a Wayland window cannot know. test_wayland.sh runs it under weston.
#include <QGuiApplication>
#include <QPushButton>

#include "window_fixture.h"

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QGuiApplication::platformName().startsWith("wayland")) {
            QSKIP("not on the Wayland platform: test_wayland.sh runs this under weston");
        }
    }

    void startComputeAndQuit() {
        WindowFixture f;
        f.Start(
            "[Options]\nColumns=21\n[Frame]\nFrameLeft=123\nFrameWidth=900\nFrameTop=77\n"
            "FrameHeight=700\n",
            ShippedData());
        QVERIFY(f.started);
        QVERIFY(f.form->isVisible());
        QCOMPARE(f.form->StringGrid1->model()->rowCount(), ShippedData().count('\n') - 1);

        ferrolin::PipeTableView* view = f.form->StringGrid1;
        const QModelIndex index = view->model()->index(8, 8);  // 2", Sch 40
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QCOMPARE(f.form->PipeSize->Line(),
                 QString("2\" Sch 40     Wall, 3.91     Nom. Bore, 50 mm    OD, 60.30 mm    "
                         "ID, 52.48 mm    Rad, 26.24 mm   < using, Carbon steel >"));
        QVERIFY(f.form->PrintBtn->isEnabled());

        QTest::mouseClick(f.form->QuitButton, Qt::LeftButton);
        QTRY_VERIFY(!f.form->isVisible());
        const QByteArray saved = ReadBytes(f.Path("FERROLIN.INI"));
        QVERIFY2(saved.contains("FrameLeft=123\n") && saved.contains("FrameTop=77\n"),
                 saved.constData());
        QVERIFY2(saved.contains("FrameWidth=") && saved.contains("FrameHeight="),
                 saved.constData());
    }
};

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"

// The real window on a native Wayland compositor, driven from inside its own process (no
// outside program can send input to a headless compositor): it starts and shows its
// table, a click computes, Quit closes it, and the settings file keeps its FrameLeft and
// FrameTop, which a Wayland window cannot know; the design window opens from its button
// and the table shows its marks. test_wayland.sh runs it under weston.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "window/design_window.h"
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

    // The lightest wall of 2" that holds 5 MPa at 137.9 MPa and 3 mm of allowance, Sch 80,
    // drawn on the deeper tint; FERROLIN_SCREENSHOT, when set, is where the table's picture
    // goes, to look at.
    void designWindowMarksTheTable() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        QVERIFY(f.form->DesignBtn->isVisible());
        QTest::mouseClick(f.form->DesignBtn, Qt::LeftButton);
        QTRY_VERIFY(f.form->Design != nullptr && f.form->Design->isVisible());
        const auto field = [&](ferrolin::DesignInput input) {
            return f.form->Design->Field(input);
        };
        // Set, not typed: the headless compositor has no keyboard, and Qt's Wayland input
        // method dereferences the missing one on a key event.
        field(ferrolin::DesignInput::Pressure)->setText("5");
        field(ferrolin::DesignInput::Stress)->setText("137.9");
        field(ferrolin::DesignInput::Allowance)->setText("3");
        ferrolin::PipeTableView* view = f.form->StringGrid1;
        const QRect sch80 = view->visualRect(view->model()->index(8, 12));  // 2", Sch 80
        const QImage table = view->viewport()->grab().toImage();
        if (const QByteArray path = qgetenv("FERROLIN_SCREENSHOT"); !path.isEmpty()) {
            f.form->grab().save(QString::fromLocal8Bit(path));
        }
        QCOMPARE(table.pixelColor(sch80.topRight() + QPoint(-2, 2)), QColor(0x7F, 0xBF, 0xFF));

        // By the flow too: the lightest pipe of the table, weighed on its thread, comes back
        // to the window. 50 m3/h at 2 m/s or less, 5 MPa with 3 mm of allowance: 4" Sch 40.
        ferrolin::DesignWindow& design = *f.form->Design;
        design.Field(ferrolin::FlowInput::FlowRate)->setText("50");
        design.Field(ferrolin::FlowInput::MaxVelocity)->setText("2");
        design.MarkBox(ferrolin::CheckKind::Flow)->setChecked(true);
        QTRY_VERIFY(!design.TableLightestLine->text().isEmpty());
        const QString line = design.TableLightestLine->text();
        QCOMPARE(line, QString("Lightest of the table: 4\" Sch 40, 16.08 kg/m"));
        // The calculation sheet of a cell clicked, printed from the design window.
        design.SheetFields[std::size_t(ferrolin::SheetField::Project)]->setText("Works");
        f.form->StringGrid1SelectCell(9, 9);  // 2", Sch 40
        QVERIFY(design.PrintSheetButton->isEnabled());
        design.PrintSheetButton->click();
        QCOMPARE(f.printer.sheetsPrinted, 1);
        QCOMPARE(f.printer.sheet.heading,
                 std::string("Calculation sheet. Project: Works; Line: ; Revision: "));
        if (const QByteArray path = qgetenv("FERROLIN_SCREENSHOT"); !path.isEmpty()) {
            design.grab().save(QString::fromLocal8Bit(path + ".design.png"));
            f.form->grab().save(QString::fromLocal8Bit(path + ".flow.png"));
        }

        // A gas in the liquid's place: natural gas from 10 bar over 500 m. Its two columns of
        // fields and its longer list of results keep the window within a 1024-pixel screen.
        design.FluidBox->setCurrentIndex(static_cast<int>(ferrolin::Fluid::Gas));
        design.UnitBox(ferrolin::GasInput::FlowRate)->setCurrentText("Nm3/h");
        design.UnitBox(ferrolin::GasInput::InletPressure)->setCurrentText("bar");
        for (const auto& [input, text] : {std::pair{ferrolin::GasInput::FlowRate, "50000"},
                                          {ferrolin::GasInput::InletPressure, "10"},
                                          {ferrolin::GasInput::Temperature, "15"},
                                          {ferrolin::GasInput::MolarMass, "17.4"},
                                          {ferrolin::GasInput::Length, "500"}}) {
            design.Field(input)->setText(text);
        }
        QTRY_VERIFY(!design.TableLightestLine->text().isEmpty() &&
                    design.TableLightestLine->text() != line);
        f.form->StringGrid1SelectCell(9, 9);  // 2" Sch 40 chokes it
        QVERIFY2(design.Verdict->text().contains("Choked"), qPrintable(design.Verdict->text()));
        QTRY_VERIFY(design.frameGeometry().height() <= 1024);
        QVERIFY(design.sizeHint().height() <= 1024 - 40);  // and a title bar and a panel
        if (const QByteArray path = qgetenv("FERROLIN_SCREENSHOT"); !path.isEmpty()) {
            design.grab().save(QString::fromLocal8Bit(path + ".gas.png"));
        }
    }
};

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"

// The main window's start-up, its fatal errors and its shut-down.
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

#include "program_title.h"
#include "session/application_title.h"
#include "support/bytes.h"
#include "support/files.h"
#include "window/pipe_table_view.h"
#include "window_fixture.h"

using ferrolin::TForm1;

// Each test starts its own window through WindowFixture, from a settings text and a data text, and
// then reads the form, the recorded message boxes and the settings file. No test relies on what
// another left behind.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void stateAfterStartUp() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        TForm1& form = *f.form;
        QCOMPARE(form.windowTitle(), QString(ferrolin::kWindowTitle));
        QCOMPARE(ferrolin::ApplicationTitle(), std::string(ferrolin::kWindowTitle));
        QCOMPARE(form.PipeSize->text(), QString("Not available."));
        QCOMPARE(form.Properties->text(), QString("Not available."));
        QVERIFY(!form.PrintBtn->isEnabled());
        QCOMPARE(form.StringGrid1->toolTip(), QString());
        // The buttons come in the order of the group's children, so the indexes below also fix
        // which material is first.
        const auto buttons = form.MaterialGroup->findChildren<QRadioButton*>();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->text(), QString("Carbon steel"));
        QVERIFY(buttons[0]->isChecked());
        QCOMPARE(buttons[1]->text(), QString("Stainless steel"));
        QCOMPARE(form.MaterialGroup->toolTip(),
                 QString("<p style='white-space:pre'>Carbon steel = 7.850E-06, "
                         "Stainless steel = 8.330E-06</p>"));
        QCOMPARE(f.session->Table().RowCount(), 37);
        QCOMPARE(f.session->Table().ColCount(), 21);
        // The headings are cells of the table but not of the model, which is therefore one row and
        // one column smaller: 37 by 21 becomes 36 by 20.
        QCOMPARE(form.StringGrid1->model()->rowCount(), 36);
        QCOMPARE(form.StringGrid1->model()->columnCount(), 20);
        // Model column 8 is table column 9, since the size column is left out of the model's
        // count.
        QCOMPARE(form.StringGrid1->model()->headerData(8, Qt::Horizontal).toString(),
                 QString("Sch 40"));
        QCOMPARE(form.StringGrid1->model()->headerData(8, Qt::Vertical).toString(), QString("2\""));
        QVERIFY(f.boxes.messages.isEmpty());
        // Start-up alone must leave the file as it was, byte for byte.
        QCOMPARE(ReadBytes(f.Path("FERROLIN.INI")), kDefaultSettings);  // read, not written
        QCOMPARE(form.frameGeometry().size(), QSize(1000, 750));
        QCOMPARE(form.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        QCOMPARE(form.StringGrid1->verticalHeader()->sectionSize(0), 15);
        QCOMPARE(form.StringGrid1->horizontalHeader()->sectionSize(0), 45);
    }

    void fixedHeadingsFollowTheCounts_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("headingRow");
        QTest::addColumn<bool>("sizeColumn");
        QTest::addColumn<int>("modelRows");
        // A single line cannot be heading and content at once, so the heading row is given up and
        // the model keeps that one row.
        QTest::newRow("one line: no fixed row")
            << QByteArray("Size/NB/OD/\n") << 3 << false << true << 1;
        // The text is empty but not null. A null QByteArray is what the tests for missing files
        // pass to have no file at all.
        QTest::newRow("empty file: one empty row") << QByteArray("") << 3 << false << true << 1;
        // The lone column stays in the model instead of becoming the size column. The first of the
        // three lines is still the heading, which leaves two rows.
        QTest::newRow("one column: no fixed column")
            << QByteArray("Size/\n1/\n2/\n") << 1 << true << false << 2;
    }

    void fixedHeadingsFollowTheCounts() {
        QFETCH(QByteArray, data);
        QFETCH(int, columns);
        QFETCH(bool, headingRow);
        QFETCH(bool, sizeColumn);
        QFETCH(int, modelRows);
        WindowFixture f;
        f.Start("[Options]\nColumns=" + QByteArray::number(columns) + "\n", data);
        QCOMPARE(f.form->StringGrid1->horizontalHeader()->isVisible(), headingRow);
        QCOMPARE(f.form->StringGrid1->verticalHeader()->isVisible(), sizeColumn);
        QCOMPARE(f.form->StringGrid1->model()->rowCount(), modelRows);
    }

    void missingSettingsFileEndsTheProgram() {
        WindowFixture f;
        f.Start(QByteArray(), ShippedData());
        QVERIFY(!f.started);
        QCOMPARE(f.boxes.messages,
                 QStringList{
                     "Initialisation file <FERROLIN.INI> not found, application will terminate"});
        QVERIFY(!f.form->isVisible());
        // The form is destroyed before the file is looked for, so a write made during destruction
        // would be caught too.
        f.form.reset();
        QVERIFY(!QFile::exists(f.Path("FERROLIN.INI")));
    }

    void missingDataFileEndsTheProgram() {
        WindowFixture f;
        f.Start(kDefaultSettings, QByteArray());
        QVERIFY(!f.started);
        QVERIFY(!f.form->isVisible());
        QCOMPARE(f.boxes.messages,
                 QStringList{"Pipe data file not found, application will terminate"});
        // A start that failed must not store a frame, not even when the form is destroyed.
        f.form.reset();
        QCOMPARE(ReadBytes(f.Path("FERROLIN.INI")), kDefaultSettings);
    }

    void aFolderIsNoDataFile() {
        WindowFixture f;
        // The folder has to be there before Start, which looks for the data file. The null data
        // keeps the fixture from writing a file under the same name.
        QVERIFY(QDir(f.dir.path()).mkdir("FERROLIN.TXT"));
        f.Start(kDefaultSettings, QByteArray());
        QVERIFY(!f.started);
    }

    void densityErrorStillStartsWithOneColumn() {
        WindowFixture f;
        // The bad density comes before the other two values, and neither takes effect: the column
        // count stays 0 instead of 21, and the width is the designed one, not 600.
        f.Start("[Options]\nCarbonSteel=abc\nColumns=21\n[Frame]\nFrameWidth=600\n", ShippedData());
        QCOMPARE(f.boxes.messages, QStringList{"'abc' is not a valid floating point value."});
        QCOMPARE(f.boxes.titles, QStringList{ferrolin::kWindowTitle});
        QVERIFY(f.started);
        QVERIFY(f.form->isVisible());
        QCOMPARE(f.session->Settings().ColumnCount, 0);
        // A count of 0 still gives the table one column.
        QCOMPARE(f.session->Table().ColCount(), 1);
        QCOMPARE(f.form->geometry().width(), 725);  // as designed: the client width
        QCOMPARE(f.form->geometry().height(), 570);
    }

    void frameIsWrittenAtCloseAndRestored() {
        WindowFixture f;
        f.Start("; my notes\n[Options]\nColumns=21\n", ShippedData());
        f.form->move(120, 80);
        f.form->resize(f.form->width() - 100, f.form->height() - 50);
        // Taken before Quit, while the window is still shown, as the outer rectangle including the
        // frame. That is what the file stores, not the client area.
        const QRect outer = f.form->frameGeometry();
        f.form->QuitButton->click();
        QVERIFY(!f.form->isVisible());
        const QByteArray written = ReadBytes(f.Path("FERROLIN.INI"));
        // The whole file is compared, so the note and the options must survive untouched, and the
        // new section must come last with its keys in this order.
        QCOMPARE(written, "; my notes\n[Options]\nColumns=21\n[Frame]\nFrameLeft=" +
                              QByteArray::number(outer.left()) +
                              "\nFrameWidth=" + QByteArray::number(outer.width()) +
                              "\nFrameTop=" + QByteArray::number(outer.top()) +
                              "\nFrameHeight=" + QByteArray::number(outer.height()) + "\n");

        // A second window started from the written text must land on the same outer rectangle.
        // Mixing up outer and client sizes would make it grow or shrink at each start.
        WindowFixture next;
        next.Start(written, ShippedData());
        QCOMPARE(next.form->frameGeometry(), outer);
    }

    void closeBoxWritesTheFrameToo() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        // The window is closed without the Quit button, so the write has to belong to closing
        // itself. close() returns false if the close was refused.
        QVERIFY(f.form->close());
        QVERIFY(ReadBytes(f.Path("FERROLIN.INI")).contains("FrameWidth=1000"));
    }

    void minimumOuterSize() {
        WindowFixture f;
        // Both stored sizes are below the minimum and are raised to it, 200 to 400 and 100 to 300.
        f.Start("[Frame]\nFrameWidth=200\nFrameHeight=100\n", ShippedData());
        QCOMPARE(f.form->frameGeometry().size(), QSize(400, 300));
        // resize() sets the client size, while the minimum is for the outer size, so the limit has
        // to take the frame into account.
        f.form->resize(10, 10);
        QCOMPARE(f.form->frameGeometry().size(), QSize(400, 300));
    }

    void failedFrameWriteStillCloses() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        // The settings file turned into a folder: nothing can be written there.
        QVERIFY(QFile::remove(f.Path("FERROLIN.INI")));
        QVERIFY(QDir(f.dir.path()).mkdir("FERROLIN.INI"));
        // The failed write is reported in a message box but must not refuse the close, or the user
        // could not leave the program.
        QVERIFY(f.form->close());
        QVERIFY(!f.form->isVisible());
        QCOMPARE(f.boxes.messages,
                 QStringList{"Unable to write to " + f.Path("FERROLIN.INI") + "."});
    }

    // The material choice stays at the left; Quit's right edge stays 7 and Print's 92 pixels
    // from the panel's right edge, both 8 from its top.
    void bottomPanelKeepsItsAnchors_data() {
        QTest::addColumn<int>("frameWidth");
        QTest::newRow("designed") << 741;
        QTest::newRow("wide") << 1200;
        // This is the minimum outer width, the tightest case for the buttons beside the material
        // choice.
        QTest::newRow("narrowest") << 400;
    }

    void bottomPanelKeepsItsAnchors() {
        QFETCH(int, frameWidth);
        WindowFixture f;
        f.Start("[Frame]\nFrameWidth=" + QByteArray::number(frameWidth) + "\n", ShippedData());
        const QWidget* panel = f.form->Panel2;
        QCOMPARE(f.form->MaterialGroup->geometry(), QRect(8, 5, 208, 30));
        // Both buttons are placed from the panel's actual width. In a panel 725 wide, Quit starts
        // at 725 - 7 - 75 = 643 and Print at 725 - 92 - 75 = 558, which leaves 10 pixels between
        // them.
        QCOMPARE(f.form->QuitButton->geometry(), QRect(panel->width() - 7 - 75, 8, 75, 25));
        QCOMPARE(f.form->PrintBtn->geometry(), QRect(panel->width() - 92 - 75, 8, 75, 25));
    }

    void hintsFallBackToTheirPanel() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        const QString panelHint =
            "<p style='white-space:pre'>Z = Section Modulus,  I = Moment of Inertia,  "
            "r = Radius of Gyration</p>";
        // The label and the size line show the panel's hint because Qt hands a tooltip event that
        // a widget does not take on to its parent.
        QCOMPARE(ToolTipOver(f.form->Label1), panelHint);
        QCOMPARE(ToolTipOver(f.form->PipeSize), panelHint);
        QCOMPARE(ToolTipOver(f.form->QuitButton),
                 QString("<p style='white-space:pre'>Terminate the application</p>"));
        QCOMPARE(ToolTipOver(f.form->PrintBtn), QString());
        QCOMPARE(ToolTipOver(f.form->StringGrid1->viewport()), QString());
    }

private:
    // The tooltip a resting pointer would bring up over the widget's centre.
    static QString ToolTipOver(QWidget* widget) {
        // Qt may hide a tooltip with a short delay, so the wait below is needed. Otherwise the
        // text of the widget asked before could be taken for this one's.
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
            // A text rather than an empty string, so that the comparison fails even where no
            // tooltip is expected.
            return "the previous tooltip never hid";
        }
        const QPoint centre = widget->rect().center();
        QHelpEvent event(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
        QApplication::sendEvent(widget, &event);
        // Visibility is asked first, so a widget that brings up no tooltip gives an empty string.
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

QTEST_MAIN(TestWindow)
#include "test_window.moc"

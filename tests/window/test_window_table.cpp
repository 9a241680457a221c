// Selecting cells in the main window's table: the mouse, the keyboard, a drag, and what
// each shows; the column-width rule; Print.
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "program_title.h"
#include "support/bytes.h"
#include "window/pipe_table_view.h"
#include "window_fixture.h"

namespace {

// The figures follow from one another: 60.30 less twice 3.91 gives the inside diameter 52.48, and
// half of that is the radius 26.24.
const QString kWorkedSize = QString::fromUtf8(
    "2\" Sch 40     Wall, 3.91     Nom. Bore, 50 mm    OD, 60.30 mm    ID, 52.48 mm    "
    "Rad, 26.24 mm   < using, Carbon steel >");
// Each area is rounded by itself, so the two circles differ by 692.68 while the section shows
// 692.67. The weight is that section times the carbon steel density: 692.67 x 0.00000785 x 1000 =
// 5.44.
const QString kWorkedProperties =
    "Weight, 5.44 kg/m   CSA, 692.67 mm2    OD.CSA, 2855.78 mm2    ID.CSA, 2163.10 mm2    "
    "Z 9.18E+3 mm3    I 2.77E+5 mm4    r 2.00E+1 mm";

// Clicks table cell (column, row), counted as the data file counts them.
QModelIndex Current(ferrolin::TForm1& form) { return form.StringGrid1->currentIndex(); }

}  // namespace

// Each test starts a window of its own, so no selection or material carries over. Two numberings
// meet here: ClickCell counts the fixed row and column, while Current and the model count from
// zero, so a click on (9, 9) is expected at index (8, 8).
class TestWindowTable : public QObject {
    Q_OBJECT

private slots:
    void clickOnTheWorkedExample() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ClickCell(*f.form, 9, 9);  // 2", Sch 40
        QCOMPARE(f.form->PipeSize->text(), kWorkedSize);
        QCOMPARE(f.form->Properties->text(), kWorkedProperties);
        // The tooltip is rich text, so the inch mark must arrive escaped and the spaces must be
        // kept by the style.
        QCOMPARE(f.form->StringGrid1->toolTip(),
                 QString::fromUtf8("<p style='white-space:pre'>2&quot; Sch 40</p>"));
        QVERIFY(f.form->PrintBtn->isEnabled());
        // The whole row is highlighted; the clicked column is the current one.
        QCOMPARE(Current(*f.form).row(), 8);
        QCOMPARE(Current(*f.form).column(), 8);
        QVERIFY(f.form->StringGrid1->selectionModel()->isRowSelected(8, {}));
        QVERIFY(f.boxes.messages.isEmpty());
    }

    // The refused cells are of two kinds: thickness columns whose text is no thickness, and the
    // two columns that stand before the thicknesses.
    void refusedCells_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("hyphen") << 4 << 1;
        QTest::newRow("empty thickness cell") << 5 << 1;
        QTest::newRow("nominal bore") << 1 << 1;
        QTest::newRow("outside diameter") << 2 << 1;
    }

    void refusedCells() {
        QFETCH(int, column);
        QFETCH(int, row);
        WindowFixture f;
        f.Start("[Options]\nColumns=6\n", SmallData());
        // An accepted cell comes first, so that the summary, the hint and Print have something to
        // lose; on a fresh window the checks below could pass without the refusal doing anything.
        ClickCell(*f.form, 3, 1);
        QVERIFY(f.form->PrintBtn->isEnabled());
        ClickCell(*f.form, column, row);
        QCOMPARE(f.form->PipeSize->text(), QString("Not available."));
        QCOMPARE(f.form->Properties->text(), QString("Not available."));
        QCOMPARE(f.form->StringGrid1->toolTip(), QString());
        QVERIFY(!f.form->PrintBtn->isEnabled());
        QCOMPARE(Current(*f.form).row(), row - 1);  // a refused cell still becomes current
    }

    // Unlike a refused cell, this one is accepted and then fails in the calculation. The user gets
    // a message, and everything shown, the highlighted row included, stays with the last good
    // cell.
    void failingCellKeepsTheDisplayAndTheCurrentRow() {
        WindowFixture f;
        f.Start("[Options]\nColumns=6\n", SmallData());
        ClickCell(*f.form, 3, 1);
        const QString size = f.form->PipeSize->text();
        const QString hint = f.form->StringGrid1->toolTip();
        ClickCell(*f.form, 3, 2);  // a thickness on a row whose OD is "eighty"
        // The message may arrive after the click has returned, so the check runs the event loop
        // until it does.
        QTRY_COMPARE(f.boxes.messages,
                     QStringList{"'eighty' is not a valid floating point value."});
        QCOMPARE(f.boxes.titles.last(), QString(ferrolin::kWindowTitle));
        QCOMPARE(f.form->PipeSize->text(), size);
        QCOMPARE(f.form->StringGrid1->toolTip(), hint);
        QVERIFY(f.form->PrintBtn->isEnabled());
        // Index 0 is the row of the first click; the failed click on table row 2 would have made
        // it 1.
        QCOMPARE(Current(*f.form).row(), 0);
        QVERIFY(f.form->StringGrid1->selectionModel()->isRowSelected(0, {}));
        QVERIFY(!f.form->StringGrid1->selectionModel()->isRowSelected(1, {}));
    }

    void markupInCellsStaysText() {
        WindowFixture f;
        f.Start("[Options]\nColumns=6\n", SmallData());
        ClickCell(*f.form, 5, 2);  // "<b>x" is accepted and fails to convert
        QTRY_COMPARE(f.boxes.messages, QStringList{"'<b>x' is not a valid floating point value."});
        // A label left to detect the format by itself could render a cell's tags instead of
        // showing them.
        QCOMPARE(f.form->PipeSize->textFormat(), Qt::PlainText);
        QCOMPARE(f.form->StringGrid1->model()->index(1, 4).data().toString(), QString("<b>x"));
    }

    // A row move by key lands in column 0, the nominal bore, which is refused. So Down from an
    // accepted cell clears the summary and disables Print, and Up does not bring them back: the
    // row is 8 again, but the column is still 0.
    void keyboardRowMovesReportTheFirstColumn() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ClickCell(*f.form, 9, 9);
        QVERIFY(f.form->PrintBtn->isEnabled());
        QTest::keyClick(f.form->StringGrid1, Qt::Key_Down);
        QCOMPARE(Current(*f.form).row(), 9);
        QCOMPARE(Current(*f.form).column(), 0);
        QCOMPARE(f.form->PipeSize->text(), QString("Not available."));
        QVERIFY(!f.form->PrintBtn->isEnabled());
        QTest::keyClick(f.form->StringGrid1, Qt::Key_Up);
        QCOMPARE(Current(*f.form).row(), 8);
        QCOMPARE(f.form->PipeSize->text(), QString("Not available."));
    }

    void leftAndRightOnlyScroll() {
        WindowFixture f;
        // The frame is narrow so that some columns lie out of view; with nothing to scroll, Right
        // could not raise the scroll bar's value.
        f.Start("[Frame]\nFrameWidth=500\n", ShippedData());
        ClickCell(*f.form, 5, 3);
        const QString shown = f.form->PipeSize->text();
        // Read after the click, because ClickCell may itself scroll to reach its cell.
        const int scrolled = f.form->StringGrid1->horizontalScrollBar()->value();
        QTest::keyClick(f.form->StringGrid1, Qt::Key_Right);
        QCOMPARE(Current(*f.form), f.form->StringGrid1->model()->index(2, 4));
        QCOMPARE(f.form->PipeSize->text(), shown);
        QVERIFY(f.form->StringGrid1->horizontalScrollBar()->value() > scrolled);
        QTest::keyClick(f.form->StringGrid1, Qt::Key_Left);
        QCOMPARE(f.form->StringGrid1->horizontalScrollBar()->value(), scrolled);
    }

    void dragRunsTheRuleForEachCellCrossed() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::PipeTableView* view = f.form->StringGrid1;
        QWidget* viewport = view->viewport();
        // Both points are taken before the press: the thickness cell of the worked example, and
        // the nominal bore in the same row, which is refused.
        const QPoint from = view->visualRect(view->model()->index(8, 8)).center();
        const QPoint bore = view->visualRect(view->model()->index(8, 0)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QCOMPARE(f.form->PipeSize->text(), kWorkedSize);
        // A move names no button as its cause; the left button among those held down is what makes
        // it a drag.
        QMouseEvent move(QEvent::MouseMove, bore, viewport->mapToGlobal(bore), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        QCOMPARE(f.form->PipeSize->text(), QString("Not available."));
        // Returning within the same drag must bring the whole summary back, so a refused cell on
        // the way does not end the selecting.
        QMouseEvent back(QEvent::MouseMove, from, viewport->mapToGlobal(from), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &back);
        QCOMPARE(f.form->PipeSize->text(), kWorkedSize);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, from);
    }

    void otherMaterialRecomputesTheAcceptedCell() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ClickCell(*f.form, 9, 9);
        // The tests rely on the order of the buttons in the group: carbon steel first, stainless
        // steel second.
        const auto buttons = f.form->MaterialGroup->findChildren<QRadioButton*>();
        buttons[1]->click();
        QString stainless = kWorkedSize;
        stainless.replace("Carbon steel", "Stainless steel");
        QCOMPARE(f.form->PipeSize->text(), stainless);
        // Only the weight depends on the material: 692.67 x 0.00000833 x 1000 = 5.77, with the
        // section area unchanged.
        QVERIFY(f.form->Properties->text().startsWith("Weight, 5.77 kg/m   CSA, 692.67 mm2"));
        QCOMPARE(Current(*f.form), f.form->StringGrid1->model()->index(8, 8));
        f.form->PrintBtn->click();
        QCOMPARE(f.printer.reports, 1);
        QCOMPARE(f.printer.report.materialName, std::string("Stainless steel"));
        // The expected lines are built from the session's present properties, so a report still
        // holding the carbon steel figures would fail.
        QCOMPARE(f.printer.report.lines,
                 ferrolin::MakeReport(f.session->Properties(), "Stainless steel",
                                      ferrolin::kWindowTitle, '.')
                     .lines);
        // The float suffix matters: the exact comparison needs the settings' value rounded to the
        // same precision as the stored density.
        QCOMPARE(f.session->Properties().Density, 0.00000833f);

        buttons[0]->click();
        QCOMPARE(f.form->PipeSize->text(), kWorkedSize);
        QVERIFY(f.boxes.messages.isEmpty());
    }

    void otherMaterialAfterARefusedCellChangesNothing() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ClickCell(*f.form, 9, 9);
        ClickCell(*f.form, 1, 9);  // the nominal bore: refused
        // A copy taken after the refusal, so that the last check shows what the material click
        // alone does to the session. A recalculation would at least change the density.
        const ferrolin::SectionProperties kept = f.session->Properties();
        f.form->MaterialGroup->findChildren<QRadioButton*>()[1]->click();
        QCOMPARE(f.form->PipeSize->text(), QString("Not available."));
        QVERIFY(!f.form->PrintBtn->isEnabled());
        QCOMPARE(f.session->Properties(), kept);
    }

    // The counterpart of the refused cell above: an accepted cell is calculated again on a change
    // of material even though it failed before, so the same message appears a second time.
    void otherMaterialOnAFailingCellShowsItsError() {
        WindowFixture f;
        f.Start("[Options]\nColumns=6\n", SmallData());
        ClickCell(*f.form, 3, 2);  // accepted, and its OD "eighty" fails
        QTRY_COMPARE(f.boxes.messages.size(), 1);
        f.form->MaterialGroup->findChildren<QRadioButton*>()[1]->click();
        // No waiting here: the second message must already be recorded when click() returns.
        QCOMPARE(f.boxes.messages.size(), 2);
        QCOMPARE(f.boxes.messages.last(), QString("'eighty' is not a valid floating point value."));
    }

    // What a screen reader gets: a name for every control, the summary lines as their
    // names, and hints as plain text, never the tooltip's markup.
    void accessibleNamesAndPlainDescriptions() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ClickCell(*f.form, 9, 9);
        // A widget without an accessible interface yields "(none)", so the comparison fails with a
        // readable value instead of a null pointer being followed.
        const auto text = [](QWidget* widget, QAccessible::Text kind) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            return accessible != nullptr ? accessible->text(kind) : QString("(none)");
        };
        const auto buttons = f.form->MaterialGroup->findChildren<QRadioButton*>();
        const QList<QPair<QWidget*, QString>> names = {{f.form->StringGrid1, "Pipe sizes"},
                                                       {f.form->PipeSize, kWorkedSize},
                                                       {f.form->Properties, kWorkedProperties},
                                                       {f.form->MaterialGroup, "Material"},
                                                       {buttons[0], "Carbon steel"},
                                                       {buttons[1], "Stainless steel"},
                                                       {f.form->PrintBtn, "Print"},
                                                       {f.form->QuitButton, "Quit"}};
        for (const auto& [widget, name] : names) {
            QCOMPARE(text(widget, QAccessible::Name), name);
        }
        QCOMPARE(text(f.form->Panel1, QAccessible::Description),
                 QString("Z = Section Modulus,  I = Moment of Inertia,  r = Radius of Gyration"));
        // The same hint as the tooltip of the first test, here without its paragraph tag and with
        // a plain inch mark.
        QCOMPARE(text(f.form->StringGrid1, QAccessible::Description), QString("2\" Sch 40"));
        QCOMPARE(text(f.form->MaterialGroup, QAccessible::Description),
                 QString("Carbon steel = 7.850E-06, Stainless steel = 8.330E-06"));
        QCOMPARE(text(f.form->QuitButton, QAccessible::Description),
                 QString("Terminate the application"));
    }

    // The grid has no type-ahead: keys that a search would match move nothing.
    void printableKeysMoveNothing() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ClickCell(*f.form, 9, 9);
        const QModelIndex clicked = Current(*f.form);
        // Checked after each key, so that one key's move cannot be hidden by the next one moving
        // back.
        for (const char* keys : {"1", "9", "2", "S"}) {
            QTest::keyClicks(f.form->StringGrid1, keys);
            QCOMPARE(Current(*f.form), clicked);
            QCOMPARE(f.form->PipeSize->text(), kWorkedSize);
        }
    }

    // Tab runs from the table to the chosen material, then Quit, then Print, then Design.
    void tabOrder() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ClickCell(*f.form, 9, 9);  // Print enabled
        const auto buttons = f.form->MaterialGroup->findChildren<QRadioButton*>();
        // Tab enters the group at the chosen button, so the round is run once for each material.
        for (QRadioButton* chosen : {buttons[0], buttons[1]}) {
            chosen->click();
            f.form->StringGrid1->setFocus();
            QList<QWidget*> order;
            // Four stops follow the table, and the fifth press must return to it, which proves
            // that the round is closed.
            for (int i = 0; i < 5; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                order << QApplication::focusWidget();
            }
            QStringList names;
            for (QWidget* w : order) {
                // Widgets with no accessible name set are listed by their own text, as the buttons
                // are.
                names << (w->accessibleName().isEmpty() ? w->property("text").toString()
                                                        : w->accessibleName());
            }
            QCOMPARE(
                names.join(" > "),
                QStringList({chosen->text(), "Quit", "Print", "Design", "Pipe sizes"}).join(" > "));
        }
        // Within the choice the arrow keys move to the other material and choose it.
        QTest::keyClick(f.form->StringGrid1, Qt::Key_Tab);
        // The loop left the second material chosen and the focus on the table, so a single Tab
        // arrives here.
        QCOMPARE(QApplication::focusWidget(), buttons[1]);
        QTest::keyClick(buttons[1], Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), buttons[0]);
        QVERIFY(buttons[0]->isChecked());
    }

    // The expected widths agree with (table width - 40) / columns, rounded down and at least 35:
    // 960 / 21 gives 45, 660 / 21 gives 31 and is raised to 35, 460 / 10 gives 46, and 960 / 2
    // gives 480.
    void columnWidthRule_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("tableWidth");
        QTest::addColumn<int>("columnWidth");
        QTest::newRow("1000 wide, 21 columns") << 21 << 1000 << 45;
        QTest::newRow("700 wide, raised to 35") << 21 << 700 << 35;
        QTest::newRow("500 wide, 10 columns") << 10 << 500 << 46;
        QTest::newRow("no upper bound") << 2 << 1000 << 480;
    }

    void columnWidthRule() {
        QFETCH(int, columns);
        QFETCH(int, tableWidth);
        QFETCH(int, columnWidth);
        WindowFixture f;
        f.Start("[Options]\nColumns=" + QByteArray::number(columns) + "\n", ShippedData());
        // The rule is about the table's width, but only the form can be resized from here. Adding
        // what the form has beyond its table brings the table to the wanted width; the next check
        // confirms it before the columns are judged.
        f.form->resize(tableWidth + f.form->width() - f.form->StringGrid1->width(),
                       f.form->height());
        QCOMPARE(f.form->StringGrid1->width(), tableWidth);
        QCOMPARE(f.form->StringGrid1->horizontalHeader()->defaultSectionSize(), columnWidth);
        // The fixed column on the left follows the same rule as the others.
        QCOMPARE(f.form->StringGrid1->verticalHeader()->width(), columnWidth);
    }
};

// Makes the main function, with the QApplication that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestWindowTable)
#include "test_window_table.moc"

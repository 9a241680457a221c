// The ways a result leaves the window besides Print: Copy, Save as PDF, the question when
// no printer is installed, Print's context menu and the selectable summary lines.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "program_title.h"
#include "properties/selection/quantity_texts.h"
#include "report/report_lines.h"
#include "window/pipe_table_view.h"
#include "window/property_sheet.h"
#include "window_fixture.h"

namespace {

// The report of the stored values as Copy puts it on the clipboard: the lines Print
// prints, each ended by a line feed.
QString ReportText(const ferrolin::SectionProperties& properties, int material) {
    QString text;
    for (const std::string& line : ferrolin::ReportLines(
             properties, ferrolin::Material(material).Name(), ferrolin::kWindowTitle, '.')) {
        text += QString::fromStdString(line) + '\n';
    }
    return text;
}

}  // namespace

class TestWindowReportOut : public QObject {
    Q_OBJECT

private slots:
    void copyPutsTheReportOnTheClipboard() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText("before");
        QTest::keySequence(f.form->StringGrid1, QKeySequence::Copy);
        QCOMPARE(clipboard->text(), QString("before"));  // Print disabled: nothing to copy

        ClickCell(*f.form, 9, 9);
        QTest::keySequence(f.form->StringGrid1, QKeySequence::Copy);
        QCOMPARE(clipboard->text(), ReportText(f.session->Properties(), 0));
        QCOMPARE(clipboard->text().count('\n'), 22);
        QVERIFY(clipboard->text().contains("    Pipe Size             = 2\" Sch 40\n"));
        QVERIFY(clipboard->text().contains("    Weight                =     5.44 kg/m\n"));

        f.form->MaterialGroup->findChildren<QRadioButton*>()[1]->click();
        QTest::keySequence(f.form->MaterialGroup, QKeySequence::Copy);
        QCOMPARE(clipboard->text(), ReportText(f.session->Properties(), 1));
        QVERIFY(clipboard->text().contains("    Material              = Stainless steel\n"));
        QVERIFY(clipboard->text().contains("    Weight                =     5.77 kg/m\n"));

        clipboard->setText("before");
        ClickCell(*f.form, 4, 1);  // "-": refused, Print disabled
        QTest::keySequence(f.form->StringGrid1, QKeySequence::Copy);
        QCOMPARE(clipboard->text(), QString("before"));
    }

    // A summary line with the focus and a selection copies the selection, whole even
    // where the line ends in "…"; anywhere else Ctrl+C copies the report.
    void copyTakesASummaryLinesSelection() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        QClipboard* clipboard = QGuiApplication::clipboard();
        ClickCell(*f.form, 9, 9);
        f.form->PipeSize->setFocus();
        f.form->PipeSize->setSelection(0, 9);
        QTest::keySequence(f.form->PipeSize, QKeySequence::Copy);
        QCOMPARE(clipboard->text(), QString("2\" Sch 40"));
        f.form->StringGrid1->setFocus();
        QTest::keySequence(f.form->StringGrid1, QKeySequence::Copy);
        QCOMPARE(clipboard->text(), ReportText(f.session->Properties(), 0));
    }

    // Return and the keypad's Enter press the focused button as Space does; on the table
    // they do nothing new.
    void returnPressesTheFocusedButton() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ClickCell(*f.form, 9, 9);
        f.form->PrintBtn->setFocus();
        QTest::keyClick(f.form->PrintBtn, Qt::Key_Return);
        QCOMPARE(f.printer.reports, 1);
        QTest::keyClick(f.form->PrintBtn, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.printer.reports, 2);
        QTest::keyClick(f.form->PrintBtn, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.printer.reports, 2);

        QRadioButton* stainless = f.form->MaterialGroup->findChildren<QRadioButton*>()[1];
        stainless->setFocus();
        QTest::keyClick(stainless, Qt::Key_Return);
        QVERIFY(stainless->isChecked());
        QCOMPARE(f.session->CalculatedMaterial(), 1);

        f.form->StringGrid1->setFocus();
        QTest::keyClick(f.form->StringGrid1, Qt::Key_Return);
        QCOMPARE(f.printer.reports, 2);
        QVERIFY(f.form->isVisible());
    }

    void withoutAPrinterPrintOffersAPdf_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("saved");
        QTest::newRow("saved") << true << 1;
        QTest::newRow("cancelled") << false << 0;
    }

    void withoutAPrinterPrintOffersAPdf() {
        QFETCH(bool, answer);
        QFETCH(int, saved);
        WindowFixture f;
        f.printer.hasPrinter = false;
        f.boxes.answer = answer;
        f.Start(kDefaultSettings, ShippedData());
        ClickCell(*f.form, 9, 9);
        f.form->PrintBtn->click();
        QCOMPARE(f.boxes.questions,
                 QStringList{"There is no printer installed. Save the report as a PDF file "
                             "instead?"});
        QCOMPARE(f.boxes.titles, QStringList{ferrolin::kWindowTitle});
        QCOMPARE(f.printer.reports, 0);
        QCOMPARE(f.printer.saved, saved);
        QVERIFY(f.boxes.messages.isEmpty());
    }

    // Print's context menu: the report's ways out and Design, then the data file's.
    void printsContextMenuHasCopySaveDetailsAndDesign() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        QCOMPARE(f.form->PrintBtn->contextMenuPolicy(), Qt::ActionsContextMenu);
        const QList<QAction*> actions = f.form->PrintBtn->actions();
        QCOMPARE(actions.size(), 8);
        QVERIFY(actions[4]->isSeparator());
        QCOMPARE(actions[5]->text(), QString::fromUtf8("&Open data file…"));
        QCOMPARE(actions[5]->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(actions[6]->text(), QString("Recent data files"));
        QVERIFY(!actions[6]->isEnabled());  // none opened yet
        QCOMPARE(actions[7]->text(), QString::fromUtf8("Chec&k data…"));
        QCOMPARE(actions[0]->text(), QString("&Copy"));
        QCOMPARE(actions[0]->shortcut(), QKeySequence(QKeySequence::Copy));
        QCOMPARE(actions[1]->text(), QString::fromUtf8("Save as &PDF…"));
        QCOMPARE(actions[1]->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(actions[2]->text(), QString::fromUtf8("&Details…"));
        QCOMPARE(actions[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(!actions[2]->isEnabled());  // as Print is, before a calculation
        QCOMPARE(actions[3]->text(), QString::fromUtf8("D&esign…"));
        QCOMPARE(actions[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QVERIFY(actions[3]->isEnabled());  // a case needs no calculation
        for (QAction* action : actions) {
            QVERIFY(action->isSeparator() || action->isShortcutVisibleInContextMenu());
        }

        ClickCell(*f.form, 9, 9);
        // Shift+F10 on Print opens the menu, as the context-menu key does.
        QStringList shown;
        QTimer::singleShot(200, [&shown] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions()) {
                    shown << action->text();
                }
                menu->close();
            }
        });
        f.form->PrintBtn->setFocus();
        QTest::keyClick(f.form->PrintBtn, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_COMPARE(shown,
                     (QStringList{"&Copy", QString::fromUtf8("Save as &PDF…"),
                                  QString::fromUtf8("&Details…"), QString::fromUtf8("D&esign…"),
                                  QString(), QString::fromUtf8("&Open data file…"),
                                  "Recent data files", QString::fromUtf8("Chec&k data…")}));
        QVERIFY(actions[2]->isEnabled());

        QTest::keySequence(f.form->StringGrid1, QKeySequence::Save);
        QCOMPARE(f.printer.saved, 1);
        QCOMPARE(f.printer.report.materialName, std::string("Carbon steel"));
        // The PDF may never take the place of the program's own two files.
        QCOMPARE(f.printer.kept.size(), std::size_t{2});
        QCOMPARE(f.printer.kept[0].path, QFile::encodeName(f.Path("FERROLIN.TXT")).toStdString());
        QCOMPARE(f.printer.kept[1].path, QFile::encodeName(f.Path("FERROLIN.INI")).toStdString());
    }

    // The property sheet follows the window while it is open: a new calculation and a
    // change of material update it, a refused cell empties it, a failed calculation leaves
    // it as it was.
    void propertySheetFollowsTheWindow() {
        WindowFixture f;
        f.Start("[Options]\nColumns=6\n", SmallData());
        f.form->DetailsClick();  // nothing calculated yet
        QVERIFY(f.form->Sheet == nullptr);

        ClickCell(*f.form, 3, 1);
        f.form->DetailsClick();
        QVERIFY(f.form->Sheet != nullptr && f.form->Sheet->isVisible());
        QCOMPARE(f.form->Sheet->windowTitle(), QString("2\" Sch A, Carbon steel"));
        QTableWidget* table = f.form->Sheet->Table;
        QCOMPARE(table->rowCount(), int(ferrolin::Shown(ferrolin::kSheetQuantities, {}).size()));
        QCOMPARE(table->item(4, 0)->text(), QString("Mass"));
        QCOMPARE(table->item(4, 1)->text(), QString("5.44"));
        QCOMPARE(table->item(4, 3)->text(), QString("3.65"));

        f.form->MaterialGroup->findChildren<QRadioButton*>()[1]->click();
        QCOMPARE(f.form->Sheet->windowTitle(), QString("2\" Sch A, Stainless steel"));
        QCOMPARE(table->item(4, 1)->text(), QString("5.77"));

        ClickCell(*f.form, 3, 2);  // "eighty": the calculation fails
        QTRY_COMPARE(f.boxes.messages.size(), 1);
        QCOMPARE(table->item(4, 1)->text(), QString("5.77"));

        ClickCell(*f.form, 4, 1);  // "-": refused
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QString("Not available."));
        QVERIFY(!f.form->DetailsAction->isEnabled());
        QVERIFY(!f.form->Sheet->CopyButton->isEnabled());
    }

    void summaryLinesAreSelectablePlainText() {
        WindowFixture f;
        f.Start("[Options]\nColumns=6\n", SmallData());
        for (const QLabel* line : {f.form->PipeSize, f.form->Properties}) {
            QCOMPARE(line->textInteractionFlags(),
                     Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            QCOMPARE(line->textFormat(), Qt::PlainText);
        }
    }
};

QTEST_MAIN(TestWindowReportOut)
#include "test_window_report_out.moc"

// The pressure design check in the window: the Design button and its ways in, the design
// window's fields and messages, the table's marks and what a screen reader reads of them,
// the results of the last calculation, and the case kept in the settings file.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "window/design_window.h"
#include "window/pipe_table_model.h"
#include "window/property_sheet.h"
#include "window_fixture.h"

using ferrolin::CellMark;
using ferrolin::CheckKind;
using ferrolin::DesignInput;
using ferrolin::FlowInput;
using ferrolin::GasInput;
using ferrolin::LoadInput;

namespace {

QLineEdit* Field(ferrolin::DesignWindow& window, DesignInput input) { return window.Field(input); }
QLabel* Problem(ferrolin::DesignWindow& window, DesignInput input) { return window.Problem(input); }
QLineEdit* Field(ferrolin::DesignWindow& window, LoadInput input) { return window.Field(input); }
// Types `text` into a load field and chooses the unit `unit` of its list.
void SetLoad(ferrolin::DesignWindow& window, LoadInput input, const char* text, const char* unit) {
    window.UnitBox(input)->setCurrentText(unit);
    Field(window, input)->setText(text);
}

// The model's index of the cell of size `size` (its first cell's text) and class `wallClass`
// (its heading).
QModelIndex CellOf(ferrolin::TForm1& form, const QString& size, const QString& wallClass) {
    const QAbstractItemModel* model = form.StringGrid1->model();
    int row = -1;
    int column = -1;
    for (int r = 0; r < model->rowCount() && row < 0; ++r) {
        row = model->headerData(r, Qt::Vertical, Qt::DisplayRole).toString() == size ? r : -1;
    }
    for (int c = 0; c < model->columnCount() && column < 0; ++c) {
        column =
            model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == wallClass ? c : -1;
    }
    return model->index(row, column);
}

// What a screen reader names a list box by: the label it is labelled by.
QString LabelOf(QWidget* box) {
    const auto labels = QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

CellMark MarkOf(const QModelIndex& index) {
    const QVariant mark = index.data(ferrolin::PipeTableModel::kMarkRole);
    return mark.isValid() ? static_cast<CellMark>(mark.toInt()) : CellMark::None;
}

void Click(ferrolin::TForm1& form, const QModelIndex& index) {
    ClickCell(form, index.column() + 1, index.row() + 1);
}

ferrolin::DesignWindow& OpenDesign(WindowFixture& f) {
    QTest::keyClick(f.form->StringGrid1, Qt::Key_E, Qt::ControlModifier);
    return *f.form->Design;
}

// The table marked by the span alone, as a user ticks Supports and clears Pressure.
void MarkBySpanAlone(ferrolin::DesignWindow& window) {
    window.MarkBox(CheckKind::Span)->setChecked(true);
    window.MarkBox(CheckKind::Pressure)->setChecked(false);
}

// The worked example of test_pressure_design.cpp: 6" at 5 MPa and 137.9 MPa with 3 mm of
// allowance, MAWP 5.361 MPa by hand from B31.3 304.1.2.
void TypeWorkedCase(ferrolin::DesignWindow& window) {
    Field(window, DesignInput::Pressure)->setText("5");
    Field(window, DesignInput::Stress)->setText("137.9");
    Field(window, DesignInput::Allowance)->setText("3");
}

const QByteArray kKeptCase =
    "[Design]\nCode=B31.3\nPressure=5\nPressureUnit=MPa\nStress=137.9\nStressUnit=MPa\n"
    "Allowance=3\nAllowanceUnit=mm\n";

}  // namespace

class TestWindowDesign : public QObject {
    Q_OBJECT

private slots:
    // Design stands 10 px left of Print, as Print stands to Quit; it gives way where the
    // panel is too narrow, and Ctrl+E still opens the window.
    void designButton() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        const QRect print = f.form->PrintBtn->geometry();
        const int printFromRight = f.form->Panel2->width() - print.right();
        const QRect design = f.form->DesignBtn->geometry();
        QVERIFY(f.form->DesignBtn->isVisible());
        QCOMPARE(design.size(), QSize(75, 25));
        QCOMPARE(design.top(), print.top());
        QCOMPARE(design.right() + 1 + 10, print.left());
        QCOMPARE(f.form->DesignBtn->toolTip(), QString());
        QCOMPARE(f.form->DesignBtn->text(), QString::fromUtf8("Design…"));

        f.form->resize(420, f.form->height());
        QTRY_VERIFY(!f.form->DesignBtn->isVisible());
        QCOMPARE(f.form->Panel2->width() - f.form->PrintBtn->geometry().right(), printFromRight);
        QTest::keyClick(f.form->StringGrid1, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(f.form->Design != nullptr && f.form->Design->isVisible());
        f.form->resize(725, f.form->height());
        QTRY_VERIFY(f.form->DesignBtn->isVisible());
    }

    // An E still held after Ctrl+E opened the window repeats into its Code box: the repeats
    // of a key that went down elsewhere choose nothing, and a key pressed in the box does.
    void heldKeyDoesNotTypeIntoTheWindow() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        const auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent key(type, Qt::Key_E, Qt::NoModifier, "e", repeat);
            QApplication::sendEvent(window.CodeBox, &key);
        };
        send(QEvent::KeyPress, true);
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
        QVERIFY(window.CodeBox->currentText().startsWith("B31.3"));
        send(QEvent::KeyRelease, false);
        send(QEvent::KeyPress, false);
        QVERIFY(window.CodeBox->currentText().startsWith("EN 13480-3"));
        // A key held in a field repeats there.
        QLineEdit* pressure = Field(window, DesignInput::Pressure);
        for (const bool repeat : {false, true, true}) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5", repeat);
            QApplication::sendEvent(pressure, &key);
        }
        QCOMPARE(pressure->text(), QString("555"));
    }

    // The fields start with the codes' defaults and no marks; the worked case marks every
    // wall that holds, the lightest of each row apart, and a screen reader reads the state.
    void marksTheTable() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        QCOMPARE(Field(window, DesignInput::Pressure)->text(), QString());
        QCOMPARE(Field(window, DesignInput::YCoefficient)->text(), QString("0.4"));
        QCOMPARE(Field(window, DesignInput::Tolerance)->text(), QString("12.5"));
        QVERIFY(window.MarkTable->isChecked());
        const QModelIndex sch10 = CellOf(*f.form, "6\"", "Sch 10");
        const QModelIndex sch40 = CellOf(*f.form, "6\"", "Sch 40");
        const QModelIndex xs = CellOf(*f.form, "6\"", "XS");
        QVERIFY(sch10.isValid() && sch40.isValid() && xs.isValid());
        QCOMPARE(MarkOf(sch40), CellMark::None);
        QCOMPARE(sch40.data(Qt::AccessibleTextRole), QVariant());

        TypeWorkedCase(window);
        QCOMPARE(MarkOf(sch10), CellMark::DoesNot);
        QCOMPARE(sch10.data(Qt::AccessibleTextRole).toString(),
                 QString("3.40, does not hold the design pressure"));
        QCOMPARE(MarkOf(sch40), CellMark::Lightest);
        QCOMPARE(MarkOf(xs), CellMark::Holds);
        QCOMPARE(sch40.data(Qt::AccessibleTextRole).toString(),
                 QString("7.11, lightest wall that holds the design pressure"));
        QCOMPARE(xs.data(Qt::AccessibleTextRole).toString(),
                 xs.data().toString() + ", holds the design pressure");

        // Beyond the formula: every wall is hatched.
        Field(window, DesignInput::Pressure)->setText("60");
        QCOMPARE(MarkOf(sch40), CellMark::Beyond);
        QCOMPARE(sch40.data(Qt::AccessibleTextRole).toString(),
                 QString("7.11, beyond the code's formula"));

        // Unmarked, and cleared: the table as it was.
        Field(window, DesignInput::Pressure)->setText("5");
        window.MarkTable->setChecked(false);
        QCOMPARE(MarkOf(sch40), CellMark::None);
        window.MarkTable->setChecked(true);
        QCOMPARE(MarkOf(sch40), CellMark::Lightest);
        Field(window, DesignInput::Pressure)->clear();
        QCOMPARE(MarkOf(sch40), CellMark::None);
        QVERIFY(f.boxes.messages.isEmpty());
    }

    // A refused field says why under itself while the user types; no box opens and the
    // marks are off until the case is set again.
    void refusedFields_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("pressure") << int(DesignInput::Pressure) << "5 MPa"
                                  << "Design pressure is not a number";
        QTest::newRow("negative pressure") << int(DesignInput::Pressure) << "-5"
                                           << "Design pressure must be greater than 0";
        QTest::newRow("stress") << int(DesignInput::Stress) << "0"
                                << "Allowable stress S must be greater than 0";
        QTest::newRow("allowance") << int(DesignInput::Allowance) << "-1"
                                   << "Allowance must not be negative";
        QTest::newRow("tolerance") << int(DesignInput::Tolerance) << "100"
                                   << "Mill under-tolerance must be at least 0 and less than 100";
        QTest::newRow("Y") << int(DesignInput::YCoefficient) << "1"
                           << "Coefficient Y must be at least 0 and less than 1";
        QTest::newRow("E") << int(DesignInput::QualityFactor) << "1.1"
                           << "Quality factor E must be greater than 0 and at most 1";
    }

    // Read aloud: each mnemonic has one owner, and each legend sample is named by its
    // meaning, in the words of what the marks answer.
    void mnemonicsAndLegendNames() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        QStringList keys;
        const auto mnemonic = [](const QString& text) {
            const qsizetype at = text.indexOf('&');
            return at >= 0 && at + 1 < text.size() ? text.mid(at + 1, 1).toLower() : QString();
        };
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->buddy() != nullptr && label->textFormat() != Qt::PlainText) {
                keys << mnemonic(label->text());
            }
        }
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            keys << mnemonic(button->text());
        }
        keys.removeAll(QString());
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        QVERIFY(keys.contains("m") && keys.contains("d"));
        for (const char* key : {"p", "s", "f", "i", "u"}) {
            QVERIFY2(keys.contains(key), key);
        }

        MarkBySpanAlone(window);
        QStringList names;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                names << label->accessibleName();
            }
        }
        QCOMPARE(names, (QStringList{"The wall reaches the support spacing",
                                     "The lightest wall of its size that reaches it (bold)",
                                     "The design pressure lies beyond the code's formula (hatched)",
                                     "The lightest pipe of the whole table (framed)"}));
    }

    // The fields take what the command line takes: a tolerance with its per cent, an
    // emptied factor, allowance or tolerance as its default (the field's placeholder); a refused
    // factor is named where the results wait for the case.
    void fieldsAsTheCommandLineTakesThem() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        TypeWorkedCase(window);
        const QModelIndex sch40 = CellOf(*f.form, "6\"", "Sch 40");
        Field(window, DesignInput::Tolerance)->setText("12.5%");
        QVERIFY(!Problem(window, DesignInput::Tolerance)->isVisible());
        QCOMPARE(MarkOf(sch40), CellMark::Lightest);
        Field(window, DesignInput::Tolerance)->clear();
        QCOMPARE(Field(window, DesignInput::Tolerance)->placeholderText(), QString("12.5"));
        QCOMPARE(Field(window, DesignInput::Allowance)->placeholderText(), QString("0"));
        QCOMPARE(MarkOf(sch40), CellMark::Lightest);  // 12.5 % as before
        Field(window, DesignInput::Allowance)->clear();
        QVERIFY(!Problem(window, DesignInput::Allowance)->isVisible());
        QCOMPARE(MarkOf(sch40), CellMark::Lightest);  // with no allowance, as with 0
        // So is every factor: an emptied W is 1, greyed, and no refusal.
        Field(window, DesignInput::WeldFactor)->clear();
        QCOMPARE(Field(window, DesignInput::WeldFactor)->placeholderText(), QString("1"));
        QVERIFY(!Problem(window, DesignInput::WeldFactor)->isVisible());
        QCOMPARE(MarkOf(sch40), CellMark::Lightest);
        Field(window, DesignInput::QualityFactor)->setText("1.1");
        QCOMPARE(window.Verdict->text(),
                 QString("The case is not set: Quality factor E must be greater than 0 and at "
                         "most 1."));
    }

    void refusedFields() {
        QFETCH(int, input);
        QFETCH(QString, text);
        QFETCH(QString, message);
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        TypeWorkedCase(window);
        const QModelIndex sch40 = CellOf(*f.form, "6\"", "Sch 40");
        QCOMPARE(MarkOf(sch40), CellMark::Lightest);
        const auto which = static_cast<DesignInput>(input);
        const QString before = Field(window, which)->text();
        Field(window, which)->setText(text);
        QCOMPARE(Problem(window, which)->text(), message);
        QVERIFY(Problem(window, which)->isVisible());
        QCOMPARE(MarkOf(sch40), CellMark::None);
        QVERIFY(f.boxes.messages.isEmpty());
        Field(window, which)->setText(before);
        QVERIFY(!Problem(window, which)->isVisible());
        QCOMPARE(MarkOf(sch40), CellMark::Lightest);
    }

    // Only the chosen code's factors show; Barlow starts from the nominal wall.
    void switchCodes() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        QVERIFY(Field(window, DesignInput::YCoefficient)->isVisible());
        QVERIFY(!Field(window, DesignInput::DesignFactor)->isVisible());
        window.CodeBox->setCurrentIndex(int(ferrolin::DesignCode::Barlow));
        QCOMPARE(Field(window, DesignInput::Tolerance)->text(), QString("0"));
        QVERIFY(!Field(window, DesignInput::YCoefficient)->isVisible());
        QVERIFY(Field(window, DesignInput::DesignFactor)->isVisible());
        QCOMPARE(Field(window, DesignInput::DesignFactor)->text(), QString("0.72"));
        window.CodeBox->setCurrentIndex(int(ferrolin::DesignCode::EN13480));
        QCOMPARE(Field(window, DesignInput::Tolerance)->text(), QString("12.5"));
        QVERIFY(Field(window, DesignInput::JointCoefficient)->isVisible());
        QVERIFY(!Field(window, DesignInput::JointFactor)->isVisible());
        // A tolerance the user typed stays as it is.
        Field(window, DesignInput::Tolerance)->setText("10");
        window.CodeBox->setCurrentIndex(int(ferrolin::DesignCode::Barlow));
        QCOMPARE(Field(window, DesignInput::Tolerance)->text(), QString("10"));
    }

    // The design window and the property sheet follow the last calculation; Copy puts the
    // case and the results on the clipboard.
    void followsTheLastCalculation() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        QCOMPARE(window.Verdict->text(),
                 QString("Enter the design pressure and the allowable stress."));
        TypeWorkedCase(window);
        Click(*f.form, CellOf(*f.form, "6\"", "Sch 10"));
        QCOMPARE(window.Verdict->text(), QString("Lightest that holds: Sch 40, 7.11 mm"));
        window.CopyClick();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.startsWith("Pipe\t6\" Sch 10\nMaterial\tCarbon steel\nCode\tB31.3\n"
                                   "Design pressure\t5\tMPa\nAllowable stress S\t137.9\tMPa\n"),
                 qPrintable(copied));
        QVERIFY2(copied.contains("\nMin wall\t2.98\tmm\t0.117\tin\n"), qPrintable(copied));
        QVERIFY2(copied.contains("\nMAWP\t0.000\tMPa\t0.00\tpsi\n"), qPrintable(copied));
        QVERIFY2(copied.contains(QString::fromUtf8("\nUtilisation\t—\t%\t—\t%\n")),
                 qPrintable(copied));
        QVERIFY2(copied.contains("\nHolds\tno\t\tno\t\n"), qPrintable(copied));
        QVERIFY(copied.endsWith("\nLightest that holds: Sch 40, 7.11 mm\n"));

        // The sheet has the five rows below its fourteen while the case is set.
        QTest::keyClick(f.form->StringGrid1, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(f.form->Sheet->Table->rowCount(), 19);
        QCOMPARE(f.form->Sheet->Table->item(16, 0)->text(), QString("MAWP"));
        QCOMPARE(f.form->Sheet->Table->item(16, 2)->text(), QString("MPa"));
        Field(window, DesignInput::Pressure)->setText("50");
        window.UnitBox(DesignInput::Pressure)->setCurrentIndex(1);  // bar
        QCOMPARE(f.form->Sheet->Table->item(16, 2)->text(), QString("bar"));
        Field(window, DesignInput::Pressure)->clear();
        QCOMPARE(f.form->Sheet->Table->rowCount(), 14);
        QCOMPARE(window.Verdict->text(),
                 QString("Enter the design pressure and the allowable stress."));
    }

    // The hydrotest pressure among the results, and the calculation sheet of the last
    // calculation: printed, saved or copied from the design window, its title block kept
    // with the cases; a window without a calculation offers none.
    void calculationSheet() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        for (QPushButton* button :
             {window.PrintSheetButton, window.SaveSheetButton, window.CopySheetButton}) {
            QVERIFY(!button->isEnabled());
        }
        TypeWorkedCase(window);
        window.SheetFields[std::size_t(ferrolin::SheetField::Project)]->setText("Works");
        window.SheetFields[std::size_t(ferrolin::SheetField::Line)]->setText("10-P-1001");
        QCOMPARE(f.session->UserCases().SheetTitle().Text(ferrolin::SheetField::Line),
                 std::string("10-P-1001"));
        Click(*f.form, CellOf(*f.form, "6\"", "Sch 40"));
        QVERIFY(window.PrintSheetButton->isEnabled());
        window.CopyClick();
        QVERIFY2(QApplication::clipboard()->text().contains(
                     "\nHydrotest pressure\t7.500\tMPa\t1087.78\tpsi\n"),
                 qPrintable(QApplication::clipboard()->text()));

        window.PrintSheetButton->click();
        QCOMPARE(f.printer.sheetsPrinted, 1);
        QCOMPARE(f.printer.sheet.pipeText, std::string("6\" Sch 40"));
        QCOMPARE(f.printer.sheet.lineText, std::string("10-P-1001"));
        window.SaveSheetButton->click();
        QCOMPARE(f.printer.sheetsSaved, 1);
        QCOMPARE(f.printer.kept.size(), std::size_t(2));  // never the data or settings file
        window.CopySheetButton->click();
        const QString sheet = QApplication::clipboard()->text();
        QCOMPARE(sheet, QString::fromStdString(f.session->MakeSheet().Text()));
        QVERIFY(sheet.startsWith("Calculation sheet. Project: Works; Line: 10-P-1001;"));
        QVERIFY(sheet.contains("Hydrotest pressure: 7.500 MPa"));

        // No printer: the sheet is offered as a PDF instead.
        f.printer.hasPrinter = false;
        window.PrintSheetButton->click();
        QCOMPARE(f.boxes.questions.last(),
                 QString("There is no printer installed. Save the sheet as a PDF file instead?"));
        QCOMPARE(f.printer.sheetsPrinted, 1);
        QCOMPARE(f.printer.sheetsSaved, 2);

        // A refused selection leaves no calculation to file.
        Field(window, DesignInput::Pressure)->clear();
        QVERIFY(!window.CopySheetButton->isEnabled());
    }

    // The supports: the span's marks, then both cases' marks, with what a screen reader reads,
    // the window's sentence, a refused field, and the sheet's rows.
    void marksBySpanAndBoth() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        QCOMPARE(Field(window, LoadInput::Contents)->text(), QString("1000"));
        QCOMPARE(Field(window, LoadInput::Modulus)->text(), QString("203"));
        SetLoad(window, LoadInput::BendingStress, "2300", "psi");
        SetLoad(window, LoadInput::Sag, "0.1", "in");
        SetLoad(window, LoadInput::Spacing, "3.5", "m");
        const QModelIndex sch40 = CellOf(*f.form, "2\"", "Sch 40");  // spans 3.48 m
        const QModelIndex sch80 = CellOf(*f.form, "2\"", "Sch 80");  // spans 3.53 m
        QCOMPARE(MarkOf(sch80), CellMark::None);  // marked by the pressure, which is not set
        MarkBySpanAlone(window);
        QCOMPARE(MarkOf(sch40), CellMark::DoesNot);
        QCOMPARE(MarkOf(sch80), CellMark::Lightest);
        QCOMPARE(sch80.data(Qt::AccessibleTextRole).toString(),
                 QString("5.54, lightest wall that reaches the support spacing"));

        TypeWorkedCase(window);
        window.MarkBox(CheckKind::Pressure)->setChecked(true);
        QCOMPARE(MarkOf(sch80), CellMark::Lightest);
        QCOMPARE(sch80.data(Qt::AccessibleTextRole).toString(),
                 QString("5.54, lightest wall that holds the design pressure and reaches the "
                         "support spacing"));
        Click(*f.form, sch40);
        QCOMPARE(window.Verdict->text(), QString("Lightest that holds and spans: Sch 80, 5.54 mm"));

        SetLoad(window, LoadInput::BendingStress, "0", "psi");
        QCOMPARE(window.Problem(LoadInput::BendingStress)->text(),
                 QString("Allowable bending stress must be greater than 0"));
        QCOMPARE(MarkOf(sch80), CellMark::None);
        SetLoad(window, LoadInput::BendingStress, "2300", "psi");
        QTest::keyClick(f.form->StringGrid1, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(f.form->Sheet->Table->rowCount(), 24);
        QCOMPARE(f.form->Sheet->Table->item(19, 0)->text(), QString("Load"));
        QCOMPARE(f.form->Sheet->Table->item(19, 1)->text(), QString("7.60"));
        QCOMPARE(f.form->Sheet->Table->item(22, 1)->text(), QString("3.48"));
        QCOMPARE(f.form->Sheet->Table->item(23, 1)->text(), QString("no"));
        QVERIFY(f.boxes.messages.isEmpty());
    }

    // Each code's stress by its own word, in the label, the messages and the screen
    // reader's name; Barlow's SMYS kept apart from the allowable of the other two.
    void stressOfEachCode() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        const auto label = [&](DesignInput input) {
            for (const QLabel* l : window.findChildren<QLabel*>()) {
                if (l->buddy() == Field(window, input)) {
                    return l->text();
                }
            }
            return QString();
        };
        QCOMPARE(label(DesignInput::Stress), QString("Allowable stress S:"));
        Field(window, DesignInput::Stress)->setText("137.9");
        window.CodeBox->setCurrentIndex(int(ferrolin::DesignCode::EN13480));
        QCOMPARE(label(DesignInput::Stress), QString("Design stress f:"));
        QCOMPARE(Field(window, DesignInput::Stress)->accessibleName(), QString("Design stress f"));
        Field(window, DesignInput::Stress)->setText("0");
        QCOMPARE(Problem(window, DesignInput::Stress)->text(),
                 QString("Design stress f must be greater than 0"));
        Field(window, DesignInput::Stress)->setText("137.9");
        window.CodeBox->setCurrentIndex(int(ferrolin::DesignCode::Barlow));
        QVERIFY(Field(window, DesignInput::Stress)->isHidden());
        QCOMPARE(label(DesignInput::Smys), QString("SMYS:"));
        QCOMPARE(Field(window, DesignInput::Smys)->text(), QString());  // never the allowable
        Field(window, DesignInput::Smys)->setText("-1");
        QCOMPARE(Problem(window, DesignInput::Smys)->text(),
                 QString("SMYS must be greater than 0"));
        Field(window, DesignInput::Smys)->setText("241");
        window.CodeBox->setCurrentIndex(int(ferrolin::DesignCode::B31_3));
        QCOMPARE(Field(window, DesignInput::Stress)->text(), QString("137.9"));
        window.CodeBox->setCurrentIndex(int(ferrolin::DesignCode::Barlow));
        QCOMPARE(Field(window, DesignInput::Smys)->text(), QString("241"));
    }

    // An emptied field of the supports or the flow shows its default greyed, in its own
    // unit, and reads as it: an emptied viscosity is 1 cP, not a fault on every wall.
    void emptiedFieldsShowTheirDefaults() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        const std::pair<LoadInput, QString> load[] = {
            {LoadInput::Contents, "1000 kg/m3"},
            {LoadInput::Insulation, "0 mm"},
            {LoadInput::Modulus, "203 GPa"},
            {LoadInput::Sag, "2.5 mm"},
        };
        for (const auto& [input, placeholder] : load) {
            QCOMPARE(window.Field(input)->placeholderText(), placeholder);
        }
        QCOMPARE(window.Field(LoadInput::Spacing)->placeholderText(), QString());
        QCOMPARE(window.Field(FlowInput::Viscosity)->placeholderText(), QString("1 cP"));
        QCOMPARE(window.Field(FlowInput::Roughness)->placeholderText(), QString("0.045 mm"));
        QCOMPARE(window.Field(FlowInput::MaxVelocity)->placeholderText(), QString());
        window.Field(FlowInput::FlowRate)->setText("50");
        window.Field(FlowInput::MaxVelocity)->setText("2");
        window.MarkBox(CheckKind::Flow)->setChecked(true);
        window.MarkBox(CheckKind::Pressure)->setChecked(false);
        const QModelIndex four = CellOf(*f.form, "4\"", "Sch 5");
        QCOMPARE(MarkOf(four), CellMark::Lightest);
        for (const FlowInput input : {FlowInput::Viscosity, FlowInput::Roughness}) {
            window.Field(input)->clear();
            QVERIFY(!window.Problem(input)->isVisible());
            QCOMPARE(MarkOf(four), CellMark::Lightest);
        }
        window.Field(LoadInput::Contents)->clear();
        QCOMPARE(MarkOf(four), CellMark::Lightest);  // water, not an empty pipe
    }

    // The flow: its marks alone and with the pressure, what a screen reader reads, the
    // lightest pipe of the whole table named under the results and framed in the table,
    // the results' and the sheet's flow rows, and the contents refused for a flow alone.
    void marksByFlowAndTheLightestOfTable() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        QCOMPARE(window.Field(FlowInput::Viscosity)->text(), QString("1"));
        QCOMPARE(window.Field(FlowInput::Roughness)->text(), QString("0.045"));
        window.Field(FlowInput::FlowRate)->setText("50");
        window.Field(FlowInput::MaxVelocity)->setText("2");
        window.MarkBox(CheckKind::Flow)->setChecked(true);
        window.MarkBox(CheckKind::Pressure)->setChecked(false);
        QVERIFY(
            !window.MarkBox(CheckKind::Flow)->isEnabled());  // the one check left cannot be cleared
        // 50 m3/h of water: 3" Sch 40 at 2.91 m/s, 4" Sch 40 at 1.69, the lightest of 4" Sch 5.
        const QModelIndex three = CellOf(*f.form, "3\"", "Sch 40");
        const QModelIndex four = CellOf(*f.form, "4\"", "Sch 5");
        QCOMPARE(MarkOf(three), CellMark::DoesNot);
        QCOMPARE(three.data(Qt::AccessibleTextRole).toString(),
                 QString("5.49, does not keep within the flow's limits"));
        QCOMPARE(MarkOf(four), CellMark::Lightest);
        const QModelIndex lightest = CellOf(*f.form, QString::fromUtf8("3\u00bd\""), "Sch 5");
        QTRY_VERIFY(lightest.data(ferrolin::PipeTableModel::kTableLightestRole).toBool());
        QCOMPARE(window.TableLightestLine->text(),
                 QString::fromUtf8("Lightest of the table: 3\u00bd\" Sch 5, 5.18 kg/m"));
        QCOMPARE(lightest.data(Qt::AccessibleTextRole).toString(),
                 QString("2.11, lightest wall that keeps within the flow's limits, the lightest "
                         "pipe of the table"));

        Click(*f.form, three);
        // 3" Sch 5, the widest bore of its size, still runs at 2.47 m/s.
        QCOMPARE(window.Verdict->text(),
                 QString("No wall of this size keeps within the flow's limits."));
        // The design window is the active one after the wait above: Ctrl+D's action itself.
        f.form->DetailsAction->trigger();
        QCOMPARE(f.form->Sheet->Table->rowCount(), 20);
        QCOMPARE(f.form->Sheet->Table->item(14, 0)->text(), QString("Velocity"));
        QCOMPARE(f.form->Sheet->Table->item(14, 1)->text(), QString("2.91"));
        QCOMPARE(f.form->Sheet->Table->item(14, 3)->text(), QString("9.56"));
        QCOMPARE(f.form->Sheet->Table->item(17, 1)->text(), QString("103.48"));
        QCOMPARE(f.form->Sheet->Table->item(17, 2)->text(), QString("kPa/100 m"));
        QCOMPARE(f.form->Sheet->Table->item(18, 1)->text(), QString("turbulent"));
        QCOMPARE(f.form->Sheet->Table->item(19, 1)->text(), QString("no"));

        // With the pressure too: 10 MPa at 137.9 MPa, which 4" Sch 30 (4.78 mm) is the lightest
        // to hold among the bores that carry the flow.
        window.MarkBox(CheckKind::Pressure)->setChecked(true);
        Field(window, DesignInput::Pressure)->setText("10");
        Field(window, DesignInput::Stress)->setText("137.9");
        QCOMPARE(three.data(Qt::AccessibleTextRole).toString(),
                 QString("5.49, does not hold the design pressure and keep within the flow's "
                         "limits"));
        QTRY_COMPARE(window.TableLightestLine->text(),
                     QString("Lightest of the table: 4\" Sch 30, 12.91 kg/m"));
        QVERIFY(!lightest.data(ferrolin::PipeTableModel::kTableLightestRole).toBool());
        QVERIFY(CellOf(*f.form, "4\"", "Sch 30")
                    .data(ferrolin::PipeTableModel::kTableLightestRole)
                    .toBool());

        // A trickle through 4" is transitional: its numbers shown, and the window says so.
        window.MarkBox(CheckKind::Pressure)->setChecked(false);
        window.Field(FlowInput::FlowRate)->setText("1");
        Click(*f.form, four);
        QVERIFY2(window.Verdict->text().endsWith("The flow is transitional (Re 2000 to 4000): no "
                                                 "friction formula is reliable there."),
                 qPrintable(window.Verdict->text()));
        window.Field(FlowInput::FlowRate)->setText("50");

        // An empty pipe spans, but carries no flow.
        Field(window, LoadInput::Contents)->setText("0");
        QCOMPARE(window.Problem(LoadInput::Contents)->text(),
                 QString("Contents density must be greater than 0 for a flow"));
        QCOMPARE(MarkOf(four), CellMark::None);
        QTRY_VERIFY(window.TableLightestLine->isHidden());
        QVERIFY(f.boxes.messages.isEmpty());
    }

    // The gas in the flow's part: its fields in place of the liquid's, the roughness they
    // share among them, the walls it chokes in marked and read so, and its results and Copy.
    void gasFlow() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        ferrolin::DesignWindow& window = OpenDesign(f);
        QGroupBox* contents = nullptr;
        for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
            contents = box->title().startsWith("Contents") ? box : contents;
        }
        window.Field(FlowInput::Roughness)->setText("0.045");
        window.FluidBox->setCurrentIndex(static_cast<int>(ferrolin::Fluid::Gas));
        QVERIFY(!window.Field(FlowInput::FlowRate)->isVisibleTo(&window));
        QVERIFY(window.Field(GasInput::FlowRate)->isVisibleTo(&window));
        QVERIFY(window.Field(FlowInput::Roughness)->isVisibleTo(&window));
        QCOMPARE(contents->title(), QString("Contents, for the supports"));
        QCOMPARE(LabelOf(window.UnitBox(FlowInput::Roughness)), QString("Roughness unit"));
        // Natural gas from 10 bar absolute over 500 m.
        const std::pair<GasInput, const char*> typed[] = {{GasInput::FlowRate, "50000"},
                                                          {GasInput::InletPressure, "10"},
                                                          {GasInput::Temperature, "15"},
                                                          {GasInput::MolarMass, "17.4"},
                                                          {GasInput::Compressibility, "0.98"},
                                                          {GasInput::Viscosity, "0.011"},
                                                          {GasInput::Length, "500"}};
        window.UnitBox(GasInput::FlowRate)->setCurrentText("Nm3/h");
        window.UnitBox(GasInput::InletPressure)->setCurrentText("bar");
        // Until the case is set the window asks for the gas's inputs still missing, and for
        // no limit, which a gas case does without.
        window.MarkBox(CheckKind::Flow)->setChecked(true);
        window.MarkBox(CheckKind::Pressure)->setChecked(false);
        QCOMPARE(window.Verdict->text(),
                 QString("Enter the gas flow rate, the inlet pressure, the gas temperature and "
                         "the molar mass."));
        for (const auto& [input, text] : typed) {
            if (input != GasInput::MolarMass) {
                window.Field(input)->setText(text);
            }
        }
        QCOMPARE(window.Verdict->text(), QString("Enter the molar mass."));
        window.Field(GasInput::MolarMass)->setText("17.4");
        // 4" chokes; 8" Sch 40 passes it at 45.07 m/s in and 66.32 m/s out.
        const QModelIndex four = CellOf(*f.form, "4\"", "Sch 40");
        QCOMPARE(MarkOf(four), CellMark::Choked);
        QCOMPARE(four.data(Qt::AccessibleTextRole).toString(), QString("6.02, choked"));
        Click(*f.form, four);
        QVERIFY2(window.Verdict->text().endsWith(
                     "\nChoked: the flow cannot pass this bore over this length."),
                 qPrintable(window.Verdict->text()));
        Click(*f.form, CellOf(*f.form, "8\"", "Sch 40"));
        window.CopyClick();
        const QString copied = QGuiApplication::clipboard()->text();
        for (const char* line :
             {"Fluid\tGas\n", "Roughness\t0.045\tmm\n", "Gas flow rate\t50000\tNm3/h\n",
              "Outlet pressure\t6.80\tbar abs\t6.80\tbar abs\n", "Inlet velocity\t45.07\tm/s",
              "Outlet velocity\t66.32\tm/s", "Isothermal Mach\t0.1806\t"}) {
            QVERIFY2(copied.contains(line), qPrintable(copied));
        }
        // Its sheet: the gas's inputs as they were typed, and its steps.
        window.CopySheetButton->click();
        const QString sheet = QApplication::clipboard()->text();
        for (const char* line : {"GAS FLOW: the complete isothermal flow equation",
                                 "entered: 50000 Nm3/h", "v2 = G·K/P2 = "}) {
            QVERIFY2(sheet.contains(QString::fromUtf8(line)), qPrintable(sheet));
        }
        // A gauge pressure is refused in the unit typed.
        window.Field(GasInput::InletPressure)->setText("10barg");
        QCOMPARE(window.Problem(GasInput::InletPressure)->text(),
                 QString("The inlet pressure is absolute: give it in bar, not barg"));
        QCOMPARE(MarkOf(four), CellMark::None);
        window.Field(GasInput::InletPressure)->setText("10");

        // The liquid again: its own fields, the roughness back among them; the gas's kept.
        window.FluidBox->setCurrentIndex(static_cast<int>(ferrolin::Fluid::Liquid));
        QVERIFY(window.Field(FlowInput::FlowRate)->isVisibleTo(&window));
        QVERIFY(!window.Field(GasInput::FlowRate)->isVisibleTo(&window));
        QVERIFY(window.Field(FlowInput::Roughness)->isVisibleTo(&window));
        QCOMPARE(contents->title(), QString("Contents, for the supports and the flow"));
        QCOMPARE(LabelOf(window.UnitBox(FlowInput::Roughness)), QString("Roughness unit"));
        QCOMPARE(MarkOf(four), CellMark::None);  // no liquid flow rate
        window.FluidBox->setCurrentIndex(static_cast<int>(ferrolin::Fluid::Gas));
        QCOMPARE(window.Field(GasInput::FlowRate)->text(), QString("50000"));
        QCOMPARE(MarkOf(four), CellMark::Choked);
        QVERIFY(f.boxes.messages.isEmpty());
    }

    // Walls without a check: a pipe no code checks reads why and is never marked or named;
    // a cell that does not calculate is counted in the row's sentence; an arithmetic fault
    // while typing opens no box and says so in place of the numbers.
    void wallsWithoutACheck() {
        WindowFixture f;
        f.Start("[Options]\nColumns=5\n",
                "Size/NB/OD/Sch 10/Sch 40/\nThick/1/10.00/6.00/4.99/\n2\"/50/60.3/x/3.91/\n");
        ferrolin::DesignWindow& window = OpenDesign(f);
        Field(window, DesignInput::Pressure)->setText("5");
        Field(window, DesignInput::Stress)->setText("137.9");
        const QModelIndex thick = CellOf(*f.form, "Thick", "Sch 10");
        QCOMPARE(MarkOf(thick), CellMark::NoCheck);
        QCOMPARE(thick.data(Qt::AccessibleTextRole).toString(),
                 QString("6.00, no design check: The wall is not less than half the outside "
                         "diameter"));
        QCOMPARE(MarkOf(CellOf(*f.form, "Thick", "Sch 40")), CellMark::Lightest);
        Click(*f.form, thick);
        QCOMPARE(window.Verdict->text(),
                 QString("No design check: The wall is not less than half the outside diameter. "
                         "Lightest that holds: Sch 40, 4.99 mm"));
        Click(*f.form, CellOf(*f.form, "2\"", "Sch 40"));
        QCOMPARE(window.Verdict->text(),
                 QString("Lightest that holds: Sch 40, 3.91 mm. 1 wall of this size could not be "
                         "calculated."));
        f.boxes.messages.clear();  // the click on x
        for (const char* typed : {"1", "1e", "1e3", "1e38"}) {
            Field(window, DesignInput::Stress)->setText(typed);
        }
        QVERIFY(f.boxes.messages.isEmpty());
        QVERIFY2(window.Verdict->text().startsWith(
                     "This wall's check faults: Floating point overflow. "),
                 qPrintable(window.Verdict->text()));
        QCOMPARE(MarkOf(CellOf(*f.form, "2\"", "Sch 40")), CellMark::None);
    }

    // Carbon pipe is never named by a stainless-only class; for stainless, of equal walls
    // the S class is the one named.
    void stainlessOnlyClasses() {
        WindowFixture f;
        f.Start(kDefaultSettings +
                    "[Design]\nCode=Barlow\nPressure=100\nPressureUnit=psi\n"
                    "Stress=52000\nStressUnit=psi\n",
                ShippedData());
        const QModelIndex sch5 = CellOf(*f.form, "14\"", "Sch 5");
        const QModelIndex sch5s = CellOf(*f.form, "14\"", "Sch 5S");
        QCOMPARE(MarkOf(sch5), CellMark::Lightest);
        QCOMPARE(MarkOf(sch5s), CellMark::None);
        QCOMPARE(sch5s.data(Qt::AccessibleTextRole).toString(), QString());
        f.form->MaterialGroup->findChildren<QRadioButton*>()[1]->click();
        QCOMPARE(MarkOf(sch5), CellMark::Holds);
        QCOMPARE(MarkOf(sch5s), CellMark::Lightest);
    }

    // A kept case marks the table from the start; a bad one is no case, shows its message,
    // and never stops the start-up.
    void keptCase_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<int>("mark");  // of 6" Sch 40
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("message");  // under that field
        QTest::newRow("a case") << kKeptCase << int(CellMark::Lightest) << 0 << QString();
        QTest::newRow("no pressure") << QByteArray("[Design]\nPressure=\nStress=137.9\n")
                                     << int(CellMark::None) << 0 << QString();
        QTest::newRow("a bad number")
            << QByteArray("[Design]\nPressure=5x\nStress=137.9\n") << int(CellMark::None) << 0
            << QString("Design pressure is not a number");
        QTest::newRow("an unknown unit")
            << QByteArray("[Design]\nPressure=5\nPressureUnit=atm\nStress=137.9\n")
            << int(CellMark::None) << 0
            << QString("Design pressure takes one of the units MPa, bar, psi");
        QTest::newRow("marking off") << kKeptCase + "MarkTable=0\n"
                                     << int(CellMark::None) << 0 << QString();
    }

    void keptCase() {
        QFETCH(QByteArray, section);
        QFETCH(int, mark);
        QFETCH(int, input);
        QFETCH(QString, message);
        WindowFixture f;
        f.Start(kDefaultSettings + section, ShippedData());
        QVERIFY(f.started);
        QVERIFY(f.boxes.messages.isEmpty());
        QCOMPARE(int(MarkOf(CellOf(*f.form, "6\"", "Sch 40"))), mark);
        ferrolin::DesignWindow& window = OpenDesign(f);
        QCOMPARE(Problem(window, static_cast<DesignInput>(input))->text(), message);
    }

    // A code the program does not know is no case until the user chooses one.
    void unknownCode() {
        WindowFixture g;
        g.Start(kDefaultSettings + QByteArray(kKeptCase).replace("B31.3", "ASME"), ShippedData());
        QCOMPARE(MarkOf(CellOf(*g.form, "6\"", "Sch 40")), CellMark::None);
        ferrolin::DesignWindow& window = OpenDesign(g);
        QCOMPARE(window.CodeProblem->text(), QString("Code takes one of B31.3, EN13480, Barlow"));
        QCOMPARE(window.CodeBox->currentIndex(), -1);
        // Another field changed leaves it no case; a code chosen sets it.
        Field(window, DesignInput::Allowance)->setText("2");
        QVERIFY(window.CodeProblem->isVisible());
        QCOMPARE(MarkOf(CellOf(*g.form, "6\"", "XXS")), CellMark::None);
        window.CodeBox->setCurrentIndex(int(ferrolin::DesignCode::Barlow));
        QVERIFY(!window.CodeProblem->isVisible());
        // Barlow's SMYS is its own: empty the first time, and the case waits for it.
        QCOMPARE(Field(window, DesignInput::Smys)->text(), QString());
        QCOMPARE(MarkOf(CellOf(*g.form, "6\"", "XXS")), CellMark::None);
        Field(window, DesignInput::Smys)->setText("137.9");
        QCOMPARE(MarkOf(CellOf(*g.form, "6\"", "XXS")), CellMark::Holds);
    }

    // The case is written at close only when the user changed it: a file whose case was
    // not touched keeps every byte.
    void keptAtClose() {
        const QByteArray settings = kDefaultSettings + kKeptCase + "; the user's own note\n";
        {
            WindowFixture f;
            f.Start(settings, ShippedData());
            OpenDesign(f);
            f.form->close();
            const QByteArray file = ReadBytes(f.Path("FERROLIN.INI"));
            QCOMPARE(file.mid(file.indexOf("[Design]")), kKeptCase + "; the user's own note\n");
        }
        {
            WindowFixture f;
            f.Start(settings, ShippedData());
            ferrolin::DesignWindow& window = OpenDesign(f);
            Field(window, DesignInput::Pressure)->setText("4,5");
            window.UnitBox(DesignInput::Pressure)->setCurrentIndex(1);  // bar
            window.MarkTable->setChecked(false);
            f.form->close();
            const QByteArray file = ReadBytes(f.Path("FERROLIN.INI"));
            QVERIFY2(file.contains("\nPressure=4,5\nPressureUnit=bar\nStress=137.9\n"),
                     file.constData());
            QVERIFY(file.contains("\nMarkTable=0\n"));
            QVERIFY(!file.contains("JointFactor"));  // untouched, and absent as it was
            QVERIFY(file.endsWith("; the user's own note\n"));
        }
    }
};

QTEST_MAIN(TestWindowDesign)
#include "test_window_design.moc"

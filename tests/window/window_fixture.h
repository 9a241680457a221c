// A real main window over files in a folder of its own, with an error box and a printer
// that only record what they were asked to do.
#pragma once

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <memory>
#include <optional>

#include "printing/report_printer.h"
#include "qt/text_codec.h"
#include "session/session.h"
#include "support/files.h"
#include "window/error_boxes.h"
#include "window/pipe.h"
#include "window/pipe_table_view.h"
#include "window/summary_line.h"

struct RecordedBoxes final : ferrolin::ErrorBoxes {
    QStringList messages;
    QStringList titles;
    QStringList questions;
    bool answer = true;  // what the user answers a question
    void Show(QWidget*, const QString& title, const QString& message) override {
        titles << title;
        messages << message;
    }
    bool Ask(QWidget*, const QString& title, const QString& question, const QString&) override {
        titles << title;
        questions << question;
        return answer;
    }
};

struct RecordedPrinter final : ferrolin::ReportPrinter {
    bool hasPrinter = true;
    int saved = 0;
    int reports = 0;
    ferrolin::Report report;  // the last one printed or saved
    std::vector<ferrolin::KeptFile> kept;
    void PrintReport(QWidget*, const ferrolin::Report& r) override {
        ++reports;
        report = r;
    }
    bool HasPrinter() override { return hasPrinter; }
    void SaveReport(QWidget*, const ferrolin::Report& r,
                    const std::vector<ferrolin::KeptFile>& k) override {
        ++saved;
        kept = k;
        report = r;
    }
    int sheetsPrinted = 0;
    int sheetsSaved = 0;
    ferrolin::CalculationSheet sheet;  // the last one printed or saved
    void PrintSheet(QWidget*, const ferrolin::CalculationSheet& s) override {
        ++sheetsPrinted;
        sheet = s;
    }
    void SaveSheet(QWidget*, const ferrolin::CalculationSheet& s,
                   const std::vector<ferrolin::KeptFile>& k) override {
        ++sheetsSaved;
        kept = k;
        sheet = s;
    }
};

inline const QByteArray kDefaultSettings =
    "[Options]\nCarbonSteel=0.00000785\nStainlessSteel=0.00000833\nColumns=21\n"
    "[Frame]\nFrameLeft=50\nFrameWidth=1000\nFrameTop=50\nFrameHeight=750\n";

struct WindowFixture {
    QTemporaryDir dir;
    RecordedBoxes boxes;
    RecordedPrinter printer;
    // The session outlives the window, as in the main block.
    std::optional<ferrolin::Session> session;
    std::unique_ptr<ferrolin::TForm1> form;
    // Qt's own checks of every signal and index of the table's model fail the test.
    std::unique_ptr<QAbstractItemModelTester> modelTester;
    bool started = false;

    QString Path(const char* name) const { return dir.filePath(name); }

    // Writes the two files (null for "leave it out"), then starts the program as the main
    // block does; the window is shown unless start-up ended.
    void Start(const QByteArray& settings, const QByteArray& data) {
        WriteProgramFiles(dir.path(), settings, data);
        session.emplace(QFile::encodeName(Path("ferrolin")).toStdString(),
                        ferrolin::DecimalSeparatorOf(QLocale::system().decimalPoint()));
        form = std::make_unique<ferrolin::TForm1>(*session, boxes, printer);
        modelTester = std::make_unique<QAbstractItemModelTester>(
            form->StringGrid1->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        started = form->Start();
        if (started) {
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        }
    }
};

// A click on table cell (column, row), the table's numbering with its fixed row and
// column, scrolled to first.
inline void ClickCell(ferrolin::TForm1& form, int column, int row,
                      Qt::MouseButton button = Qt::LeftButton) {
    ferrolin::PipeTableView* view = form.StringGrid1;
    const QModelIndex index = view->model()->index(row - 1, column - 1);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), button, {}, view->visualRect(index).center());
}

inline QByteArray ShippedData() { return ReadBytes(FERROLIN_SOURCE_DIR "/dist/FERROLIN.TXT"); }
inline QByteArray SmallData() { return ReadBytes(FERROLIN_TEST_DATA_DIR "/small.txt"); }

// Prints the worked example through the main window's Print button on a named queue of
// the printing system, the print dialog accepted (or, with --cancel, cancelled) as a user
// would; with --sheet, its calculation sheet at 5 MPa through the design window's Print
// sheet. Exits 0 when the window went through the whole path and restored the cursor.
//   print_through_window <folder with the shipped files> <queue> [--cancel|--sheet]
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

#include "printing/qt_report_printer.h"
#include "session/session.h"
#include "window/design_window.h"
#include "window/error_boxes.h"
#include "window/pipe.h"

namespace {

struct PrintedErrors final : ferrolin::ErrorBoxes {
    int shown = 0;
    bool Ask(QWidget*, const QString&, const QString& question, const QString&) override {
        Show(nullptr, {}, question);
        return false;
    }
    void Show(QWidget*, const QString&, const QString& message) override {
        ++shown;
        std::fprintf(stderr, "error box: %s\n", qPrintable(message));
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: print_through_window <dist folder> <queue> [--cancel]\n");
        return 2;
    }
    const QString dist = QString::fromLocal8Bit(argv[1]);
    const QString queue = QString::fromLocal8Bit(argv[2]);
    const bool cancel = argc > 3 && QByteArray(argv[3]) == "--cancel";
    const bool sheet = argc > 3 && QByteArray(argv[3]) == "--sheet";

    QTemporaryDir folder;
    for (const char* name : {"FERROLIN.TXT", "FERROLIN.INI"}) {
        if (!QFile::copy(dist + '/' + name, folder.filePath(name))) {
            return 2;
        }
    }
    bool asked = false;
    ferrolin::QtReportPrinter printer([&](QPrinter& chosen, QWidget*) {
        asked = true;
        chosen.setPrinterName(queue);
        return !cancel;
    });
    PrintedErrors boxes;
    ferrolin::Session session(QFile::encodeName(folder.filePath("ferrolin")).toStdString(), '.');
    ferrolin::TForm1 form(session, boxes, printer);
    if (!form.Start()) {
        return 1;
    }
    if (sheet) {
        ferrolin::DesignEntry entry = session.UserCases().Fields<ferrolin::CheckKind::Pressure>();
        entry.Text(ferrolin::DesignInput::Pressure) = "5";
        entry.Text(ferrolin::DesignInput::Stress) = "137.9";
        session.UserCases().SetFields<ferrolin::CheckKind::Pressure>(entry);
        form.DesignClick();
    }
    form.StringGrid1SelectCell(9, 9);  // 2", Sch 40
    if (sheet) {
        form.Design->PrintSheetButton->click();
    } else {
        form.PrintBtn->click();
    }
    if (!asked || boxes.shown > 0 || QApplication::overrideCursor() != nullptr) {
        return 1;
    }
    return 0;
}

// The main block of Ferrolin: the application, its one window and the event loop.
#include <QApplication>

#include "application_title.h"
#include "error_boxes.h"
#include "pipe.h"
#include "report/qt/qt_report_printer.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ferrolin::SetApplicationTitle("ferrolins");

    ferrolin::MessageBoxes boxes;
    ferrolin::QtReportPrinter printer;
    ferrolin::TForm1 Form1(QCoreApplication::applicationFilePath(), boxes, printer);
    if (Form1.TerminationRequested()) {
        return 1;
    }
    Form1.show();
    if (Form1.TerminationRequested()) {
        return 1;
    }
    return QApplication::exec();
}

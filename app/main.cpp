// The main block of Ferrolin: the application, the program's session, its one window and
// the event loop.
#include <QApplication>
#include <QLocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "information_options.h"
#include "printing/qt_report_printer.h"
#include "qt/text_codec.h"
#include "session/application_title.h"
#include "session/session.h"
#include "window/error_boxes.h"
#include "window/pipe.h"
#include "window/termination_close.h"

namespace {

// An empty variable names nothing, as an unset one does.
bool Names(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto information = ferrolin::InformationAsked(argc, argv)) {
        std::fputs(information->c_str(), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    // Without a display and without a platform chosen, Qt would abort with a trace.
    if (!Names("DISPLAY") && !Names("WAYLAND_DISPLAY") && !Names("QT_QPA_PLATFORM")) {
        std::fputs("ferrolin needs a graphical display: set DISPLAY or WAYLAND_DISPLAY\n", stderr);
        return 1;
    }
    // A PDF saved to a FIFO whose reader leaves gets an error box, not the end of the
    // window: the write fails with EPIPE instead of raising SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication application(argc, argv);
    ferrolin::SetApplicationTitle("ferrolins");

    ferrolin::Session session(ferrolin::PathBytes(QCoreApplication::applicationFilePath()),
                              ferrolin::DecimalSeparatorOf(QLocale::system().decimalPoint()));
    QGuiApplication::setDesktopFileName(ferrolin::DesktopEntryName(session.Files()));
    ferrolin::MessageBoxes boxes;
    ferrolin::QtReportPrinter printer;
    ferrolin::TForm1 Form1(session, boxes, printer);
    if (!Form1.Start()) {
        return 1;
    }
    ferrolin::CloseOnTermination(Form1);
    return QApplication::exec();
}

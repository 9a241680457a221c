/*
 * Paints a report on a paged device, printer or PDF writer, as one job whose failures end in an
 * exception.
 */
#include "report_page.h"

#include <QPainter>
#include <QPrinter>

#include "errors/error.h"
#include "qt_text_surface.h"
#include "report/printer_text.h"

namespace ferrolin {

QFont ReportFont() {
    QFont font("Courier New");
    font.setPointSize(12);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void PaintJob(QPagedPaintDevice& device, const std::function<void(QPainter&)>& paint) {
    QPainter painter;
    if (!painter.begin(&device)) {
        throw Error("Printer selected is not valid");
    }
    try {
        paint(painter);
    } catch (...) {
        // Aborted before the painter ends, since ending it would send the half-painted job to
        // print; for a device that is no QPrinter the cast gives null.
        if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
            printer->abort();
        }
        painter.end();
        throw;
    }
    if (!painter.end()) {
        throw Error("Printer selected is not valid");
    }
}

void PrintReportPage(QPagedPaintDevice& device, const std::vector<std::string>& lines) {
    PaintJob(device, [&](QPainter& painter) {
        QtTextSurface surface(painter, device, ReportFont());
        PrinterText text(surface);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Set before each line is written, so that only the first is bold.
            surface.SetBold(i == 0);
            text.WriteLine(lines[i]);
        }
        surface.SetBold(false);
    });
}

}  // namespace ferrolin

/*
 * Lays out a calculation sheet as lines of fixed-pitch text on a paged device, so that paper and
 * PDF share one path. PrintSheetPages fits the font to the device, works out from its height how
 * many lines a page holds, has the sheet split by that count and draws each page from the top.
 * WritePdfSheet hands the same drawing to the PDF save as a callback.
 */
#include "sheet_page.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "pdf_report.h"
#include "qt_text_surface.h"
#include "report_page.h"
#include "sheet/sheet_pages.h"

namespace ferrolin {
namespace {

// A title, a heading or a footer: a line that does not begin with a blank.
bool IsBold(const std::string& line) { return !line.empty() && line.front() != ' '; }

// The sheet's font at a size whose widest line fits the page: 9 points where it does.
QFont FittedFont(QPagedPaintDevice& device) {
    QFont font = SheetFont();
    // Tries 9, 8, 7 and 6 points and stops at the first that fits; where none does, the font stays
    // at 6. One "M" measures every column because the pitch is fixed.
    for (int size = font.pointSize(); size > 5; --size) {
        font.setPointSize(size);
        const QFontMetrics metrics(font, &device);
        if (metrics.horizontalAdvance(QLatin1Char('M')) * static_cast<int>(kSheetWidth) <=
            device.width()) {
            break;
        }
    }
    return font;
}

}  // namespace

QFont SheetFont() {
    QFont font("Courier New");
    font.setPointSize(9);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void PrintSheetPages(QPagedPaintDevice& device, const CalculationSheet& sheet) {
    PaintJob(device, [&](QPainter& painter) {
        QtTextSurface surface(painter, device, FittedFont(device));
        // As the report's lines are spaced: the text's height and 2.
        const int lineHeight = surface.CharHeight() + 2;
        // At least one line, even on a device lower than a line; a height of 1000 and lines of 30
        // give 33.
        const auto linesPerPage =
            static_cast<std::size_t>(std::max(1, device.height() / lineHeight));
        const std::vector<std::vector<std::string>> pages = SheetPages(sheet, linesPerPage);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // The job opens on its first page, so only later pages need a break.
            if (p > 0) {
                surface.NewPage();
            }
            int y = 0;
            for (const std::string& line : pages[p]) {
                surface.SetBold(IsBold(line));
                surface.DrawText(0, y, line);
                y += lineHeight;
            }
        }
        surface.SetBold(false);
    });
}

QString SuggestedSheetPdfName(const CalculationSheet& sheet) {
    const QString pipe = AsciiFileStem(QString::fromUtf8(sheet.pipeText));
    // The hyphen before the pipe comes with the pipe, so an empty one leaves no double hyphen.
    return SuggestedFileName(AsciiFileStem(QString::fromUtf8(sheet.lineText)), "sheet",
                             (pipe.isEmpty() ? QString() : '-' + pipe) + '-' +
                                 QString::fromUtf8(sheet.materialName).toLower().replace(' ', '-') +
                                 ".pdf");
}

void WritePdfSheet(const QString& path, const CalculationSheet& sheet, const QPageSize& pageSize,
                   const std::vector<KeptFile>& kept) {
    SavePdf(path, QString::fromUtf8(sheet.documentName), pageSize, kept,
            [&](QPagedPaintDevice& device) { PrintSheetPages(device, sheet); });
}

}  // namespace ferrolin

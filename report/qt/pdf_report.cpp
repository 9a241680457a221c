/*
 * Saves report lines as a PDF that appears under its final name only when complete, and offers a
 * page size and a file name for it. Failures to open, print or commit all end in the same Error
 * naming the path.
 */
#include "pdf_report.h"

#include <QFile>
#include <QPdfWriter>
#include <QSaveFile>

#include "properties/numbers/error.h"
#include "qt/text_codec.h"
#include "qt_report_printer.h"

namespace ferrolin {
namespace {

[[noreturn]] void UnableToWrite(const QString& path) {
    throw Error("Unable to write to " + QFile::encodeName(path).toStdString());
}

}  // namespace

QPageSize PdfPageSize(const QLocale& locale) {
    // Only the US imperial system gets Letter; the UK imperial one gets A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QString SuggestedPdfName(const SectionProperties& properties) {
    QString name = DecodeBytes(properties.SizeText) + ' ' + DecodeBytes(properties.ClassText);
    // The inch mark is replaced before the filter below would drop it: a size 1 1/2" with class
    // SCH 40 gives 1-12in-SCH-40.pdf, the slash being dropped.
    name.replace('"', "in");
    QString safe;
    for (const QChar c : name.simplified()) {
        if (c == ' ') {
            safe += '-';
        } else if (c.isLetterOrNumber() || c == '.' || c == '-' || c == '_') {
            safe += c;
        }
    }
    return (safe.isEmpty() ? QString("report") : safe) + ".pdf";
}

void WritePdfReport(const QString& path, const std::vector<std::string>& lines,
                    const QString& documentTitle, const QPageSize& pageSize) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        UnableToWrite(path);
    }
    {
        // Qt's PDF writer has the resolution and margins of its PDF printer output.
        QPdfWriter writer(&file);
        writer.setPageSize(pageSize);
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setTitle(documentTitle);
        try {
            QtReportPrinter::PrintLines(writer, lines);
        } catch (const Error&) {
            UnableToWrite(path);  // the file is dropped, never committed
        }
    }
    if (!file.commit()) {
        UnableToWrite(path);
    }
}

}  // namespace ferrolin

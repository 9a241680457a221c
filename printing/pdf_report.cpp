#include "pdf_report.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>

#include "errors/error.h"
#include "errors/error_message.h"
#include "files/file_save.h"
#include "qt/text_codec.h"
#include "qt_report_printer.h"

namespace ferrolin {
namespace {

[[noreturn]] void UnableToWrite(const QString& path) {
    throw Error(ferrolin::UnableToWrite(QFile::encodeName(path).toStdString()));
}

}  // namespace

QPageSize PdfPageSize(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QString SuggestedPdfName(const SectionProperties& properties) {
    QString name = DecodeBytes(properties.SizeText) + ' ' + DecodeBytes(properties.ClassText);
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
    // Made whole in memory first, then saved as every file of the program is, so that a
    // device or FIFO chosen as the file is written in place, never replaced.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // Qt's PDF writer has the resolution and margins of its PDF printer output.
        QPdfWriter writer(&pdf);
        writer.setPageSize(pageSize);
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setTitle(documentTitle);
        try {
            QtReportPrinter::PrintLines(writer, lines);
        } catch (const Error&) {
            UnableToWrite(path);  // nothing was saved
        }
    }
    const QByteArray& bytes = pdf.data();
    SaveFileBytes(QFile::encodeName(path).toStdString(),
                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace ferrolin

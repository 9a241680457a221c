#include "pdf_report.h"

#include <QBuffer>
#include <QPdfWriter>
#include <algorithm>

#include "errors/error.h"
#include "errors/error_message.h"
#include "files/file_save.h"
#include "qt/text_codec.h"
#include "report_page.h"

namespace ferrolin {

QPageSize PdfPageSize(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QString AsciiFileStem(const QString& text) {
    QString name;
    for (const QChar c : text.simplified()) {
        if (c.decompositionTag() == QChar::Fraction) {
            // A fraction as its digits: "1½" gives "1-1_2", "⅛" gives "1_8".
            if (!name.isEmpty() && name.back().isDigit()) {
                name += '-';
            }
            for (const QChar part : c.decomposition()) {
                name += part.isDigit() ? part : QChar('_');
            }
        } else if (c == '"') {
            name += "in";
        } else if (c == ' ') {
            name += '-';
        } else {
            // A letter with an accent keeps its letter; whatever else is not plain ASCII,
            // or not for a file name, goes.
            for (const QChar part : QString(c).normalized(QString::NormalizationForm_KD)) {
                if (part.unicode() < 128 &&
                    (part.isLetterOrNumber() || part == '.' || part == '-' || part == '_')) {
                    name += part;
                }
            }
        }
    }
    return name;
}

QString SuggestedFileName(QString stem, const QString& byDefault, const QString& tail) {
    while (stem.startsWith('.')) {
        stem.remove(0, 1);
    }
    if (stem.isEmpty()) {
        stem = byDefault;
    }
    stem.truncate(std::max<qsizetype>(kMostSuggestedNameLength - tail.size(), 1));
    return stem + tail;
}

QString SuggestedPdfName(const Report& report) {
    return SuggestedFileName(
        AsciiFileStem(DecodeBytes(report.sizeText) + ' ' + DecodeBytes(report.classText)), "report",
        '-' + DecodeBytes(report.materialName).toLower().replace(' ', '-') + ".pdf");
}

void SavePdf(const QString& path, const QString& title, const QPageSize& pageSize,
             const std::vector<KeptFile>& kept,
             const std::function<void(QPagedPaintDevice&)>& paint) {
    // Made whole in memory first, then saved as every file of the program is, so that a
    // device or FIFO chosen as the file is written in place, never replaced.
    const std::string file = PathBytes(path);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // Qt's PDF writer has the resolution and margins of its PDF printer output.
        QPdfWriter writer(&pdf);
        writer.setPageSize(pageSize);
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setTitle(title);
        try {
            paint(writer);
        } catch (const Error&) {
            throw Error(UnableToWrite(file));  // nothing was saved
        }
    }
    const QByteArray& bytes = pdf.data();
    SaveFileBytes(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                  kept);
}

void WritePdfReport(const QString& path, const Report& report, const QPageSize& pageSize,
                    const std::vector<KeptFile>& kept) {
    SavePdf(path, DecodeBytes(report.documentName), pageSize, kept,
            [&](QPagedPaintDevice& device) { PrintReportPage(device, report.lines); });
}

}  // namespace ferrolin

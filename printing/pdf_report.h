// The report as a PDF file, for a desktop without a printer or a calculation sheet.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_save.h"
#include "report/report.h"

class QPagedPaintDevice;

namespace ferrolin {

// Letter where the locale measures in US units, A4 everywhere else.
QPageSize PdfPageSize(const QLocale& locale);

// An ASCII file name made from the size, the class and the material: 2" Sch 40 of carbon
// steel gives "2in-Sch-40-carbon-steel.pdf", 1½" "1-1_2in-...". Blanks become hyphens,
// an inch mark "in", a fraction its digits, and characters a file name should not hold go.
QString SuggestedPdfName(const Report& report);

// `text` as an ASCII file name's stem: blanks become hyphens, an inch mark "in", a fraction
// its digits, and characters a file name should not hold go.
QString AsciiFileStem(const QString& text);

// The longest name a save dialog suggests: a file system takes it and a dialog shows it.
inline constexpr qsizetype kMostSuggestedNameLength = 100;

// A suggested file's name: `stem` (or `byDefault` where it is empty) and `tail`, at most
// kMostSuggestedNameLength characters, the stem cut where it must be; never beginning with
// ".", which would hide the file.
QString SuggestedFileName(QString stem, const QString& byDefault, const QString& tail);

// Makes a portrait PDF of `pageSize` titled `title` in memory by `paint`, then saves it
// through FileSave; a failure of either throws Error("Unable to write to <path>").
void SavePdf(const QString& path, const QString& title, const QPageSize& pageSize,
             const std::vector<KeptFile>& kept,
             const std::function<void(QPagedPaintDevice&)>& paint);

// Writes `report` as one portrait page, in the printed page's layout and font with the
// first line bold, titled with the report's document name. The page is made in memory and saved
// through FileSave, so a failed write leaves no partial file there and a device or FIFO is
// written in place; a failure, and one of the `kept` files as `path`, throws Error("Unable
// to write to <path>").
void WritePdfReport(const QString& path, const Report& report, const QPageSize& pageSize,
                    const std::vector<KeptFile>& kept = {});

}  // namespace ferrolin

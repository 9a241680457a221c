// The calculation sheet on paper and in a PDF file: its pages, each headed by the title
// block's first line and numbered "Page N of M", in a fixed-pitch font.
#pragma once

#include <QFont>
#include <QPageSize>
#include <QString>
#include <vector>

#include "files/file_save.h"
#include "sheet/calculation_sheet.h"

class QPagedPaintDevice;

namespace ferrolin {

// The sheet's font: "Courier New", 9 points, fixed pitch, so that a line of the sheet's
// width fits an A4 or Letter page.
QFont SheetFont();

// Prints the sheet's pages on `device` as one job, its headings bold; throws
// Error("Printer selected is not valid") when the device cannot be painted on.
void PrintSheetPages(QPagedPaintDevice& device, const CalculationSheet& sheet);

// An ASCII file name for the sheet's PDF from its line and its pipe, by the report's rule:
// line 10"-P-1001 and 2" Sch 40 of carbon steel give
// "10in-P-1001-2in-Sch-40-carbon-steel.pdf"; without a line "sheet-2in-...".
QString SuggestedSheetPdfName(const CalculationSheet& sheet);

// Writes the sheet as a PDF file as WritePdfReport writes the report: made whole in memory,
// then saved by the one save; a failure throws Error("Unable to write to <path>").
void WritePdfSheet(const QString& path, const CalculationSheet& sheet, const QPageSize& pageSize,
                   const std::vector<KeptFile>& kept = {});

}  // namespace ferrolin

// How the window prints a report: behind an interface, so that the window can be tested
// without a printing system.
#pragma once

#include <vector>

#include "files/file_save.h"
#include "report/report.h"
#include "sheet/calculation_sheet.h"

class QWidget;

namespace ferrolin {

class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    // Asks for a printer and prints `report` as one job. A cancelled dialog prints nothing;
    // a printer that cannot be used throws Error.
    virtual void PrintReport(QWidget* parent, const Report& report) = 0;

    // Whether the printing system has a printer to print on.
    virtual bool HasPrinter() = 0;

    // Asks where to save `report` as a PDF file and writes it there. A cancelled dialog
    // writes nothing; a file that cannot be written, or one of the `kept` files, throws
    // Error and leaves nothing behind.
    virtual void SaveReport(QWidget* parent, const Report& report,
                            const std::vector<KeptFile>& kept) = 0;

    // The same for a calculation sheet, over as many pages as it takes.
    virtual void PrintSheet(QWidget* parent, const CalculationSheet& sheet) = 0;
    virtual void SaveSheet(QWidget* parent, const CalculationSheet& sheet,
                           const std::vector<KeptFile>& kept) = 0;
};

}  // namespace ferrolin

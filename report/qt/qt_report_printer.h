// Printing the report with Qt: the print dialog, then one job in a fixed-pitch font.
#pragma once

#include <QPrinter>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report_printer.h"

namespace ferrolin {

class QtReportPrinter final : public ReportPrinter {
public:
    // Shows the dialog for `printer`; true when accepted. Tests put their own in.
    using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

    QtReportPrinter();
    explicit QtReportPrinter(PrintDialog dialog);

    void PrintReport(QWidget* parent, const SectionProperties& properties,
                     std::string_view materialName, std::string_view title,
                     char decimalSeparator) override;

    // Prints `lines` on `printer` as one job, the first line bold; throws Error when the
    // printer cannot be used, after ending what was begun.
    static void PrintLines(QPrinter& printer, const std::vector<std::string>& lines);

    // The report font: "Courier New", 12 points, fixed pitch.
    static QFont ReportFont();

    // The dialog with the report's options: copies, but no page range, no selection and
    // no printing to a file.
    static bool RunPrintDialog(QPrinter& printer, QWidget* parent);

private:
    PrintDialog dialog_;
    // Made at the first report, since finding the default printer takes a while, then
    // kept with the chosen printer and its settings between reports.
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace ferrolin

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
    // Asks where to save a PDF file, starting at `path` (a folder and a suggested name);
    // the empty text when cancelled.
    using SaveDialog = std::function<QString(QWidget* parent, const QString& path)>;

    explicit QtReportPrinter(PrintDialog dialog = RunPrintDialog,
                             SaveDialog saveDialog = RunSaveDialog);

    void PrintReport(QWidget* parent, const Report& report) override;
    bool HasPrinter() override;
    void SaveReport(QWidget* parent, const Report& report,
                    const std::vector<KeptFile>& kept) override;
    void PrintSheet(QWidget* parent, const CalculationSheet& sheet) override;
    void SaveSheet(QWidget* parent, const CalculationSheet& sheet,
                   const std::vector<KeptFile>& kept) override;

    // The dialog with the report's options: copies, but no page range, no selection and
    // no printing to a file.
    static bool RunPrintDialog(QPrinter& printer, QWidget* parent);

    // The platform's file dialog for saving a PDF file.
    static QString RunSaveDialog(QWidget* parent, const QString& path);

    // Where Save as PDF starts: the folder of the last PDF saved in this run, else the
    // user's Documents folder where it exists, else the home folder.
    QString PdfFolder() const;

private:
    // The printer, made at the first job; Error when there is no printer to print on.
    QPrinter& Printer();
    // Asks for a printer, then prints one portrait job named `documentName` by `print`.
    void PrintJob(QWidget* parent, const QString& documentName,
                  const std::function<void(QPrinter&)>& print);
    // Asks where to save a PDF, starting at `name` in the folder of the last one; writes it
    // there by `write`, and keeps its folder.
    void SavePdfAs(QWidget* parent, const QString& name,
                   const std::function<void(const QString&)>& write);

    PrintDialog dialog_;
    SaveDialog saveDialog_;
    // Made at the first report, since finding the default printer takes a while, then
    // kept with the chosen printer and its settings between reports.
    std::unique_ptr<QPrinter> printer_;
    QString lastPdfFolder_;
};

}  // namespace ferrolin

/*
 * Takes a report or a calculation sheet from the user's choice in a dialog to paper or to a PDF
 * file. Printing goes through PrintJob and saving through SavePdfAs; each asks by the dialog
 * function given to the constructor, does nothing more when it is cancelled, and otherwise calls
 * the function that makes the pages. The printer and the folder of the last PDF are kept between
 * jobs, so a later dialog starts from the earlier choice.
 */
#include "qt_report_printer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "errors/error.h"
#include "pdf_report.h"
#include "qt/text_codec.h"
#include "report_page.h"
#include "sheet_page.h"

namespace ferrolin {
namespace {

// The hourglass from the dialog's acceptance to the end of the job, on every path.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Override cursors are a stack: a copy would pop twice for one push and take off a cursor set
    // elsewhere.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The report is one page, and the dialog offers no page range. With CUPS the dialog shows
// its range choices whatever its options say (the server could pick the pages), so they
// are turned off each time the dialog has set up its controls for showing.
class NoPageRange final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            for (const char* name :
                 {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"}) {
                // The search goes by object name through the whole dialog; a name its layout lacks
                // gives null and is passed over.
                if (auto* control = watched->findChild<QWidget*>(name)) {
                    control->setEnabled(false);
                }
            }
        }
        // False lets the show event go on to the dialog.
        return false;
    }
};

}  // namespace

QtReportPrinter::QtReportPrinter(PrintDialog dialog, SaveDialog saveDialog)
    : dialog_(std::move(dialog)), saveDialog_(std::move(saveDialog)) {}

QString QtReportPrinter::RunSaveDialog(QWidget* parent, const QString& path) {
    QFileDialog dialog(parent, "Save as PDF", path, "PDF files (*.pdf)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets one: "pipe" is saved as "pipe.pdf".
    dialog.setDefaultSuffix("pdf");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

bool QtReportPrinter::HasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

void QtReportPrinter::SavePdfAs(QWidget* parent, const QString& name,
                                const std::function<void(const QString&)>& write) {
    const QString path = saveDialog_(parent, QDir(PdfFolder()).filePath(name));
    if (path.isEmpty()) {
        return;
    }
    const WaitCursor cursor;
    write(path);
    // Reached only when the write has not thrown, so a failed save leaves the next starting folder
    // as it was.
    lastPdfFolder_ = QFileInfo(path).absolutePath();
}

void QtReportPrinter::SaveReport(QWidget* parent, const Report& report,
                                 const std::vector<KeptFile>& kept) {
    // The lambda may hold references, as SavePdfAs calls it before returning.
    SavePdfAs(parent, SuggestedPdfName(report), [&](const QString& path) {
        WritePdfReport(path, report, PdfPageSize(QLocale::system()), kept);
    });
}

void QtReportPrinter::SaveSheet(QWidget* parent, const CalculationSheet& sheet,
                                const std::vector<KeptFile>& kept) {
    SavePdfAs(parent, SuggestedSheetPdfName(sheet), [&](const QString& path) {
        WritePdfSheet(path, sheet, PdfPageSize(QLocale::system()), kept);
    });
}

QString QtReportPrinter::PdfFolder() const {
    if (!lastPdfFolder_.isEmpty()) {
        return lastPdfFolder_;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty path must be ruled out first, since QDir takes it as the working folder, which
    // exists.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

bool QtReportPrinter::RunPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dialog.setMinMax(1, 1);  // should a range be offered all the same, it is page 1
    NoPageRange noPageRange;
    // The dialog does not own the filter, which must live until exec returns.
    dialog.installEventFilter(&noPageRange);
    return dialog.exec() == QDialog::Accepted;
}

QPrinter& QtReportPrinter::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    QPrinter& printer = *printer_;
    // Tested at every job, not only when the printer is made; an output format other than the
    // native one passes without a name.
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.printerName().isEmpty()) {
        throw Error("There is no printer installed");
    }
    return printer;
}

void QtReportPrinter::PrintJob(QWidget* parent, const QString& documentName,
                               const std::function<void(QPrinter&)>& print) {
    // Comes before the dialog, so that with no printer the error is thrown and no dialog opens.
    QPrinter& printer = Printer();
    if (!dialog_(printer, parent)) {
        return;
    }
    const WaitCursor cursor;
    // Set after the dialog, so that portrait holds whatever orientation was chosen there.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(documentName);
    print(printer);
}

void QtReportPrinter::PrintSheet(QWidget* parent, const CalculationSheet& sheet) {
    PrintJob(parent, QString::fromUtf8(sheet.documentName),
             [&](QPrinter& printer) { PrintSheetPages(printer, sheet); });
}

void QtReportPrinter::PrintReport(QWidget* parent, const Report& report) {
    PrintJob(parent, DecodeBytes(report.documentName),
             [&](QPrinter& printer) { PrintReportPage(printer, report.lines); });
}

}  // namespace ferrolin

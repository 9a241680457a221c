// The report on a real page: printed into Qt's PDF output and read back with the PDF tools.
#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "printing/qt_report_printer.h"
#include "printing/report_page.h"
#include "program_title.h"
#include "report/report.h"
#include "support/bytes.h"
#include "support/run_tool.h"
#include "support/worked_example.h"

using namespace ferrolin;

namespace {

const char* const kTitle = kWindowTitle;

// Prints through the window's own path, the dialog accepted and pointed at a PDF file.
QString PrintToPdf(const QTemporaryDir& dir, const SectionProperties& properties) {
    const QString path = dir.filePath("report.pdf");
    QtReportPrinter reportPrinter([path](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);  // the report sets portrait
        return true;
    });
    reportPrinter.PrintReport(nullptr, MakeReport(properties, "Carbon steel", kTitle, '.'));
    return path;
}

}  // namespace

class TestReportPdf : public QObject {
    Q_OBJECT

private slots:
    void onePageOf22Lines() {
        QTemporaryDir dir;
        const QString pdf = PrintToPdf(dir, WorkedExample());
        QVERIFY(QApplication::overrideCursor() == nullptr);  // restored after the job

        const QString info = RunTool("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        QVERIFY2(info.contains("595 x 842 pts (A4)"), qPrintable(info));  // portrait, not 842 x 595
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+" +
                                                  QRegularExpression::escape(kTitle + 1) + "\\n")),
                 qPrintable(info));

        // Every line of the report, in order (the text tool gives back runs of blanks only
        // roughly), with its columns where they belong.
        const QStringList printed = RunTool("pdftotext", {"-layout", pdf, "-"}).split('\n');
        std::vector<std::string> expected =
            MakeReport(WorkedExample(), "Carbon steel", kTitle, '.').lines;
        int at = 0;
        for (const std::string& line : expected) {
            if (line.empty()) {
                continue;
            }
            const QString want = QString::fromStdString(line).simplified();
            while (at < printed.size() && printed[at].simplified() != want) {
                ++at;
            }
            QVERIFY2(at < printed.size(), line.c_str());
        }

        // On the page itself every "=" stands at one x, and so does every unit: the
        // characters sit on a strict grid.
        const QString boxes = RunTool("pdftotext", {"-bbox", pdf, "-"});
        const QRegularExpression word("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
        QSet<QString> equalsAt;
        QSet<QString> unitsAt;
        int units = 0;
        for (auto match = word.globalMatch(boxes); match.hasNext();) {
            const auto found = match.next();
            if (found.captured(2) == "=") {
                equalsAt.insert(found.captured(1));
            } else if (QStringList{"mm", "kg/m", "mm2", "mm3", "mm4"}.contains(found.captured(2))) {
                unitsAt.insert(found.captured(1));
                ++units;
            }
        }
        QCOMPARE(equalsAt.size(), 1);
        QCOMPARE(units, 12);  // one on each PrintLine
        QCOMPARE(unitsAt.size(), 1);
    }

    void onlyTheFirstLineIsBold() {
        QTemporaryDir dir;
        const QString fonts = RunTool("pdffonts", {PrintToPdf(dir, WorkedExample())});
        const QStringList rows = fonts.split('\n', Qt::SkipEmptyParts).mid(2);  // past the heading
        QCOMPARE(rows.size(), 2);
        QVERIFY2(rows.filter("Bold").size() == 1, qPrintable(fonts));
        for (const QString& row : rows) {
            QVERIFY2(row.contains("Mono") || row.contains("Courier"), qPrintable(row));
        }
        QVERIFY(QFontInfo(ReportFont()).fixedPitch());
    }

    void cancelledDialogPrintsNothing() {
        QTemporaryDir dir;
        bool asked = false;
        const QString path = dir.filePath("report.pdf");
        // The dialog points the printer at a file, as an accepted one would, then cancels.
        QtReportPrinter printer([&asked, &path](QPrinter& chosen, QWidget*) {
            asked = true;
            chosen.setOutputFormat(QPrinter::PdfFormat);
            chosen.setOutputFileName(path);
            return false;
        });
        QApplication::setOverrideCursor(Qt::CrossCursor);
        printer.PrintReport(nullptr, MakeReport(WorkedExample(), "Carbon steel", kTitle, '.'));
        QVERIFY(asked);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
        QApplication::restoreOverrideCursor();
        QVERIFY(!QFile::exists(path));
    }

    // The report is one page: the dialog offers copies, but no page range.
    void dialogOffersNoPageRange() {
        QPrinter printer;
        QStringList enabled;
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || !dialog->isVisible()) {
                return;
            }
            seen = true;
            for (const char* name :
                 {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"}) {
                const auto* control = dialog->findChild<QWidget*>(name);
                if (control != nullptr && control->isEnabled()) {
                    enabled << name;
                }
            }
            QVERIFY(dialog->findChild<QWidget*>("printRange") != nullptr);  // still named so
            static_cast<QDialog*>(dialog)->reject();
        });
        poll.start(50);
        QVERIFY(!QtReportPrinter::RunPrintDialog(printer, nullptr));
        QVERIFY(seen);
        QCOMPARE(enabled, QStringList());
    }

    void unusablePrinterIsAnErrorAndRestoresTheCursor() {
        QtReportPrinter reportPrinter([](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName("/nonexistent-folder/report.pdf");
            return true;
        });
        try {
            reportPrinter.PrintReport(nullptr,
                                      MakeReport(WorkedExample(), "Carbon steel", kTitle, '.'));
            QFAIL("printing into a missing folder succeeded");
        } catch (const Error& error) {
            QCOMPARE(error.Message(), std::string("Printer selected is not valid"));
        }
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(TestReportPdf)
#include "test_report_pdf.moc"

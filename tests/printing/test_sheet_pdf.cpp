// The calculation sheet on real pages: saved as a PDF and read back with the PDF tools,
// every line of the text form on them, over as many pages as it takes, each numbered; and
// the name a PDF of it is offered.
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "printing/sheet_page.h"
#include "sheet/calculation_sheet.h"
#include "support/bytes.h"
#include "support/run_tool.h"
#include "support/worked_example.h"

using namespace ferrolin;

namespace {

// The worked example's sheet with every check set, long enough for two pages.
CalculationSheet WorkedSheet(const SectionProperties& p, std::string line = "10\"-P-1001") {
    static DesignCase design;
    design.pressure = 5;
    design.stress = 137.9f;
    static LoadCase load;
    load.contents = 0.000001f;
    load.bendingStress = 100;
    load.spacing = 3;
    static FlowCase flow;
    flow.flowRate = 0.0138889f;
    flow.density = 0.000001f;
    flow.viscosity = 0.001f;
    flow.roughness = 0.045f;
    flow.maxVelocity = 2;
    SheetCases cases;
    cases.set.Set<CheckKind::Pressure>(&design);
    cases.set.Set<CheckKind::Span>(&load);
    cases.set.Set<CheckKind::Flow>(&flow);
    cases.results = CheckCalculation(cases.set, p);
    TitleBlock title;
    title.Text(SheetField::Project) = "Zoë's refinery";
    title.Text(SheetField::Line) = std::move(line);
    const SheetSubject subject{p, "Carbon steel", "FERROLIN.TXT", "0123456789abcdef",
                               "FERROLIN.INI"};
    return MakeCalculationSheet(subject, cases, title, "2026-12-17", Units::Si, '.');
}

}  // namespace

class TestSheetPdf : public QObject {
    Q_OBJECT

private slots:
    void everyLineOnNumberedPages() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("sheet.pdf");
        const CalculationSheet sheet = WorkedSheet(WorkedExample());
        WritePdfSheet(pdf, sheet, QPageSize(QPageSize::A4));

        const QString info = RunTool("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
        QVERIFY2(info.contains("595 x 842 pts (A4)"), qPrintable(info));
        QVERIFY2(info.contains("Title:           Calculation sheet, 2 STD, Carbon steel"),
                 qPrintable(info));

        const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
        const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains("Page 1 of 2"));
        QVERIFY(pages[1].contains("Page 2 of 2"));
        // The second page begins with the title block's first line.
        QCOMPARE(pages[1].split('\n', Qt::SkipEmptyParts).first().simplified(),
                 QString::fromUtf8(sheet.heading).simplified());
        // Every line of the text form, in order.
        const QStringList printed = text.split('\n');
        int at = 0;
        for (const std::string& line : sheet.lines) {
            const QString want = QString::fromUtf8(line).simplified();
            if (want.isEmpty()) {
                continue;
            }
            while (at < printed.size() && printed[at].simplified() != want) {
                ++at;
            }
            QVERIFY2(at < printed.size(), line.c_str());
        }
    }

    // A PDF's name in plain ASCII from the line and the pipe, "sheet" without a line.
    void suggestedName_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        QTest::newRow("a line") << QByteArray("10\"-P-1001")
                                << QString("10in-P-1001-2-STD-carbon-steel.pdf");
        QTest::newRow("no line") << QByteArray() << QString("sheet-2-STD-carbon-steel.pdf");
        QTest::newRow("a path is no path")
            << QByteArray("../../etc/Zoë ½") << QString("etcZoe-1_2-2-STD-carbon-steel.pdf");
        QTest::newRow("dots alone") << QByteArray("..") << QString("sheet-2-STD-carbon-steel.pdf");
        // A long line is cut so that the name keeps its pipe and material.
        QTest::newRow("a long line")
            << QByteArray(300, 'L') << QString(100 - 23, 'L') + QString("-2-STD-carbon-steel.pdf");
    }

    void suggestedName() {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        QCOMPARE(SuggestedSheetPdfName(WorkedSheet(WorkedExample(), line.toStdString())), name);
    }
};

QTEST_MAIN(TestSheetPdf)
#include "test_sheet_pdf.moc"

// The sheet over pages: every line once and in order, each page within its length, the
// title block's first line atop each page after the first, "Page N of M" at each foot,
// and no heading left at the bottom of a page.
#include <QtTest/QtTest>
#include <string>

#include "sheet/sheet_pages.h"

using namespace ferrolin;

namespace {

// A sheet of `sections` headings, each followed by `body` indented lines.
CalculationSheet Sections(int sections, int body) {
    CalculationSheet sheet;
    sheet.lines = {"Calculation sheet. Project: P; Line: L; Revision: A", "Prepared by: X"};
    for (int s = 0; s < sections; ++s) {
        sheet.lines.emplace_back();
        sheet.lines.push_back("HEADING " + std::to_string(s));
        for (int b = 0; b < body; ++b) {
            sheet.lines.push_back("  line " + std::to_string(s) + "." + std::to_string(b));
        }
    }
    sheet.heading = sheet.lines.front();
    return sheet;
}

}  // namespace

class TestSheetPages : public QObject {
    Q_OBJECT

private slots:
    void pages_data() {
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("body");
        QTest::addColumn<int>("linesPerPage");
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << 3 << 5 << 60 << 1;
        QTest::newRow("exactly full") << 2 << 8 << 24 << 1;  // 2 + 2 × 10 lines, and the foot
        QTest::newRow("over three pages") << 10 << 9 << 45 << 3;
        QTest::newRow("pages shorter than a section") << 2 << 30 << 12 << 8;
    }

    void pages() {
        QFETCH(int, sections);
        QFETCH(int, body);
        QFETCH(int, linesPerPage);
        QFETCH(int, pages);
        const CalculationSheet sheet = Sections(sections, body);
        const auto made = SheetPages(sheet, std::size_t(linesPerPage));
        QCOMPARE(int(made.size()), pages);
        std::vector<std::string> back;  // the sheet's lines, from the pages
        for (std::size_t p = 0; p < made.size(); ++p) {
            const std::vector<std::string>& page = made[p];
            QVERIFY(int(page.size()) <= linesPerPage);
            QCOMPARE(page.back(), "Page " + std::to_string(p + 1) + " of " + std::to_string(pages));
            QVERIFY(page[page.size() - 2].empty());
            std::size_t first = 0;
            if (p > 0) {
                QCOMPARE(page[0], sheet.heading);
                QVERIFY(page[1].empty());
                first = 2;
                QVERIFY(!page[2].empty());  // no blank line after the heading's
            }
            const std::string& last = page[page.size() - 3];
            QVERIFY2(p + 1 == made.size() || !last.starts_with("HEADING"), last.c_str());
            back.insert(back.end(), page.begin() + std::ptrdiff_t(first), page.end() - 2);
        }
        // Only blank lines at a page's top are left out.
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
            expected.push_back(sheet.lines[i]);
        }
        std::erase(expected, std::string());
        std::erase(back, std::string());
        QCOMPARE(back, expected);
    }

    // A page too short for anything still carries a line of the sheet, so that the pages end.
    void tinyPages() {
        const CalculationSheet sheet = Sections(1, 3);
        const auto made = SheetPages(sheet, 1);
        QVERIFY(!made.empty());
        QVERIFY(made.size() <= sheet.lines.size());
        QCOMPARE(made.front().front(), sheet.lines.front());
    }
};

QTEST_APPLESS_MAIN(TestSheetPages)
#include "test_sheet_pages.moc"

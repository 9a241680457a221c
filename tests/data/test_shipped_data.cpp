// The data file the program ships with: every wall it lists is a usable number.
#include "data/load_pipe_table.h"
#include "properties/numbers/text_to_number.h"
#include "support/bytes.h"

using namespace ferrolin;

class TestShippedData : public QObject {
    Q_OBJECT

private slots:
    void everyThicknessIsUsable() {
        constexpr int kColumns = 21;
        PipeTable table;
        std::int16_t counter = 0;
        table.SetColCount(kColumns);
        LoadPipeTable(FERROLIN_SOURCE_DIR "/dist/FERROLIN.TXT", kColumns, table, counter);
        QCOMPARE(table.RowCount(), 37);  // headings and 36 sizes
        QCOMPARE(table.FixedRows(), 1);
        for (int c = 0; c < kColumns; ++c) {
            QVERIFY2(!table.Cell(c, 0).empty(), qPrintable(QString("heading %1").arg(c)));
        }
        int walls = 0;
        for (int r = 1; r < table.RowCount(); ++r) {
            const std::string size(table.Cell(0, r));
            const long double outside = TextToNumber(table.Cell(2, r), '.');
            QVERIFY2(outside > 0, size.c_str());
            QVERIFY2(!table.Cell(1, r).empty(), size.c_str());
            for (int c = 3; c < kColumns; ++c) {
                const std::string_view cell = table.Cell(c, r);
                if (cell == "-") {
                    continue;
                }
                const long double wall = TextToNumber(cell, '.');
                QVERIFY2(wall > 0 && wall < outside / 2,
                         qPrintable(QString("%1 column %2").arg(size.c_str()).arg(c)));
                ++walls;
            }
        }
        QCOMPARE(walls, 382);  // every wall of the source table
        // The row of the worked example: 2", Sch 40 3.91 on an OD of 60.30.
        QCOMPARE(table.Cell(0, 9), std::string_view("2\""));
        QCOMPARE(table.Cell(9, 9), std::string_view("3.91"));
        QCOMPARE(table.Cell(9, 0), std::string_view("Sch 40"));
        QCOMPARE(table.Cell(2, 9), std::string_view("60.30"));
    }
};

QTEST_APPLESS_MAIN(TestShippedData)
#include "test_shipped_data.moc"

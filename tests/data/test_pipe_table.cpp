#include "data/pipe_table.h"

#include <QRandomGenerator>
#include <vector>

#include "support/bytes.h"
#include "table_rows.h"

using ferrolin::PipeTable;

class TestPipeTable : public QObject {
    Q_OBJECT

private slots:
    // The same rule for columns with fixed columns and rows with fixed rows.
    void countRule_data() {
        QTest::addColumn<QList<int>>("counts");  // set one after the other
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("fixed");
        QTest::newRow("as created") << QList<int>{} << 5 << 1;
        QTest::newRow("more columns") << QList<int>{21} << 21 << 1;
        QTest::newRow("one") << QList<int>{1} << 1 << 0;
        QTest::newRow("zero is one") << QList<int>{0} << 1 << 0;
        QTest::newRow("negative is one") << QList<int>{-7} << 1 << 0;
        QTest::newRow("fixed stays lowered") << QList<int>{1, 21} << 21 << 0;
        QTest::newRow("two keeps the fixed one") << QList<int>{2} << 2 << 1;
        QTest::newRow("same value does nothing") << QList<int>{5, 5} << 5 << 1;
        QTest::newRow("largest") << QList<int>{32767} << 32767 << 1;
    }

    void countRule() {
        QFETCH(QList<int>, counts);
        QFETCH(int, count);
        QFETCH(int, fixed);
        PipeTable columns;
        PipeTable rows;
        for (const int value : counts) {
            columns.SetColCount(value);
            rows.SetRowCount(value);
        }
        QCOMPARE(columns.ColCount(), count);
        QCOMPARE(columns.FixedCols(), fixed);
        QCOMPARE(rows.RowCount(), count);
        QCOMPARE(rows.FixedRows(), fixed);
        QCOMPARE(columns.RowCount(), 5);  // each count has its own fixed count
        QCOMPARE(rows.FixedCols(), 1);
    }

    void cellsNeverWrittenAreEmpty() {
        PipeTable table;
        table.SetCell(2, 3, "x");
        QCOMPARE(table.Cell(0, 0), std::string_view());
        QCOMPARE(table.Cell(1, 3), std::string_view());
        QCOMPARE(table.Cell(3, 3), std::string_view());
        QCOMPARE(table.Cell(2, 4), std::string_view());
        QCOMPARE(table.Cell(-1, 3), std::string_view());
        QCOMPARE(table.Cell(2, -1), std::string_view());
        QCOMPARE(table.Cell(INT32_MAX, INT32_MAX), std::string_view());
        // A whole row at once, past its last cell and past the last row.
        std::vector<std::string_view> cells(5, "stale");
        table.CellsOfRow(3, cells);
        QCOMPARE(cells, (std::vector<std::string_view>{{}, {}, "x", {}, {}}));
        for (const std::int32_t row : {-1, 4, INT32_MAX}) {
            cells.assign(5, "stale");
            table.CellsOfRow(row, cells);
            QCOMPARE(cells, std::vector<std::string_view>(5));
        }
    }

    void writesBeyondTheCountsAreHeld() {
        PipeTable table;
        table.SetCell(30, 40, "far");
        QCOMPARE(table.Cell(30, 40), std::string_view("far"));
        table.SetRowCount(41);
        table.SetColCount(31);
        QCOMPARE(table.Cell(30, 40), std::string_view("far"));
    }

    // Rows written out of order, cells replaced with longer, shorter and empty texts: every
    // other cell keeps its text.
    void rewritesKeepTheOtherCells() {
        PipeTable table;
        table.SetCell(0, 0, "a0");
        table.SetCell(2, 0, "c0");
        table.SetCell(0, 1, "a1");
        table.SetCell(1, 1, "b1");
        table.SetCell(1, 0, "b0 longer");  // a row other than the last one grows
        table.SetCell(0, 1, "");           // a stored cell emptied
        table.SetCell(2, 0, "C");          // a stored cell shortened
        table.SetCell(5, 0, "f0");         // the earlier row grows again
        table.SetCell(3, 1, "d1");
        table.SetCell(7, 9, "");  // an empty write stores nothing
        QCOMPARE(Rows(table, 2, 6), (QByteArrayList{"a0|b0 longer|C|||f0", "|b1||d1||"}));
        QCOMPARE(Rows(table, 10, 8).last(), QByteArray("|||||||"));
    }

    // A loaded line changed afterwards keeps its other fields, and so does the line stored
    // after it.
    void writesIntoLoadedLines() {
        PipeTable table;
        table.SetRowFields(0, "a/b//d/rest", 21);
        table.SetRowFields(1, "x/y/", 1);
        table.SetRowFields(3, "//", 21);  // only empty fields: nothing stored
        QCOMPARE(Rows(table, 4, 5), (QByteArrayList{"a|b||d|", "x||||", "||||", "||||"}));
        table.SetCell(1, 0, "B/2");  // a text may hold "/" once written by itself
        table.SetCell(5, 0, "f");
        table.SetCell(1, 1, "y");
        QCOMPARE(Rows(table, 2, 6), (QByteArrayList{"a|B/2||d||f", "x|y||||"}));
    }

    // A line stored at once reads as its fields written one by one, whatever its length,
    // its empty fields and its count of fields against the columns: lines are looked at
    // in stretches of 16 and 64 bytes, and these lines put field ends at every place in
    // and around them.
    void loadedLinesReadAsTheirFields() {
        QRandomGenerator random(20261216);
        for (const std::int32_t columns : {1, 3, 9, 21, 64, 200}) {
            PipeTable loaded;
            PipeTable written;
            std::int32_t row = 0;
            for (int length = 0; length <= 170; ++length) {
                for (int pattern = 0; pattern < 12; ++pattern) {
                    std::string line(static_cast<std::size_t>(length), 'x');
                    for (int i = 0; i < length; ++i) {
                        // Ends every few bytes, in runs, or at random; the last pattern
                        // puts one end only, at each place in turn.
                        const bool end = pattern < 9    ? i % (pattern + 1) == pattern
                                         : pattern < 11 ? random.bounded(4) == 0
                                                        : i == length - 1;
                        if (end) {
                            line[static_cast<std::size_t>(i)] = '/';
                        }
                    }
                    loaded.SetRowFields(row, line, columns);
                    std::string_view rest(line);
                    for (std::int32_t column = 0; column < columns; ++column) {
                        const std::size_t slash = rest.find('/');
                        if (slash == std::string_view::npos) {
                            break;
                        }
                        written.SetCell(column, row, rest.substr(0, slash));
                        rest.remove_prefix(slash + 1);
                    }
                    // One cell at a time, and the whole row in one scan.
                    std::vector<std::string_view> cells(static_cast<std::size_t>(columns) + 1);
                    loaded.CellsOfRow(row, cells);
                    for (std::int32_t column = 0; column <= columns; ++column) {
                        const std::string_view expected = written.Cell(column, row);
                        if (loaded.Cell(column, row) != expected ||
                            cells[static_cast<std::size_t>(column)] != expected) {
                            QFAIL(qPrintable(QString("columns %1, line '%2', cell %3")
                                                 .arg(columns)
                                                 .arg(QString::fromStdString(line))
                                                 .arg(column)));
                        }
                    }
                    ++row;
                }
            }
        }
    }

    void bytesAreKept() {
        PipeTable table;
        const std::string bytes("\0\xff<b>%s\x1a", 9);
        table.SetCell(1, 1, bytes);
        QCOMPARE(std::string(table.Cell(1, 1)), bytes);
    }
};

QTEST_APPLESS_MAIN(TestPipeTable)
#include "test_pipe_table.moc"

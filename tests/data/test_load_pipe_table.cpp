/*
 * Writes byte strings to a temporary file, loads them into a PipeTable and compares the cells, the
 * row counts and the line counter with the rules for reading lines. The small cases go through
 * Load, which sets the column count first and then reads the file with the same count as its
 * limit. Other tests call the reader directly to see which lines are cut, to hand it paths that
 * are no regular files, or to weigh the memory a table holds after a load. Each test builds its
 * own table, so no state passes from one to the next.
 */
#include "data/load_pipe_table.h"
#include "errors/read_reason.h"

#include <malloc.h>

#include <QRandomGenerator>

#include "support/bytes.h"
#include "table_rows.h"

using namespace ferrolin;

namespace {

// What one load leaves behind. The counter has 16 bits, so 32767 is the largest count it can hold,
// and rowsStopAt32767Lines expects reading to stop there.
struct Loaded {
    PipeTable table;
    std::int16_t rowCounter = 0;
};

// The folder and its file are removed on return, so callers look at the table when the file no
// longer exists.
void Load(const QByteArray& bytes, int columns, Loaded& loaded) {
    QTemporaryDir dir;
    loaded.table.SetColCount(columns);
    LoadPipeTable(WriteFile(dir, bytes).toStdString(), columns, loaded.table, loaded.rowCounter);
}

QByteArray Repeated(const QByteArray& line, int count) {
    QByteArray bytes;
    bytes.reserve(line.size() * count);
    for (int i = 0; i < count; ++i) {
        bytes += line;
    }
    return bytes;
}

}  // namespace

class TestLoadPipeTable : public QObject {
    Q_OBJECT

private slots:
    void lineRules_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QByteArrayList>("rows");  // every row read, cells joined by "|"
        QTest::addColumn<int>("fixedRows");

        // The 160th character of line200 is its first slash, so the first field is closed and the
        // b's are lost. The first 160 characters of cut161 are 150 a's, a slash and nine b's; the
        // c and the slash after them come too late, so the second field is never closed and stays
        // empty.
        const QByteArray line200 = QByteArray(159, 'a') + "/" + QByteArray(40, 'b') + "/";
        const QByteArray cut161 = QByteArray(150, 'a') + "/" + QByteArray(9, 'b') + "c/";

        // A table has at least one row, so a file without lines still shows one row of three empty
        // cells.
        QTest::newRow("empty file") << QByteArray() << 3 << QByteArrayList{"||"} << 0;
        // A single row cannot be fixed: the fixed count drops to 0 when the row count is 1, and it
        // takes a second line to make the headings a fixed row.
        QTest::newRow("one line is the headings, not fixed")
            << QByteArray("Size/NB/OD/\n") << 3 << QByteArrayList{"Size|NB|OD"} << 0;
        QTest::newRow("two lines fix row 0")
            << QByteArray("H/\n2/\n") << 1 << QByteArrayList{"H", "2"} << 1;
        QTest::newRow("fewer fields leave empty cells")
            << QByteArray("a/b/c/\nx/\n") << 5 << QByteArrayList{"a|b|c||", "x||||"} << 1;
        QTest::newRow("a field without its slash is not stored")
            << QByteArray("a/b/c\nx/\n") << 5 << QByteArrayList{"a|b|||", "x||||"} << 1;
        QTest::newRow("fields past the column count are ignored")
            << QByteArray("1/2/3/4/5/\n") << 3 << QByteArrayList{"1|2|3"} << 0;
        QTest::newRow("two slashes give an empty field")
            << QByteArray("a//c/\n") << 3 << QByteArrayList{"a||c"} << 0;
        QTest::newRow("blanks are kept")
            << QByteArray(" 3.91 /\n") << 1 << QByteArrayList{" 3.91 "} << 0;
        QTest::newRow("slash as 160th character ends a field")
            << line200 << 2 << QByteArrayList{QByteArray(159, 'a') + "|"} << 0;
        QTest::newRow("slash as 161st character does not")
            << cut161 << 3 << QByteArrayList{QByteArray(150, 'a') + "||"} << 0;
        QTest::newRow("CR LF and LF give the same rows")
            << QByteArray("a/\r\nb/\nc/\r\n") << 1 << QByteArrayList{"a", "b", "c"} << 1;
        QTest::newRow("a lone CR is dropped")
            << QByteArray("a\rb/\n") << 1 << QByteArrayList{"ab"} << 0;
        // The slash is byte 162 of the file, but with both CRs dropped it is character 160 and
        // still ends the field.
        QTest::newRow("lone CRs do not count in the 160")
            << QByteArray(159, 'a') + "\r\r/\n"
            << 1 << QByteArrayList{QByteArray(159, 'a')} << 0;
        QTest::newRow("last line without a line end is read")
            << QByteArray("a/\nb/") << 1 << QByteArrayList{"a", "b"} << 1;
        QTest::newRow("an empty line is a row")
            << QByteArray("a/\n\nb/\n") << 1 << QByteArrayList{"a", "", "b"} << 1;
        // The literal is split because c is a hex digit: written in one piece, the escape would
        // run on and take the c in.
        QTest::newRow("Ctrl-Z at a line's start ends the file")
            << QByteArray(
                   "a/\nb/\n\x1a"
                   "c/\nd/\n")
            << 1 << QByteArrayList{"a", "b"} << 1;
        // The b has no slash before the Ctrl-Z and is not stored, the c after it is skipped, and
        // reading goes on with the next line.
        QTest::newRow("Ctrl-Z inside a line ends that line only")
            << QByteArray("a/b\x1a/c/\nd/\n") << 3 << QByteArrayList{"a||", "d||"} << 1;
        QTest::newRow("only Ctrl-Z") << QByteArray("\x1a") << 2 << QByteArrayList{"|"} << 0;
        QTest::newRow("byte-order mark joins the first cell")
            << QByteArray("\xEF\xBB\xBFSize/\n") << 1 << QByteArrayList{"\xEF\xBB\xBFSize"} << 0;
        // The lengths are given because a QByteArray made from a plain literal would end at the
        // NUL.
        QTest::newRow("NUL bytes are cell bytes")
            << QByteArray("a\0b/\n", 5) << 1 << QByteArrayList{QByteArray("a\0b", 3)} << 0;
        // A column count of 0 is raised to 1 by the table, so each row has one cell, and it stays
        // empty.
        QTest::newRow("no columns asked for")
            << QByteArray("a/\nb/\n") << 0 << QByteArrayList{"", ""} << 1;
    }

    void lineRules() {
        QFETCH(QByteArray, file);
        QFETCH(int, columns);
        QFETCH(QByteArrayList, rows);
        QFETCH(int, fixedRows);
        Loaded loaded;
        Load(file, columns, loaded);
        const int expectedRows = static_cast<int>(std::max<qsizetype>(rows.size(), 1));
        QCOMPARE(loaded.table.RowCount(), expectedRows);
        QCOMPARE(loaded.table.FixedRows(), fixedRows);
        // The counter tells the lines read, not the rows of the table: it is 0 for an empty file
        // or a lone Ctrl-Z, where the table still has its one row.
        QCOMPARE(int{loaded.rowCounter},
                 static_cast<int>(file.isEmpty() || file == "\x1a" ? 0 : rows.size()));
        QCOMPARE(Rows(loaded.table, static_cast<int>(rows.size()), std::max(columns, 1)),
                 rows.isEmpty() ? QByteArrayList{} : rows);
        // Nothing is stored to the right of the columns read.
        for (int r = 0; r < rows.size(); ++r) {
            QCOMPARE(loaded.table.Cell(std::max(columns, 1), r), std::string_view());
        }
    }

    // Which lines lose text past 160 characters: a CR or a Ctrl-Z past them is no text, and
    // a line that must be put together (a lone CR in it) is judged the same.
    void linesCut_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<bool>>("cut");
        const QByteArray full(160, 'a');
        QTest::newRow("160") << full + "\nb\n" << QList<bool>{false, false};
        QTest::newRow("161") << full + "a\nb\n" << QList<bool>{true, false};
        QTest::newRow("160 and CR LF") << full + "\r\nb" << QList<bool>{false, false};
        QTest::newRow("160 and CRs") << full + "\r\r\r\n" << QList<bool>{false};
        // The Ctrl-Z follows 160 characters of text, and the three a's behind it do not count as
        // text lost. The next line is still read.
        QTest::newRow("160 and Ctrl-Z") << full +
                                               "\x1a"
                                               "aaa\nb\n"
                                        << QList<bool>{false, false};
        // With the CR dropped the text is 162 a's, so the line is cut although it had to be joined
        // from two pieces.
        QTest::newRow("a lone CR, 161") << "a\ra" + full + "\n" << QList<bool>{true};
        QTest::newRow("no line end") << full + "a" << QList<bool>{true};
    }
    void linesCut() {
        QFETCH(QByteArray, file);
        QFETCH(QList<bool>, cut);
        QTemporaryDir dir;
        QList<bool> got;
        // The callback runs once for each line; only its flag is kept, so the list also checks how
        // many lines were reported.
        ReadDataLines(WriteFile(dir, file).toStdString(),
                      [&](std::string_view, bool lineCut) { got << lineCut; });
        QCOMPARE(got, cut);
    }

    // A device or a FIFO is never read: it might never end, or never begin.
    void notARegularFileIsRefused() {
        // Reading /dev/null would end at once, as with an empty file, so the same error for both
        // devices shows that the kind of file decides and not its content.
        for (const char* device : {"/dev/zero", "/dev/null"}) {
            PipeTable table;
            std::int16_t counter = 0;
            const TableLoad load = LoadPipeTable(device, 21, table, counter);
            QCOMPARE(load.readError, kNotRegularFile);
            QCOMPARE(int{counter}, 0);
            QCOMPARE(HeadingColumnCount(device), 0);
        }
    }

    // A new table has five rows and one fixed row. The failed load must still bring these down to
    // 1 and 0, while the fixed column stays.
    void missingFileGivesOneEmptyRow() {
        PipeTable table;
        std::int16_t counter = 0;
        LoadPipeTable("/nonexistent/FERROLIN.TXT", 21, table, counter);
        QCOMPARE(table.RowCount(), 1);
        QCOMPARE(table.FixedRows(), 0);
        QCOMPARE(table.FixedCols(), 1);
        QCOMPARE(int{counter}, 0);
    }

    void aFolderReadsAsEmpty() {
        QTemporaryDir dir;
        PipeTable table;
        std::int16_t counter = 0;
        LoadPipeTable(dir.path().toStdString(), 21, table, counter);
        QCOMPARE(table.RowCount(), 1);
    }

    // Of the 40000 lines the last 7233 are left out. Rows count from 0, so the last one stored is
    // 32766.
    void rowsStopAt32767Lines() {
        Loaded loaded;
        Load(Repeated("r/\n", 40000), 2, loaded);
        QCOMPARE(loaded.table.RowCount(), 32767);
        QCOMPARE(int{loaded.rowCounter}, 32767);
        QCOMPARE(loaded.table.Cell(0, 32766), std::string_view("r"));
        QCOMPARE(loaded.table.Cell(0, 32767), std::string_view());
    }

    void hugeColumnCountIsHarmless() {
        Loaded loaded;
        Load("a/b/\n", 32767, loaded);
        QCOMPARE(loaded.table.Cell(1, 0), std::string_view("b"));
        QCOMPARE(loaded.table.Cell(32766, 0), std::string_view());
    }

    // Hostile files load without a crash, and the table's memory stays within a small
    // multiple of the file's size (under the sanitizers these also catch any stray read).
    void hostileFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QByteArray random(1 << 20, Qt::Uninitialized);
        // The fixed seed gives the same bytes in every run, so a failure can be repeated.
        QRandomGenerator generator(20261215);
        for (char& c : random) {
            c = static_cast<char>(generator.bounded(256));
        }
        QTest::newRow("random bytes") << random;
        QTest::newRow("NULs") << QByteArray(1 << 20, '\0');
        QTest::newRow("one 1 MB line") << QByteArray(1 << 20, '/');
        QTest::newRow("40 000 lines")
            << Repeated("1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/\n", 40000);
        QTest::newRow("no line end") << QByteArray(300000, 'x');
        QTest::newRow("Ctrl-Z only") << QByteArray(1000, '\x1a');
        QTest::newRow("CRs only") << QByteArray(1 << 20, '\r');
        QTest::newRow("line ends only") << QByteArray(1 << 20, '\n');
    }

    void hostileFiles() {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const std::string path = WriteFile(dir, file).toStdString();
        // Taken after the path is built, so that the test's own strings do not count in the
        // difference below.
        const std::size_t before = mallinfo2().uordblks;
        {
            // Made with new so that the table object itself is part of the measured memory, along
            // with what it holds.
            auto* table = new PipeTable;
            std::int16_t counter = 0;
            table->SetColCount(21);
            LoadPipeTable(path, 21, *table, counter);
            const std::size_t held = mallinfo2().uordblks - before;
            // The fixed 256 KB carries the small files: 1000 bytes may hold 265144, while a file
            // of 1048576 bytes may hold 3407872.
            QVERIFY2(
                held <= 3 * static_cast<std::size_t>(file.size()) + 256 * 1024,
                qPrintable(QString("%1 bytes held for a file of %2").arg(held).arg(file.size())));
            QVERIFY(table->RowCount() >= 1 && table->RowCount() <= 32767);
            delete table;
        }
    }
};

QTEST_APPLESS_MAIN(TestLoadPipeTable)
#include "test_load_pipe_table.moc"

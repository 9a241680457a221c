// The data files the program ships with: every wall the ASME table lists is a usable
// number, and the EN 10220 table holds its source's tubes pair by pair, each tube's mass
// within 1 % of the published one.
#include <QFile>
#include <map>

#include "data/load_pipe_table.h"
#include "properties/numbers/text_to_number.h"
#include "properties/section/calculate_properties.h"
#include "support/bytes.h"

using namespace ferrolin;

class TestShippedData : public QObject {
    Q_OBJECT

private slots:
    // Column 0 is the size, 1 the NB and 2 the OD; the walls fill columns 3 to 20.
    void everyThicknessIsUsable() {
        constexpr int kColumns = 21;
        PipeTable table;
        std::int16_t counter = 0;
        table.SetColCount(kColumns);
        LoadPipeTable(FERROLIN_SOURCE_DIR "/dist/FERROLIN.TXT", kColumns, table, counter);
        QCOMPARE(table.RowCount(), 37);  // headings and 36 sizes
        QCOMPARE(table.FixedRows(), 1);
        // An empty heading would mean that the file has fewer columns than are asked for here.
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
                // The dash is the one text passed over. An empty cell is not, and goes on to the
                // conversion like a number.
                if (cell == "-") {
                    continue;
                }
                const long double wall = TextToNumber(cell, '.');
                // Half the OD is the limit because a wall stands on both sides of the bore: for
                // 60.30 a wall must stay under 30.15.
                QVERIFY2(wall > 0 && wall < outside / 2,
                         qPrintable(QString("%1 column %2").arg(size.c_str()).arg(c)));
                ++walls;
            }
        }
        // The count catches a wall that was turned into a dash, which the loop above would pass
        // over in silence.
        QCOMPARE(walls, 382);  // every wall of the source table
        // The row of the worked example: 2", Sch 40 3.91 on an OD of 60.30.
        QCOMPARE(table.Cell(0, 9), std::string_view("2\""));
        // Cell takes the column first and then the row.
        QCOMPARE(table.Cell(9, 9), std::string_view("3.91"));
        QCOMPARE(table.Cell(9, 0), std::string_view("Sch 40"));
        QCOMPARE(table.Cell(2, 9), std::string_view("60.30"));
    }

    void metricTubesAgainstTheirSource() {
        constexpr int kColumns = 22;  // size, NB, OD and 19 walls
        PipeTable table;
        std::int16_t counter = 0;
        table.SetColCount(kColumns);
        LoadPipeTable(FERROLIN_SOURCE_DIR "/dist/FERROLIN-EN10220.TXT", kColumns, table, counter);
        QCOMPARE(table.RowCount(), 20);  // headings and 19 outside diameters
        // The source's tubes by size and wall: the published mass.
        QFile source(FERROLIN_SOURCE_DIR "/tools/en10220-series1.tsv");
        QVERIFY(source.open(QIODevice::ReadOnly));
        // Keyed by the texts of size and wall, not by numbers, so that a lookup needs no
        // comparison of floating point values.
        std::map<std::pair<std::string, std::string>, double> published;
        std::map<std::string, std::string> outsides;
        source.readLine();  // its headings
        while (!source.atEnd()) {
            const QList<QByteArray> f = source.readLine().trimmed().split('\t');
            const std::string size = "DN" + f[0].toStdString();
            // One decimal, as the wall headings of the table are written: a source wall of 2
            // becomes 2.0.
            published[{size, QString::number(f[2].toDouble(), 'f', 1).toStdString()}] =
                f[3].toDouble();
            // Two decimals, as in the OD cells of the table, which are compared as text below.
            outsides[size] = QString::number(f[1].toDouble(), 'f', 2).toStdString();
        }
        // A pair listed twice would overwrite its first entry and make this count too small.
        QCOMPARE(published.size(), std::size_t(119));
        const MaterialDensities carbon{0.00000785f, 0.00000833f};
        std::size_t tubes = 0;
        double previous = 0;
        // The headings of these columns are the walls themselves. Starting from 0, each must be
        // greater than the one before, so none can be zero or appear twice.
        for (int c = 3; c < kColumns; ++c) {
            const std::string wall(table.Cell(c, 0));
            QVERIFY2(std::stod(wall) > previous, wall.c_str());  // rising: the lightest leftmost
            previous = std::stod(wall);
        }
        for (int r = 1; r < table.RowCount(); ++r) {
            const std::string size(table.Cell(0, r));
            // A size the source does not have gets an empty text here, which does not match an OD
            // that is filled in.
            QCOMPARE(std::string(table.Cell(2, r)), outsides[size]);
            QCOMPARE(std::string(table.Cell(1, r)), size.substr(2));
            for (int c = 3; c < kColumns; ++c) {
                const std::string wall(table.Cell(c, 0));
                const auto found = published.find({size, wall});
                const std::string_view cell = table.Cell(c, r);
                // A pair the source does not publish must be a dash, so the table cannot hold a
                // tube of its own.
                if (found == published.end()) {
                    QCOMPARE(cell, std::string_view("-"));
                    continue;
                }
                QCOMPARE(std::string(cell), QString::number(std::stod(wall), 'f', 2).toStdString());
                SectionProperties p;
                CalculateProperties(table, c, r, 0, carbon, '.', p);
                // The deviation is relative: a published 10 kg/m allows results between 9.9 and
                // 10.1, both ends excluded.
                QVERIFY2(std::abs(p.MassPerMetre / found->second - 1) < 0.01,
                         qPrintable(QString("%1 x %2: %3 kg/m, published %4")
                                        .arg(size.c_str(), wall.c_str())
                                        .arg(p.MassPerMetre)
                                        .arg(found->second)));
                ++tubes;
            }
        }
        // The loop starts from the table's cells and would not notice a source tube that has no
        // row or column there; this count does.
        QCOMPARE(tubes, std::size_t(119));
    }
};

QTEST_APPLESS_MAIN(TestShippedData)
#include "test_shipped_data.moc"

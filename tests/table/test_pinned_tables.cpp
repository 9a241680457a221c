// The whole table's stored numbers, byte for byte, as they were when the calculation was
// last checked against the worked example: any change to how a number is computed, however
// small, shows here. The shipped data file in both materials and both unit systems, the
// largest file a table holds (every row the same) and one as large whose every cell
// computes numbers of its own (kept as a digest: it is hundreds of megabytes).
#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "support/files.h"
#include "support/large_data_files.h"

namespace {

const QString kShippedData = FERROLIN_SOURCE_DIR "/dist/FERROLIN.TXT";
const QString kShippedSettings = FERROLIN_SOURCE_DIR "/dist/FERROLIN.INI";
const QString kFixtures = FERROLIN_TEST_DATA_DIR;

// The raw table of both materials, from `data`, in `units`.
QByteArray RawTable(const QString& data, const QString& units) {
    QProcess process;
    process.start(FERROLIN_TABLE_PROGRAM, {"--raw", "--material", "both", "--units", units,
                                           "--data", data, "--ini", kShippedSettings});
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

}  // namespace

class TestPinnedTables : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        WriteBytes(dir.filePath("worst.txt"), QByteArray::fromStdString(WorstCaseText()));
        WriteBytes(dir.filePath("distinct.txt"), QByteArray::fromStdString(DistinctRowsText()));
    }

    void tables_data() {
        QTest::addColumn<QString>("units");
        QTest::newRow("SI") << "si";
        QTest::newRow("US") << "us";
    }

    void tables() {
        QFETCH(QString, units);
        QCOMPARE(RawTable(kShippedData, units),
                 ReadBytes(kFixtures + "/shipped-raw-" + units + ".csv"));

        // The heading line, then the records of one row, once for every row but the first.
        const QByteArray worst = RawTable(dir.filePath("worst.txt"), units);
        const QByteArray row = ReadBytes(kFixtures + "/worst-case-row-raw-" + units + ".csv");
        const QByteArray heading = worst.left(worst.indexOf('\n') + 1);
        QVERIFY(!row.isEmpty());
        QCOMPARE(worst.size(), heading.size() + row.size() * (kLargeFileLines - 1));
        for (qsizetype at = heading.size(); at < worst.size(); at += row.size()) {
            if (worst.mid(at, row.size()) != row) {
                QFAIL(qPrintable(QString("the records differ at byte %1").arg(at)));
            }
        }

        const QByteArray digest =
            QCryptographicHash::hash(RawTable(dir.filePath("distinct.txt"), units),
                                     QCryptographicHash::Sha256)
                .toHex();
        QCOMPARE(digest,
                 ReadBytes(kFixtures + "/distinct-rows-raw-" + units + ".sha256").trimmed());
    }

private:
    QTemporaryDir dir;
};

QTEST_APPLESS_MAIN(TestPinnedTables)
#include "test_pinned_tables.moc"

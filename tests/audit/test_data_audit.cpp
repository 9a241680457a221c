// The check of a data file: each kind of problem in a table of faulty rows, named by line,
// size and class, and the shipped files clean.
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <string>

#include "audit/data_audit.h"
#include "support/bytes.h"
#include "support/files.h"

using namespace ferrolin;

namespace {

// Every audit in these tests gets the same two densities; no expected line below quotes a figure
// worked out from them.
const MaterialDensities kDensities{0.00000785f, 0.00000833f};

// Flattens an audit to text: a read error gives one line of its own, then each problem in the
// order the audit lists it. An empty list therefore means both that the file was read and that
// nothing was found. The name T.TXT is put in whatever the path is, so the expected texts do not
// depend on the temporary folder.
QStringList ProblemsOfFile(const QString& path) {
    QStringList lines;
    // The '.' is the decimal sign the numbers are read with, which is why the rows with 2,77 and
    // 60,3 expect a conversion problem.
    const DataAudit audit = AuditDataFile(QFile::encodeName(path).toStdString(), kDensities, '.');
    if (audit.readError != 0) {
        lines << "read error";
    }
    for (const DataProblem& problem : audit.problems) {
        lines << QString::fromStdString(ProblemLine("T.TXT", problem));
    }
    return lines;
}

// The temporary folder lives until the return, so the file is still there while the audit reads
// it.
QStringList Problems(const QByteArray& file) {
    QTemporaryDir dir;
    WriteBytes(dir.filePath("T.TXT"), file);
    return ProblemsOfFile(dir.filePath("T.TXT"));
}

}  // namespace

class TestDataAudit : public QObject {
    Q_OBJECT

private slots:
    void problems_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("problems");
        const QByteArray heading = "Size/NB/OD/Sch 10/Sch 40/\n";
        QTest::newRow("clean, a blank last line and CRs")
            << heading + "2\"/50/60.3/2.77/3.91/\r\n\n"
            << QStringList();
        QTest::newRow("a wall that does not convert")
            << heading + "2\"/50/60.3/2,77/3.91/\n"
            << QStringList{"T.TXT:2: 2\", Sch 10: '2,77' is not a valid floating point value"};
        // Half of 60.3 is 30.15, so this wall sits exactly on the limit and is already a problem.
        QTest::newRow("a wall not less than half the OD")
            << heading + "2\"/50/60.3/30.15/3.91/\n"
            << QStringList{
                   "T.TXT:2: 2\", Sch 10: The wall is not less than half the outside diameter"};
        // A wall that cannot be is named by the rule, not by the arithmetic's fault.
        QTest::newRow("a wall of 0") << heading + "2\"/50/60.3/0/-0/\n"
                                     << QStringList{
                                            "T.TXT:2: 2\", Sch 10: The wall must be greater "
                                            "than 0",
                                            "T.TXT:2: 2\", Sch 40: The wall must be greater "
                                            "than 0"};
        // 1e-45 is greater than 0, so the OD passes its own rule and the wall is what gets named.
        QTest::newRow("a wall past a tiny OD")
            << heading + "2\"/50/1e-45/3.91/-/\n"
            << QStringList{
                   "T.TXT:2: 2\", Sch 10: The wall is not less than half the outside diameter"};
        // Neither wall can be judged without the OD, yet one line is expected and not one more for
        // each wall.
        QTest::newRow("an OD that is no number, once for its row")
            << heading + "2\"/50/60,3/2.77/3.91/\n"
            << QStringList{"T.TXT:2: 2\", OD: '60,3' is not a valid floating point value"};
        QTest::newRow("an OD of 0") << heading + "2\"/50/0/2.77/3.91/\n"
                                    << QStringList{
                                           "T.TXT:2: 2\", OD: The outside diameter must "
                                           "be greater than 0"};
        QTest::newRow("a short row") << heading + "2\"/50/60.3/2.77/\n"
                                     << QStringList{
                                            "T.TXT:2: 2\", Sch 40: the row has 4 fields "
                                            "where the heading has 5"};
        QTest::newRow("a size twice")
            << heading + "2\"/50/60.3/2.77/3.91/\n2\"/50/60.3/2.77/3.91/\n"
            << QStringList{
                   "T.TXT:3: 2\", Size: the size stands also on "
                   "line 2"};
        QTest::newRow("a class twice")
            << QByteArray("Size/NB/OD/Sch 40/Sch 40/\n2\"/50/60.3/2.77/3.91/\n")
            << QStringList{"T.TXT:1: Size, Sch 40: the class stands also in column 4"};
        // The last slash closes an empty fifth field, so the row is as long as the heading and is
        // not a short one.
        QTest::newRow("a dash and an empty cell are no walls") << heading + "2\"/50/60.3/-//\n"
                                                               << QStringList();
        QTest::newRow("an empty file") << QByteArray() << QStringList();
        // A NUL or an ESC of the file's texts is written as the table writes it.
        QTest::newRow("control bytes")
            << heading + QByteArray("A\0B/50/60.3/\033[2J/3.91/\n", 23)
            << QStringList{QString::fromUtf8("T.TXT:2: A\uFFFDB, Sch 10: '\uFFFD[2J' is not a "
                                             "valid floating point value")};
    }

    void problems() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, problems);
        QCOMPARE(Problems(file), problems);
    }

    void shippedFilesAreClean() {
        for (const char* name : {"/dist/FERROLIN.TXT", "/dist/FERROLIN-EN10220.TXT"}) {
            QCOMPARE(ProblemsOfFile(QString(FERROLIN_SOURCE_DIR) + name), QStringList());
        }
        // A path that cannot be read must show up as an error; otherwise the empty lists above
        // could also come from shipped files that were not found.
        QCOMPARE(ProblemsOfFile("/nonexistent/T.TXT"), QStringList{"read error"});
    }
};

QTEST_APPLESS_MAIN(TestDataAudit)
#include "test_data_audit.moc"

// The real ferrolin-table: on the shipped data, each record's texts are the ones the
// window's summary lines show for its cell; bad inputs end with a clear message and the
// right status and write no file; a comma locale with comma files computes as the window.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>

#include "data/load_pipe_table.h"
#include "properties/section/calculate_properties.h"
#include "properties/selection/check_traits.h"
#include "properties/selection/quantity_texts.h"
#include "properties/selection/summaries.h"
#include "support/bytes.h"
#include "support/files.h"
#include "support/large_data_files.h"
#include "support/save_targets.h"

using namespace ferrolin;

namespace {

// What one run of the program left behind. The status of -1 stands for a run that did not end by
// itself in time, and differs from the statuses the tests expect: 0, 1 for a failure and 2 for a
// usage error.
struct Result {
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs the program; `output`, when given, is the file its standard output is appended to.
Result Run(const QStringList& arguments, const QStringList& environment = {},
           const QString& wrapper = {}, const QString& output = {}) {
    QProcess process;
    if (!output.isEmpty()) {
        // With a file given, the program's standard output goes there and Result's output stays
        // empty. Append opens the file without cutting it, as the shell's ">>" does, which the
        // tests of kept and appended files depend on.
        process.setStandardOutputFile(output, QIODevice::Append);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment) {
        // Splits "NAME=value" at the first "=" only, so a value may hold more of them. The
        // variable is added to the tests' own environment and replaces one of the same name;
        // "LC_ALL=de_DE.UTF-8" thus changes the locale and nothing else.
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    process.setProcessEnvironment(env);
    if (wrapper.isEmpty()) {
        process.start(FERROLIN_TABLE_PROGRAM, arguments);
    } else {
        // The options are setpriv's, so that is the one wrapper this takes. They drop the two
        // capabilities by which root passes over file modes; without this, a read-only folder or
        // an unreadable file would be no obstacle when the tests run as root. The "--" ends
        // setpriv's options, so the program's own are left to it.
        process.start(wrapper, QStringList{"--inh-caps=-dac_override,-dac_read_search",
                                           "--bounding-set=-dac_override,-dac_read_search", "--",
                                           FERROLIN_TABLE_PROGRAM} +
                                   arguments);
    }
    // A program that hangs for 60 seconds, does not start or dies by a signal all come back as the
    // default Result, status -1. Reading from a device that never ends therefore shows as a wrong
    // status, not as a test that never returns.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A CSV record's fields, quotes undone.
QList<QByteArray> Fields(const QByteArray& record) {
    // Starts with one empty field, so a record always gives one field more than it has commas
    // outside quotes. The record "6""",Sch 40 gives two: the first quote opens, 6 is kept, the
    // doubled quote gives one, the next closes, and the comma starts the second field.
    QList<QByteArray> fields{QByteArray()};
    bool quoted = false;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const char c = record[i];
        // A doubled quote inside quotes must be tried before the plain one: otherwise the pair
        // would close and reopen the field and the quote itself would be lost. Skipping the second
        // of the pair keeps it from being read as the closing one.
        if (c == '"' && quoted && i + 1 < record.size() && record[i + 1] == '"') {
            fields.last() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields << QByteArray();
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

// Both come from the source tree, so the expected numbers below hold for the files as they stand
// there; a changed wall or density shows in many tests at once.
const QString kShippedData = FERROLIN_SOURCE_DIR "/dist/FERROLIN.TXT";
const QString kShippedSettings = FERROLIN_SOURCE_DIR "/dist/FERROLIN.INI";

}  // namespace

// Each test starts the built program as a process of its own and judges it by its status, its two
// outputs and the files it leaves. Nothing is shared between tests but the shipped files, which
// they only read; whatever a test writes goes to a temporary folder that is removed with it.
class TestTableProgram : public QObject {
    Q_OBJECT

private slots:
    // Computes every cell of the shipped file a second time through the library and rebuilds the
    // window's two summary lines from the record's fields. A field that is out of place, rounded
    // differently or given another unit makes the rebuilt line differ.
    void shippedDataMatchesTheWindow() {
        const Result result = Run({"--data", kShippedData, "--ini", kShippedSettings});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.errors, QByteArray());
        QList<QByteArray> records = result.output.split('\n');
        // The last record ends in a line end too, so splitting leaves an empty piece after it;
        // anything else there is an unfinished record.
        QCOMPARE(records.takeLast(), QByteArray());
        records.removeFirst();  // the header

        PipeTable table;
        // The count must be the one the shipped settings give the program, or the two would walk
        // different cells.
        table.SetColCount(21);
        std::int16_t counter = 0;
        LoadPipeTable(QFile::encodeName(kShippedData).toStdString(), 21, table, counter);
        int cells = 0;
        // Row 0 is the heading, and columns 0 to 2 hold the size, the bore and the outside
        // diameter; walls start at column 3. The program is expected to write its records in this
        // same order, row by row and from left to right.
        for (int row = 1; row < table.RowCount(); ++row) {
            for (int column = 3; column < 21; ++column) {
                const std::string_view text = table.Cell(column, row);
                // A dash or a blank is no pipe and has no record. The counter must not move for
                // it, or every later cell would be compared with its neighbour's record.
                if (text == "-" || text.empty()) {
                    continue;
                }
                SectionProperties p;
                // Material 0 is carbon steel, which the program takes when no --material is given.
                // The densities must equal those of the shipped settings for the weights to agree.
                CalculateProperties(table, column, row, 0, {0.00000785f, 0.00000833f}, '.', p);
                const QList<QByteArray> f = Fields(records.value(cells).chopped(1));  // CR
                ++cells;
                // Size, class, bore, material, the quantities, the error.
                QCOMPARE(f.size(), 4 + int(Shown(kTableQuantities, {}).size()) + 1);
                // The fields stand in the table's order, not in the summary's: the wall is field 4
                // but comes before the bore, field 2. Comparing the finished texts covers the
                // rounding and the digits of each number, not just its value.
                const std::string size = Bytes(f[0]) + " " + Bytes(f[1]) + "     Wall, " +
                                         Bytes(f[4]) + "     Nom. Bore, " + Bytes(f[2]) +
                                         " mm    OD, " + Bytes(f[5]) + " mm    ID, " + Bytes(f[6]) +
                                         " mm    Rad, " + Bytes(f[7]) + " mm   < using, " +
                                         Bytes(f[3]) + " >";
                QCOMPARE(size, SizeSummary(p, "Carbon steel", '.'));
                // Fields 8 to 14 are the rest of what the window shows. Fields 15 to 17 have no
                // place in these two lines and are compared by other tests, such as commaLocale.
                const std::string properties =
                    "Weight, " + Bytes(f[8]) + " kg/m   CSA, " + Bytes(f[9]) + " mm2    OD.CSA, " +
                    Bytes(f[10]) + " mm2    ID.CSA, " + Bytes(f[11]) + " mm2    Z " + Bytes(f[12]) +
                    " mm3    I " + Bytes(f[13]) + " mm4    r " + Bytes(f[14]) + " mm";
                QCOMPARE(properties, PropertySummary(p, '.'));
                // With four leading fields and fourteen quantities the error is field 18, the
                // last. It must be empty, as each shipped wall calculates.
                QCOMPARE(f[18], QByteArray());
            }
        }
        // No records are left over after the last cell. The fixed count below it keeps the test
        // from passing when both sides read an empty table.
        QCOMPARE(records.size(), cells);
        QCOMPARE(cells, 382);
    }

    // A null QByteArray means that the file is not written at all, while an empty one would be an
    // empty file; both columns rely on that difference. The rows end with status 1 for a bad file,
    // 2 for a bad command line, and 0 where odd contents still make a table.
    void badInputs_data() {
        QTest::addColumn<QByteArray>("settings");  // null: no file
        QTest::addColumn<QByteArray>("data");      // null: no file
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");  // the start of standard error
        const QByteArray ini = "[Options]\nColumns=21\n";
        const QByteArray data = ReadBytes(kShippedData);
        // Every message names the program, and the file and key it is about ("<dir>" is
        // the program's folder).
        QTest::newRow("no data file")
            << ini << QByteArray() << QStringList{} << 1
            << QByteArray("ferrolin-table: <dir>/FERROLIN.TXT: No such file or directory\n");
        // Row-specific --data replaces the usual one; the placeholder is filled in once the
        // temporary folder exists.
        QTest::newRow("a folder as the data file")
            << ini << data << QStringList{"--data", "<dir>"} << 1
            << QByteArray("ferrolin-table: <dir>: Is a directory\n");
        // What is not a regular file is refused before a byte is read, in every mode: a
        // device that never ends or reads as garbage, a FIFO without a writer (<fifo>).
        for (const char* device : {"/dev/null", "/dev/zero", "/dev/urandom", "<fifo>"}) {
            // Four kinds of special file times four modes make sixteen rows, because the plain
            // table, the heading's column count, the data check and the sheet each have to refuse
            // before reading. A FIFO that nobody writes to would block the program on opening it,
            // which Run reports as -1 after its time limit.
            for (const QStringList& mode :
                 {QStringList{}, QStringList{"--columns=heading"}, QStringList{"--check-data"},
                  QStringList{"--columns=heading", "--sheet=1/Sch 40", "--pressure=1MPa",
                              "--stress=138MPa"}}) {
                // The mode is part of the row's name, which keeps the sixteen names apart.
                QTest::addRow("%s %s", device, qPrintable(mode.join(' ')))
                    << ini << data << (QStringList{"--data", device} + mode) << 1
                    << "ferrolin-table: " + QByteArray(device) + ": not a regular file\n";
            }
        }
        QTest::newRow("no settings file")
            << QByteArray() << data << QStringList{} << 1
            << QByteArray(
                   "ferrolin-table: Initialisation file <FERROLIN.INI> not found, application "
                   "will terminate\n");
        QTest::newRow("density that does not convert")
            << QByteArray("[Options]\nCarbonSteel=abc\n") << data << QStringList{} << 1
            << QByteArray(
                   "ferrolin-table: <dir>/FERROLIN.INI: CarbonSteel: 'abc' is not a valid "
                   "floating point value\n");
        // The hint about how the locale writes 0.5 is expected only where a comma stands in for
        // the point; 'abc' above gets none.
        QTest::newRow("density of the other decimal separator")
            << QByteArray("[Options]\nCarbonSteel=0,00000785\n") << data << QStringList{} << 1
            << QByteArray(
                   "ferrolin-table: <dir>/FERROLIN.INI: CarbonSteel: '0,00000785' is not a "
                   "valid floating point value (this locale writes 0.5)\n");
        // 1e39 is a well-formed number but lies past the largest single, about 3.4e38, so the
        // complaint is the overflow and not the spelling.
        QTest::newRow("density that overflows a single")
            << QByteArray("[Options]\nStainlessSteel=1e39\n") << data << QStringList{} << 1
            << QByteArray(
                   "ferrolin-table: <dir>/FERROLIN.INI: StainlessSteel: Floating point "
                   "overflow\n");
        QTest::newRow("water that does not convert")
            << QByteArray("[Options]\nWater=x\n") << data << QStringList{} << 1
            << QByteArray(
                   "ferrolin-table: <dir>/FERROLIN.INI: Water: 'x' is not a valid floating "
                   "point value\n");
        // The usage error comes from the command line alone, so both files are good here; the
        // message has a second line that points to the help, which the errors about files do not
        // have.
        QTest::newRow("usage") << ini << data << QStringList{"--format", "xlsx"} << 2
                               << QByteArray(
                                      "ferrolin-table: invalid argument 'xlsx' for "
                                      "'--format'; valid arguments are 'csv', 'tsv'\n"
                                      "Try 'ferrolin-table --help' for more "
                                      "information.\n");
        // The 200000 bytes hold one "/" at index 7 and no line end, so they are a single line: a
        // heading without rows. The table is then its header alone, with status 0.
        QTest::newRow("random bytes") << ini << QByteArray(200000, '\x9d').replace(7, 1, "/")
                                      << QStringList{} << 0 << QByteArray();
        QTest::newRow("NUL bytes")
            << ini << QByteArray(100000, '\0') << QStringList{} << 0 << QByteArray();
        // A column count of 0 leaves no wall to read and is still no error when it comes from the
        // settings file; the same 0 given as --columns is refused in designUsageErrors_data.
        QTest::newRow("Columns=0")
            << QByteArray("[Options]\nColumns=0\n") << data << QStringList{} << 0 << QByteArray();
    }

    void badInputs() {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, data);
        QFETCH(QStringList, extra);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        WriteProgramFiles(dir.path(), settings, data);
        const QString output = dir.filePath("table.csv");
        // The arguments are filled in before the run and the message after it, at the comparison.
        // The message uses the encoded file name because the program writes bytes.
        extra.replaceInStrings("<dir>", dir.path());
        const QString fifo = dir.filePath("fifo");
        if (extra.contains("<fifo>")) {
            // The FIFO is made only for the rows that name it, and the test for the placeholder
            // must come before it is replaced. Nobody opens the other end, which is the point of
            // the row.
            QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
            extra.replaceInStrings("<fifo>", fifo);
            message.replace("<fifo>", QFile::encodeName(fifo));
        }
        // A row's own --data stands for the one in the folder.
        const QStringList dataOption = extra.contains("--data")
                                           ? QStringList{}
                                           : QStringList{"--data", dir.filePath("FERROLIN.TXT")};
        const Result result =
            Run(dataOption +
                QStringList{"--ini", dir.filePath("FERROLIN.INI"), "--output", output} + extra);
        QCOMPARE(result.status, status);
        message.replace("<dir>", QFile::encodeName(dir.path()));
        // Only the start is compared. A row whose message is empty puts no condition on standard
        // error at all, so notes about odd contents are allowed where the status is 0.
        QVERIFY2(result.errors.startsWith(message), result.errors.constData());
        // The output file exists exactly when the run succeeded: a failure leaves none, not even
        // an empty one.
        QCOMPARE(QFile::exists(output), status == 0);
        if (status == 0) {
            QVERIFY(ReadBytes(output).startsWith("Size,Class,NB,"));
        }
        // Hidden files are listed as well, since a temporary name starts with a dot, followed by
        // the name of the output; filter finds it anywhere in the entry.
        const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(files.filter(".table.csv").size(), 0);  // no temporary file left
    }

    void unwritableOutputLeavesNothing_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("missing folder") << false << QByteArray("No such file or directory");
        QTest::newRow("read-only folder") << true << QByteArray("Permission denied");
    }

    // Covers the two ways a folder refuses a new file: it is not there, or it takes none. In both
    // the system's own reason must reach the message, and nothing may be left in the folder.
    void unwritableOutputLeavesNothing() {
        QFETCH(bool, readOnlyFolder);
        QFETCH(QByteArray, reason);
        QTemporaryDir dir;
        QString folder = dir.filePath("missing");
        if (readOnlyFolder) {
            folder = dir.filePath("read-only");
            QVERIFY(QDir(dir.path()).mkdir("read-only"));
            // Reading and entering stay allowed and only writing is taken away, so the program can
            // look at the folder but not create a file in it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        const QString output = folder + "/table.csv";
        const Result result =
            Run({"--data", kShippedData, "--ini", kShippedSettings, "--output", output}, {},
                readOnlyFolder ? "setpriv" : QString());
        // Gives the folder back its write permission so that the temporary folder can be removed.
        // It stands before the comparisons because a failing QCOMPARE returns at once. For the
        // missing folder the call fails and changes nothing.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.errors, "ferrolin-table: Unable to write to " + QFile::encodeName(output) +
                                    ": " + reason + "\n");
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // --output against everything that can stand there, and the descriptors the shell set
    // up: what stands there afterwards, the status and the message.
    void outputTargets_data() {
        // The shared rows come first, as they also bring the columns the row below fills: the kind
        // of target, whether it is saved, what stands there afterwards and the reason. The
        // read-only file is added for this program alone and must keep its mode and its old bytes.
        AddSaveTargetRows();
        QTest::newRow("read-only file") << "read-only file" << false << "file 444 <old>"
                                        << "Permission denied";
    }

    void outputTargets() {
        QFETCH(QString, kind);
        QFETCH(bool, saved);
        QFETCH(QString, after);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = MakeSaveTarget(dir.path(), kind);
        // An empty path means that this kind of target could not be made on this system. The row
        // is skipped, not failed.
        if (path.isEmpty()) {
            QSKIP("the system refuses to make this target here");
        }
        // Only the read-only file needs the wrapper, since its mode would not hold back root.
        const Result result =
            Run({"--data", kShippedData, "--ini", kShippedSettings, "--output", path}, {},
                kind == "read-only file" ? "setpriv" : QString());
        QCOMPARE(result.status, saved ? 0 : 1);
        // Only ferrolin-table adds the system's reason, for a script's log.
        QCOMPARE(result.errors, saved
                                    ? QByteArray()
                                    : "ferrolin-table: Unable to write to " +
                                          QFile::encodeName(path) + ": " + reason.toUtf8() + "\n");
        // The table written to standard output is the measure for a saved one. DescribeTarget gets
        // the comparison as a function, so its text can say whether the target holds the whole
        // table without printing it.
        const QByteArray table = Run({"--data", kShippedData, "--ini", kShippedSettings}).output;
        QCOMPARE(DescribeTarget(path, [&](const QByteArray& bytes) { return bytes == table; }),
                 after);
        QCOMPARE(LeftoverTemporaries(dir.path()), QStringList());
    }

    // A FIFO's reader gets the whole table, and the FIFO stays.
    void outputToAFifo() {
        QTemporaryDir dir;
        const QString path = MakeSaveTarget(dir.path(), "fifo");
        QVERIFY(!path.isEmpty());
        QProcess reader;
        // The reader must be running before the program starts: opening a FIFO for writing waits
        // until someone has it open for reading.
        reader.start("cat", {path});
        QVERIFY(reader.waitForStarted());
        const Result result = Run({"--data", kShippedData, "--ini", kShippedSettings, "--material",
                                   "both", "--output", path});
        // cat ends when the last writer closes the FIFO. If the program kept it open or never
        // wrote to it, this wait would run out after 10 seconds.
        QVERIFY(reader.waitForFinished(10000));
        QCOMPARE(result.status, 0);
        QCOMPARE(
            reader.readAllStandardOutput(),
            Run({"--data", kShippedData, "--ini", kShippedSettings, "--material", "both"}).output);
        // A save that renamed a temporary file over the path would leave a regular file here.
        QCOMPARE(DescribeTarget(path), QString("fifo"));
    }

    // "-", /dev/stdout and /proc/self/fd/1 write through the descriptor the shell set up:
    // a pipe gets the table, a file opened for appending keeps what it held.
    void outputToStandardOutput_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("-") << "-";
        QTest::newRow("/dev/stdout") << "/dev/stdout";
        QTest::newRow("/proc/self/fd/1") << "/proc/self/fd/1";
        QTest::newRow("/dev/fd/1") << "/dev/fd/1";
    }

    // Runs each name of standard output twice, once as a pipe and once as a file opened for
    // appending, because a path such as /dev/stdout opened anew could cut the file or start
    // writing at its beginning.
    void outputToStandardOutput() {
        QFETCH(QString, target);
        const QStringList files{"--data", kShippedData, "--ini", kShippedSettings};
        const QByteArray table = Run(files).output;
        const Result piped = Run(files + QStringList{"--output", target});
        QCOMPARE(piped.status, 0);
        QCOMPARE(piped.output, table);

        QTemporaryDir dir;
        const QString appended = dir.filePath("appended.csv");
        // The old bytes must still stand in front of the table afterwards; if the target were
        // truncated or replaced they would be gone.
        WriteBytes(appended, kOldBytes);
        const Result result = Run(files + QStringList{"--output", target}, {}, {}, appended);
        QCOMPARE(result.status, 0);
        QCOMPARE(ReadBytes(appended), kOldBytes + table);
        // The very file standard output holds, by its own name, is appended to as well.
        const Result same = Run(files + QStringList{"--output", appended}, {}, {}, appended);
        // The file now holds the table twice after its old bytes. Replacing it by name would leave
        // one table and no old bytes.
        QCOMPARE(same.status, 0);
        QCOMPARE(ReadBytes(appended), kOldBytes + table + table);
    }

    void standardOutputThatCannotBeWritten() {
        // The shell gets the program as $0 and the files as $1 and $2, which keeps paths with
        // blanks whole. ">&-" closes descriptor 1 before the program starts, so the first write
        // fails with the system's "Bad file descriptor".
        QProcess closed;
        closed.start("sh", {"-c", "\"$0\" --data \"$1\" --ini \"$2\" >&-", FERROLIN_TABLE_PROGRAM,
                            kShippedData, kShippedSettings});
        QVERIFY(closed.waitForFinished(30000));
        QCOMPARE(closed.exitCode(), 1);
        QCOMPARE(closed.readAllStandardError(),
                 QByteArray(
                     "ferrolin-table: Unable to write to standard output: Bad file descriptor\n"));

        // A reader that leaves at once ends the program through SIGPIPE, quietly: the
        // table of both materials is more than a pipe holds.
        QProcess early;
        // bash is needed for PIPESTATUS, which holds the status of each command of the pipeline;
        // its first entry is the program's, where $? would be that of "true". A shell reports an
        // end by a signal as 128 plus its number: 128 + 13, SIGPIPE, is 141.
        early.start("bash", {"-c",
                             "\"$0\" --material both --data \"$1\" --ini \"$2\" | true; "
                             "echo \"${PIPESTATUS[0]}\"",
                             FERROLIN_TABLE_PROGRAM, kShippedData, kShippedSettings});
        QVERIFY(early.waitForFinished(30000));
        QCOMPARE(early.readAllStandardOutput(), QByteArray("141\n"));
        // An end by SIGPIPE leaves no message: a write error on standard error would show here.
        QCOMPARE(early.readAllStandardError(), QByteArray());
    }

    // The table never takes the place of the files it is made from: not by name, through a
    // link or a second name, nor as the standard output the shell opened on one of them.
    void keptFiles_data() {
        QTest::addColumn<QString>("output");    // in the program folder; "" for standard output
        QTest::addColumn<QString>("appendTo");  // the file standard output is appended to
        QTest::addColumn<QString>("named");     // as the message names it
        QTest::addColumn<QString>("role");
        QTest::newRow("data file") << "FERROLIN.TXT"
                                   << ""
                                   << "FERROLIN.TXT"
                                   << "the data file";
        QTest::newRow("settings file") << "FERROLIN.INI"
                                       << ""
                                       << "FERROLIN.INI"
                                       << "the settings file";
        QTest::newRow("link to the data file") << "link"
                                               << ""
                                               << "link"
                                               << "the data file";
        QTest::newRow("second name of the settings file") << "hard"
                                                          << ""
                                                          << "hard"
                                                          << "the settings file";
        // With no --output the message names the file that standard output leads to, so the user
        // can tell which one was meant; in the next row the path was given, and it is named as
        // given.
        QTest::newRow("standard output appended to the data file") << ""
                                                                   << "FERROLIN.TXT"
                                                                   << "FERROLIN.TXT"
                                                                   << "the data file";
        QTest::newRow("/dev/stdout on the settings file") << "/dev/stdout"
                                                          << "FERROLIN.INI"
                                                          << "/dev/stdout"
                                                          << "the settings file";
    }

    // Six ways to reach an input file, each refused with the name used and the part the file
    // plays. The check has to compare the files themselves, as the names differ in most rows.
    void keptFiles() {
        QFETCH(QString, output);
        QFETCH(QString, appendTo);
        QFETCH(QString, named);
        QFETCH(QString, role);
        QTemporaryDir dir;
        const QByteArray ini = ReadBytes(kShippedSettings);
        const QByteArray data = ReadBytes(kShippedData);
        WriteProgramFiles(dir.path(), ini, data);
        // The link's target is a relative name, which is looked up from the link's own folder, so
        // it leads to the copy there.
        QVERIFY(QFile::link("FERROLIN.TXT", dir.filePath("link")));
        // A hard link is a second name of the same file with nothing to follow: only the file's
        // identity, not its path, tells that it is the settings file.
        QCOMPARE(link(QFile::encodeName(dir.filePath("FERROLIN.INI")).constData(),
                      QFile::encodeName(dir.filePath("hard")).constData()),
                 0);
        QStringList arguments{"--data", dir.filePath("FERROLIN.TXT"), "--ini",
                              dir.filePath("FERROLIN.INI")};
        if (!output.isEmpty()) {
            // Paths under /dev stand as they are, while plain names are put into the temporary
            // folder; the message's name below is built by the same rule.
            arguments << "--output" << (output.startsWith('/') ? output : dir.filePath(output));
        }
        const Result result =
            Run(arguments, {}, {}, appendTo.isEmpty() ? QString() : dir.filePath(appendTo));
        QCOMPARE(result.status, 1);
        QCOMPARE(result.errors,
                 "ferrolin-table: '" +
                     QFile::encodeName(named.startsWith('/') ? named : dir.filePath(named)) +
                     "' is " + role.toUtf8() + "; not written\n");
        // Both files are compared byte for byte, so neither a cut nor a line appended through
        // standard output would pass.
        QCOMPARE(ReadBytes(dir.filePath("FERROLIN.TXT")), data);
        QCOMPARE(ReadBytes(dir.filePath("FERROLIN.INI")), ini);
        QCOMPARE(LeftoverTemporaries(dir.path()), QStringList());
    }

    // An existing file that may be written, in a folder that takes no new file, is written
    // in place, and keeps its mode.
    void outputInAReadOnlyFolder() {
        // A save here cannot use a temporary file, because the folder takes none; the program has
        // to write into the existing file. The order matters: the file is made while the folder
        // can still be written, and only then is the folder closed.
        QTemporaryDir dir;
        const QString folder = dir.filePath("read-only");
        QVERIFY(QDir(dir.path()).mkdir("read-only"));
        const QString output = folder + "/table.csv";
        WriteBytes(output, QByteArray(1000000, 'x'));  // longer than the table: cut to it
        QVERIFY(QFile::setPermissions(output, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const Result result = Run(
            {"--data", kShippedData, "--ini", kShippedSettings, "--output", output}, {}, "setpriv");
        // The folder is opened again before the first comparison, so that it can be removed even
        // when the test fails.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.errors, QByteArray());
        // The million bytes of x are longer than the table, so a file that was not cut to the new
        // length would end in them and differ.
        QCOMPARE(ReadBytes(output),
                 Run({"--data", kShippedData, "--ini", kShippedSettings}).output);
        // Qt reports the owner's bits and, as the User flags, what the current user may do. The
        // test owns the file, so mode 0600 appears as both pairs.
        QCOMPARE(QFile::permissions(output),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"table.csv"});
    }

    // Interrupted while it saves a large table, the program removes its temporary file and
    // ends by the signal it got; a signal it was started to ignore stays ignored.
    void interruptedSave_data() {
        // The signal numbers are passed as ints. Three signals must end the program; the fourth
        // row starts it with SIGINT ignored, and there the save has to run to its end.
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("ignored");
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGINT, ignored as under nohup") << int(SIGINT) << true;
    }

    void interruptedSave() {
        QFETCH(int, signal);
        QFETCH(bool, ignored);
        QTemporaryDir dir;
        // Every cell computes numbers of its own, in both materials: a table of a few
        // hundred megabytes, seconds in the making.
        const QByteArray data = QByteArray::fromStdString(DistinctRowsText());
        // The file has to be this large: the signal must arrive while the table is still being
        // made, and a small table would be finished first.
        WriteProgramFiles(dir.path(), ReadBytes(kShippedSettings), data);
        const QString output = dir.filePath("big.csv");
        QProcess process;
        const QStringList arguments{"--material", "both",
                                    "--data",     dir.filePath("FERROLIN.TXT"),
                                    "--ini",      dir.filePath("FERROLIN.INI"),
                                    "--output",   output};
        // The shell ignores SIGINT and then replaces itself by the program. An ignored signal
        // stays ignored through exec, and exec keeps the process number, so the signal sent below
        // reaches the program itself and not a shell around it.
        if (ignored) {
            // As nohup or a script's background job starts a program.
            process.start(
                "sh", QStringList{"-c", "trap '' INT; exec \"$0\" \"$@\"", FERROLIN_TABLE_PROGRAM} +
                          arguments);
        } else {
            process.start(FERROLIN_TABLE_PROGRAM, arguments);
        }
        QVERIFY(process.waitForStarted());
        // The signal comes once the temporary file is there.
        QDeadlineTimer deadline(60000);
        // Looks every 5 ms for the temporary file. The loop also ends when the program does, so
        // that an early finish or failure is not waited on for the whole minute.
        while (LeftoverTemporaries(dir.path()).isEmpty() && !deadline.hasExpired() &&
               process.state() == QProcess::Running) {
            QThread::msleep(5);
        }
        // A machine fast enough to finish before the signal proves nothing about interruption, so
        // the row is skipped.
        if (process.state() != QProcess::Running) {
            QSKIP("the table was saved before the signal could come");
        }
        QCOMPARE(kill(static_cast<pid_t>(process.processId()), signal), 0);
        // The limit is long because the row with the ignored signal goes on to write the whole
        // table.
        QVERIFY(process.waitForFinished(120000));
        if (ignored) {
            // The ignored signal changed nothing: a normal end, status 0 and a file that starts
            // with the table's header.
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(process.exitCode(), 0);
            QVERIFY(ReadBytes(output).startsWith("Size,Class,NB,"));
        } else {
            // Qt reports an end by a signal as CrashExit with the signal's number as the exit
            // code. A program that cleaned up and then called exit would show as a normal end, and
            // a shell could not see that it was interrupted.
            QCOMPARE(process.exitStatus(), QProcess::CrashExit);
            QCOMPARE(process.exitCode(), signal);  // ended by that signal
            QVERIFY(!QFile::exists(output));
        }
        // Holds in both cases: interrupted, the temporary file is removed; left to finish, it has
        // become the output.
        QCOMPARE(LeftoverTemporaries(dir.path()), QStringList());
    }

    // A file that is there but cannot be read is an error, not an empty table or the
    // default densities: a script trusts what the program writes.
    void unreadableFiles_data() {
        QTest::addColumn<QString>("unreadable");
        QTest::newRow("data file") << "FERROLIN.TXT";
        QTest::newRow("settings file") << "FERROLIN.INI";
    }

    void unreadableFiles() {
        QFETCH(QString, unreadable);
        QTemporaryDir dir;
        WriteProgramFiles(dir.path(), ReadBytes(kShippedSettings), ReadBytes(kShippedData));
        // Takes every permission from the one file, so that it exists but cannot be opened; the
        // wrapper below makes this hold for root as well.
        QVERIFY(QFile::setPermissions(dir.filePath(unreadable), {}));
        const QString output = dir.filePath("table.csv");
        const Result result = Run({"--data", dir.filePath("FERROLIN.TXT"), "--ini",
                                   dir.filePath("FERROLIN.INI"), "--output", output},
                                  {}, "setpriv");
        QCOMPARE(result.status, 1);
        // The message must be the one for the file made unreadable, with the system's reason. For
        // the settings file that differs from the "not found" text, which is for a file that is
        // missing.
        QCOMPARE(result.errors, "ferrolin-table: " + QFile::encodeName(dir.filePath(unreadable)) +
                                    ": Permission denied\n");
        QVERIFY(!QFile::exists(output));
    }

    // A data file longer than the table is said to be so, and the rows it holds are written.
    void tooManyLines() {
        QTemporaryDir dir;
        // One heading and 39999 rows of one wall each make 40000 lines. The table takes 32767 of
        // them, the heading included, so the first line left out is 32768.
        QByteArray data = "Size/NB/OD/Sch 40/\n";
        for (int line = 1; line < 40000; ++line) {
            data += "2\"/50/60.3/3.91/\n";
        }
        WriteProgramFiles(dir.path(), "[Options]\nColumns=4\n", data);
        const QString path = dir.filePath("FERROLIN.TXT");
        const Result result = Run({"--data", path, "--ini", dir.filePath("FERROLIN.INI")});
        QCOMPARE(result.status, 0);
        // Leaving rows out is a note on standard error and not a failure: the status stays 0 and
        // the rows that fit are written.
        QCOMPARE(result.errors, "ferrolin-table: " + QFile::encodeName(path) +
                                    ": more than 32767 lines; line 32768 and after are left "
                                    "out\n");
        // The header and one record for each of the 32766 rows kept: 32767 lines less the heading.
        QCOMPARE(result.output.count('\n'), 1 + 32766);
    }

    // A NUL, in a size or in a wall's text that the error then quotes, reaches neither
    // format raw.
    void controlBytesInCells_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("record");
        // A NUL comes out as the replacement character U+FFFD, bytes EF BF BD in UTF-8. The
        // literal is split before the 9 because a hexadecimal escape takes every hex digit that
        // follows it, and "\xBD9" would be one escape. Fourteen empty number fields stand between
        // the material and the error.
        QTest::newRow("csv") << "csv"
                             << QByteArray(
                                    "2\xEF\xBF\xBDx,Sch 40,50,Carbon steel,,,,,,,,,,,,,,,"
                                    "'3\xEF\xBF\xBD"
                                    "9' is not a valid floating point value.\r");
        // The same record with tabs. It ends without a carriage return, which only the CSV form
        // has.
        QTest::newRow("tsv") << "tsv"
                             << QByteArray(
                                    "2\xEF\xBF\xBDx\tSch 40\t50\tCarbon steel\t\t\t\t\t\t\t\t"
                                    "\t\t\t\t\t\t\t'3\xEF\xBF\xBD"
                                    "9' is not a valid floating "
                                    "point value.");
    }

    void controlBytesInCells() {
        QFETCH(QString, format);
        QFETCH(QByteArray, record);
        QTemporaryDir dir;
        // The length is given because the text holds two NULs and would end at the first one
        // otherwise: 19 bytes of heading and 17 of the row make 36. In "3\09" the escape stops
        // before the 9, which is no octal digit.
        WriteProgramFiles(dir.path(), "[Options]\nColumns=4\n",
                          QByteArray("Size/NB/OD/Sch 40/\n2\0x/50/60.3/3\09/\n", 36));
        const Result result = Run({"--data", dir.filePath("FERROLIN.TXT"), "--ini",
                                   dir.filePath("FERROLIN.INI"), "--format", format});
        QCOMPARE(result.status, 0);
        // Looks at the whole output, while the next comparison is for the one record.
        QVERIFY(!result.output.contains('\0'));
        QCOMPARE(result.output.split('\n').value(1), record);
    }

    // The pressure design check's five columns, through the program, on the shipped data:
    // the published worked examples to the digit.
    void designCase_data() {
        QTest::addColumn<QStringList>("design");
        QTest::addColumn<QByteArray>("record");  // how the record starts
        QTest::addColumn<QByteArray>("check");   // its last six fields
        const QStringList b31Psi{"--pressure=750psi", "--stress=17900psi", "--allowance=0.0625in"};
        const QStringList b31MPa{"--pressure", "5MPa", "--stress=137.9mpa", "--allowance=3mm"};
        // The numbers follow from each other: the 7.11 mm wall less its mill tolerance is 7.11 ×
        // 0.875 = 6.22, and the utilisation is 750 / 1007.87 = 74.41 %. The wall needed, 5.78, is
        // less than the nominal 7.11, so the pipe holds. The required wall is thus compared with
        // the nominal one.
        QTest::newRow("B31.3, psi, 6\" Sch 40") << b31Psi << QByteArray("\"6\"\"\",Sch 40,")
                                                << QByteArray("6.22,5.78,1007.87,74.41,yes,");
        // The same pressure needs the same 5.78 mm, but this wall has 3.40: 750 / 297.10 gives
        // 252.44 %, past 100, and the answer is no.
        QTest::newRow("B31.3, psi, 6\" Sch 10") << b31Psi << QByteArray("\"6\"\"\",Sch 10,")
                                                << QByteArray("2.98,5.78,297.10,252.44,no,");
        QTest::newRow("B31.3, MPa, 6\" Sch 40") << b31MPa << QByteArray("\"6\"\"\",Sch 40,")
                                                << QByteArray("6.22,6.87,5.361,93.27,yes,");
        // The wall left after the tolerance, 2.98 mm, is less than the 3 mm allowance. Nothing
        // carries pressure, so the MAWP is 0.000, and the utilisation stays empty as it would
        // divide by it.
        QTest::newRow("B31.3, MPa, 6\" Sch 10: the allowance takes the wall")
            << b31MPa << QByteArray("\"6\"\"\",Sch 10,") << QByteArray("2.98,6.87,0.000,,no,");
        // --units=us turns the walls into inches, 6.22 / 25.4 = 0.245, and leaves the MAWP in the
        // unit the pressure was given in.
        QTest::newRow("B31.3, MPa, in inches")
            << (b31MPa + QStringList{"--units=us"}) << QByteArray("\"6\"\"\",Sch 40,")
            << QByteArray("0.245,0.270,5.361,93.27,yes,");
        // Under this code the smallest wall is the nominal 9.53 mm itself: no mill tolerance is
        // taken off. The utilisation is 1000 / 2203.85 = 45.38 %.
        QTest::newRow("Barlow, 12\" STD")
            << QStringList{"--code=barlow", "--pressure=1000psi", "--stress=52000psi"}
            << QByteArray("\"12\"\"\",STD,") << QByteArray("9.53,4.32,2203.85,45.38,yes,");
        // The wall the pressure needs is past a sixth of the diameter: 4.51 × 0.875 = 3.95 mm
        // against 21.3 / 6 = 3.55. The formula does not reach there, so the answer is "beyond",
        // with no MAWP and no utilisation.
        QTest::newRow("B31.3, ½\" XXS beyond")
            << QStringList{"--pressure=60MPa", "--stress=137.9MPa"} << QByteArray("\"½\"\"\",XXS,")
            << QByteArray("6.54,4.51,,,beyond,");
        // At 5 MPa the wall needed is only 0.44 mm, well inside the formula, so the pipe holds.
        // Its own wall of 6.54 mm is past the limit, so there is still no MAWP to give: an empty
        // MAWP does not mean a fail.
        QTest::newRow("B31.3, ½\" XXS holds, its own wall beyond D/6")
            << QStringList{"--pressure=5MPa", "--stress=137.9MPa"} << QByteArray("\"½\"\"\",XXS,")
            << QByteArray("6.54,0.44,,,yes,");
    }

    void designCase() {
        QFETCH(QStringList, design);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, check);
        const Result result =
            Run(QStringList{"--data", kShippedData, "--ini", kShippedSettings} + design);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.errors, QByteArray());
        const QList<QByteArray> records = result.output.split('\n');
        const bool us = design.contains("--units=us");
        // The MAWP's heading follows the unit of the pressure given, whatever --units says; the
        // rows with psi in their options expect psi.
        const QByteArray unit = design.join(' ').contains("psi") ? "psi" : "MPa";
        QVERIFY(records.first().endsWith(us ? "Min wall (in),Required wall (in),MAWP (" + unit +
                                                  "),Utilisation (%),Holds,Error\r"
                                            : "Min wall (mm),Required wall (mm),MAWP (" + unit +
                                                  "),Utilisation (%),Holds,Error\r"));
        // Takes the first record that starts with the size and class. The rows run with the
        // default material, so there is one for each cell.
        const auto found = std::find_if(records.begin(), records.end(),
                                        [&](const QByteArray& r) { return r.startsWith(record); });
        QVERIFY(found != records.end());
        // The carriage return is taken off first. The expected text ends in a comma, which makes
        // the error field after it empty.
        QVERIFY2(found->chopped(1).endsWith(check), found->constData());
        // Five fields more than without a case.
        QCOMPARE(Fields(found->chopped(1)).size(),
                 4 + int(Shown(kTableQuantities, AllGroupsOf({CheckKind::Pressure})).size()) + 1);
    }

    // A design case the program cannot take is a command line that is not its own.
    void designUsageErrors_data() {
        // Each row breaks one rule and leaves the rest of the command line valid, so that the
        // message can only be about that rule. Messages that start with an option's name and a
        // colon are about its value; the others are about how options go together.
        QTest::addColumn<QStringList>("design");
        QTest::addColumn<QByteArray>("problem");
        QTest::newRow("no pressure") << QStringList{"--stress=137.9MPa"}
                                     << QByteArray("option '--stress' requires --pressure");
        QTest::newRow("no stress") << QStringList{"--pressure=40bar"}
                                   << QByteArray("option '--pressure' requires --stress");
        QTest::newRow("no unit") << QStringList{"--pressure=40", "--stress=137.9MPa"}
                                 << QByteArray(
                                        "--pressure: Design pressure takes one of the "
                                        "units MPa, bar, psi");
        QTest::newRow("a stress in bar")
            << QStringList{"--pressure=40bar", "--stress=1379bar"}
            << QByteArray("--stress: Allowable stress S takes one of the units MPa, psi");
        // The value holds the letter O in place of a zero. The text as a whole is refused; the 4
        // before it is not taken as the number.
        QTest::newRow("not a number") << QStringList{"--pressure=4O bar", "--stress=137.9MPa"}
                                      << QByteArray("--pressure: Design pressure is not a number");
        QTest::newRow("an SMYS of 0")
            << QStringList{"--code=barlow", "--pressure=40bar", "--stress=0MPa"}
            << QByteArray("--stress: SMYS must be greater than 0");
        // No --code is given, and the message names the default one, b31.3.
        QTest::newRow("a factor of another code")
            << QStringList{"--pressure=40bar", "--stress=137.9MPa", "--design-factor=0.6"}
            << QByteArray("option '--design-factor' does not apply to --code=b31.3");
        QTest::newRow("a factor out of range")
            << QStringList{"--code=en13480", "--pressure=40bar", "--stress=137.9MPa",
                           "--joint-factor=1.2"}
            << QByteArray(
                   "--joint-factor: Joint coefficient z must be greater than 0 and at most 1");
        // A tolerance of 100 % would leave no wall at all, so the upper end of the range is
        // excluded, while 0 is allowed.
        QTest::newRow("a tolerance of 100%")
            << QStringList{"--pressure=40bar", "--stress=137.9MPa", "--tolerance=100%"}
            << QByteArray("--tolerance: Mill under-tolerance must be at least 0 and less than 100");
        QTest::newRow("an unknown code")
            << QStringList{"--code=asme", "--pressure=40bar", "--stress=137.9MPa"}
            << QByteArray(
                   "invalid argument 'asme' for '--code'; valid arguments are 'b31.3', "
                   "'en13480', 'barlow'");
        // The lightest pipe is chosen among those that pass, so something must be able to fail.
        // This row and the next two show what is not enough: no check at all, a span without a
        // spacing to reach, and a flow without a limit.
        QTest::newRow("the lightest of no case")
            << QStringList{"--lightest"}
            << QByteArray("option '--lightest' requires --pressure, --spacing or a flow limit");
        QTest::newRow("the lightest of a span without a spacing")
            << QStringList{"--lightest", "--span=simple", "--bending-stress=100MPa"}
            << QByteArray("option '--lightest' requires --pressure, --spacing or a flow limit");
        QTest::newRow("the lightest of a flow without a limit")
            << QStringList{"--lightest=table", "--flow=50m3/h"}
            << QByteArray("option '--lightest' requires --pressure, --spacing or a flow limit");
        QTest::newRow("a flow option without --flow")
            << QStringList{"--max-velocity=3m/s"}
            << QByteArray("option '--max-velocity' requires --flow");
        QTest::newRow("contents for nothing")
            << QStringList{"--contents=900kg/m3"}
            << QByteArray("option '--contents' requires --span or --flow");
        QTest::newRow("a flow without a unit")
            << QStringList{"--flow=50"}
            << QByteArray(
                   "--flow: Flow rate takes one of the units m3/h, L/s, L/min, gpm, kg/h, lb/h");
        QTest::newRow("a flow of nothing")
            << QStringList{"--flow=m3/h"} << QByteArray("--flow: Flow rate is not a number");
        // A density of 0 is allowed for a span, where it means an empty pipe, as spanCase_data
        // shows; only a flow makes it an error.
        QTest::newRow("a flow through an empty pipe")
            << QStringList{"--flow=50m3/h", "--contents=0kg/m3"}
            << QByteArray("--contents: Contents density must be greater than 0 for a flow");
        QTest::newRow("a negative roughness")
            << QStringList{"--flow=50m3/h", "--roughness=-1mm"}
            << QByteArray("--roughness: Roughness must not be negative");
        // The two limits are compared with each other, so each value is good by itself and the
        // message goes to the lower one.
        QTest::newRow("the lowest velocity above the highest")
            << QStringList{"--flow=50m3/h", "--min-velocity=3m/s", "--max-velocity=2m/s"}
            << QByteArray(
                   "--min-velocity: Lowest velocity must not be greater than the highest "
                   "velocity");
        QTest::newRow("a drop per foot")
            << QStringList{"--flow=50m3/h", "--max-drop=1psi/ft"}
            << QByteArray(
                   "--max-drop: Highest pressure drop takes one of the units kPa/100m, "
                   "bar/100m, Pa/m, psi/100ft");
        QTest::newRow("an unknown formula")
            << QStringList{"--flow=50m3/h", "--friction=moody"}
            << QByteArray(
                   "invalid argument 'moody' for '--friction'; valid arguments are "
                   "'colebrook', 'churchill', 'swamee-jain'");
        QTest::newRow("a load option without --span")
            << QStringList{"--sag=2mm"} << QByteArray("option '--sag' requires --span");
        QTest::newRow("a span without a bending stress")
            << QStringList{"--span=simple"}
            << QByteArray("option '--span' requires --bending-stress");
        QTest::newRow("an unknown model")
            << QStringList{"--span=cantilever", "--bending-stress=100MPa"}
            << QByteArray(
                   "invalid argument 'cantilever' for '--span'; valid arguments are 'simple', "
                   "'fixed'");
        QTest::newRow("a density in kg/m")
            << QStringList{"--span=simple", "--bending-stress=100MPa", "--contents=1000kg/m"}
            << QByteArray("--contents: Contents density takes one of the units kg/m3, lb/ft3");
        QTest::newRow("a negative insulation")
            << QStringList{"--span=simple", "--bending-stress=100MPa", "--insulation=-5mm"}
            << QByteArray("--insulation: Insulation thickness must not be negative");
        QTest::newRow("a spacing of 0")
            << QStringList{"--span=fixed", "--bending-stress=100MPa", "--spacing=0ft"}
            << QByteArray("--spacing: Support spacing must be greater than 0");
        QTest::newRow("a unit the input does not take")
            << QStringList{"--span=fixed", "--bending-stress=100MPa", "--spacing=3mm"}
            << QByteArray("--spacing: Support spacing takes one of the units m, ft");
        // The hundred thousand nines must end in a short message: the text is neither repeated in
        // it nor taken for a word that is no number.
        QTest::newRow("a hundred thousand digits")
            << QStringList{"--pressure=" + QString(100000, '9') + "MPa", "--stress=137.9MPa"}
            << QByteArray("--pressure: Design pressure is too large");
        QTest::newRow("an ambiguous abbreviation")
            << QStringList{"--d=FERROLIN.TXT"}
            << QByteArray("option '--d' is ambiguous; possibilities: '--data' '--design-factor'");
        QTest::newRow("a test stress of 0")
            << QStringList{"--pressure=40bar", "--stress=137.9MPa", "--test-stress=0MPa"}
            << QByteArray("--test-stress: Stress at test temperature must be greater than 0");
        QTest::newRow("a test stress of another code")
            << QStringList{"--code=barlow", "--pressure=40bar", "--stress=241MPa",
                           "--test-stress=241MPa"}
            << QByteArray("option '--test-stress' does not apply to --code=barlow");
        // Expects a list of both names: an abbreviation stops working when a second option starts
        // with the same letters, and the message has to say so instead of choosing one.
        QTest::newRow("--te, now ambiguous")
            << QStringList{"--pressure=40bar", "--stress=137.9MPa", "--te=1"}
            << QByteArray(
                   "option '--te' is ambiguous; possibilities: '--test-stress' "
                   "'--temperature-factor'");
        // A complete sheet request; the rows below each add one option that has no meaning for a
        // sheet.
        const QStringList sheet{"--sheet=6\"/Sch 40", "--pressure=5MPa", "--stress=137.9MPa"};
        QTest::newRow("a sheet of no case")
            << QStringList{"--sheet=6\"/Sch 40"}
            << QByteArray("option '--sheet' requires --pressure, --span or --flow");
        // csv is what a table gets by default, but said beside --sheet it is refused all the same:
        // the rule is about the option being given, not about its value.
        QTest::newRow("a sheet as CSV")
            << sheet + QStringList{"--format=csv"}
            << QByteArray("option '--format' does not apply to --sheet");
        QTest::newRow("a sheet of semicolons")
            << sheet + QStringList{"--separator=;"}
            << QByteArray("option '--separator' does not apply to --sheet");
        QTest::newRow("a raw sheet") << sheet + QStringList{"--raw"}
                                     << QByteArray("option '--raw' does not apply to --sheet");
        QTest::newRow("a sheet of the lightest")
            << sheet + QStringList{"--lightest"}
            << QByteArray("option '--lightest' does not apply to --sheet");
        QTest::newRow("a sheet of no class")
            << QStringList{"--sheet=6\"", "--pressure=5MPa", "--stress=137.9MPa"}
            << QByteArray("invalid argument '6\"' for '--sheet'; it is SIZE/CLASS");
        // The count runs from 1 to 32767. The rows on both sides of the range, 0 and 32768, and a
        // word that is not "heading" get the same text.
        QTest::newRow("no column count")
            << QStringList{"--columns=0"}
            << QByteArray(
                   "invalid argument '0' for '--columns'; valid arguments are 1 to 32767 and "
                   "'heading'");
        QTest::newRow("too many columns")
            << QStringList{"--columns=32768"}
            << QByteArray(
                   "invalid argument '32768' for '--columns'; valid arguments are 1 to 32767 and "
                   "'heading'");
        QTest::newRow("columns of words")
            << QStringList{"--columns=all"}
            << QByteArray(
                   "invalid argument 'all' for '--columns'; valid arguments are 1 to 32767 and "
                   "'heading'");
        QTest::newRow("a sheet of a check")
            << QStringList{"--check-data", "--sheet=6\"/Sch 40", "--pressure=5MPa",
                           "--stress=137.9MPa"}
            << QByteArray("option '--sheet' does not apply to --check-data");
        // The check is of the file: a case beside it would be ignored without a word.
        const std::pair<const char*, QStringList> cases[] = {
            {"--pressure", {"--pressure=5MPa", "--stress=137.9MPa"}},
            {"--span", {"--span=simple", "--bending-stress=100MPa"}},
            {"--flow", {"--flow=50m3/h"}},
        };
        // Makes one row for each kind of check. Each case is complete, so the refusal is for its
        // company with --check-data; the message names the case's leading option, the pair's first
        // member.
        for (const auto& [option, given] : cases) {
            QTest::addRow("a check of %s", option)
                << QStringList{"--check-data"} + given
                << "option '" + QByteArray(option) + "' does not apply to --check-data";
        }
        QTest::newRow("a title without a sheet")
            << QStringList{"--sheet-project=Works", "--pressure=5MPa", "--stress=137.9MPa"}
            << QByteArray("option '--sheet-project' requires --sheet");
        // A gas line's.
        const QStringList gas{"--gas", "--flow=5000Nm3/h", "--inlet-pressure=10bar",
                              "--gas-temperature=15C", "--gas-molar-mass=17.4"};
        // The unit is known but refused with its reason: a gauge pressure is lower than the
        // absolute one by the atmosphere, and taking it as absolute would give wrong densities
        // without a word.
        QTest::newRow("a gauge inlet pressure")
            << QStringList{"--gas", "--flow=5000Nm3/h", "--inlet-pressure=10barg",
                           "--gas-temperature=15C", "--gas-molar-mass=17.4"}
            << QByteArray(
                   "--inlet-pressure: The inlet pressure is absolute: give it in bar, "
                   "not barg");
        QTest::newRow("a liquid's flow unit for a gas")
            << QStringList{"--gas", "--flow=50m3/h", "--inlet-pressure=10bar",
                           "--gas-temperature=15C", "--gas-molar-mass=17.4"}
            << QByteArray(
                   "--flow: A gas flow rate is a mass or a standard volume: kg/h, lb/h, "
                   "Nm3/h, Sm3/h, scfm, MMscfd");
        QTest::newRow("a molar mass in kg/mol")
            << QStringList{"--gas", "--flow=5000Nm3/h", "--inlet-pressure=10bar",
                           "--gas-temperature=15C", "--gas-molar-mass=0.0174kg/mol"}
            << QByteArray("--gas-molar-mass: The molar mass is in g/mol");
        // The mirror of the row above for a liquid: a gas's unit without --gas is met with a hint,
        // not just with the list of a liquid's units.
        QTest::newRow("a gas's flow unit without --gas")
            << QStringList{"--flow=5000Nm3/h"}
            << QByteArray("--flow: Nm3/h is a gas's flow rate unit: a gas line takes --gas");
        QTest::newRow("a gas without its molar mass")
            << QStringList{"--gas", "--flow=5000Nm3/h", "--inlet-pressure=10bar",
                           "--gas-temperature=15C"}
            << QByteArray("option '--gas' requires --gas-molar-mass");
        QTest::newRow("a gas's option without --gas")
            << QStringList{"--flow=50m3/h", "--erosional-c=100"}
            << QByteArray("option '--erosional-c' requires --gas");
        QTest::newRow("a liquid's limit for a gas")
            << (gas + QStringList{"--min-velocity=1m/s"})
            << QByteArray("option '--min-velocity' does not apply to --gas");
        QTest::newRow("contents without a span for a gas")
            << (gas + QStringList{"--contents=900kg/m3"})
            << QByteArray("option '--contents' does not apply to --gas");
        // -300 C is below absolute zero, -273.15 C, so the limit is not simply 0 in the unit
        // given.
        QTest::newRow("below absolute zero")
            << QStringList{"--gas", "--flow=5000Nm3/h", "--inlet-pressure=10bar",
                           "--gas-temperature=-300C", "--gas-molar-mass=17.4"}
            << QByteArray("--gas-temperature: Gas temperature must be above absolute zero");
        // 1 MPa is 10 bar, exactly the inlet pressure. The two are compared after conversion, and
        // equal is already too high, as gas flows only towards a lower pressure.
        QTest::newRow("an outlet limit at the inlet")
            << (gas + QStringList{"--gas-min-outlet-pressure=1MPa"})
            << QByteArray(
                   "--gas-min-outlet-pressure: Lowest outlet pressure must be below the "
                   "inlet pressure");
        // "--gas" is the start of the other four names and is still accepted when written in full;
        // an exact name comes before the abbreviations, and only the shorter "--ga" is ambiguous.
        QTest::newRow("--ga") << (gas + QStringList{"--ga"})
                              << QByteArray(
                                     "option '--ga' is ambiguous; possibilities: '--gas' "
                                     "'--gas-temperature' '--gas-molar-mass' "
                                     "'--gas-length' '--gas-min-outlet-pressure'");
    }

    // The calculation sheet of one cell: the design window's texts, the options that gave
    // each input, a sheet a material; a cell the file does not have, or that does not
    // calculate, writes nothing.
    void sheet() {
        // Works through one cell with a known result in both materials, then the ways a cell can
        // be missing, then a cell that is there but does not calculate.
        QTemporaryDir dir;
        const QString output = dir.filePath("sheet.txt");
        const QStringList sheet{"--data",
                                kShippedData,
                                "--ini",
                                kShippedSettings,
                                "--sheet=6\"/Sch 40",
                                "--pressure=750psi",
                                "--stress=17900psi",
                                "--allowance=0.0625in",
                                "--units=us",
                                "--material=both",
                                "--sheet-line=10-P-1001",
                                "--output",
                                output};
        const Result result = Run(sheet);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.errors, QByteArray());
        const QByteArray text = ReadBytes(output);
        // One title for each material. The project and the revision were not given and still have
        // their places, empty, so the line reads the same on every sheet.
        QCOMPARE(text.count("Calculation sheet. Project: ; Line: 10-P-1001; Revision: \n"), 2);
        QVERIFY(text.contains("SUMMARY: 6\" Sch 40, Carbon steel\n"));
        QVERIFY(text.contains("SUMMARY: 6\" Sch 40, Stainless steel\n"));
        // Runs of blanks and line ends become one blank each, so the comparisons below do not
        // depend on where a line is broken or how wide a column is.
        const QByteArray words = QString::fromUtf8(text).simplified().toUtf8();
        QVERIFY2(words.contains("MAWP 1007.87 psi against the design pressure 750.00 psi; "
                                "utilisation 74.41 %: PASS"),
                 text.constData());
        // One and a half times the design pressure: 1.5 × 750 = 1125.
        QVERIFY(words.contains("Hydrotest pressure: 1125.00 psi"));
        // An input is shown in the sheet's working unit next to the option as it was typed: 17900
        // psi is 123.41615 MPa. The next line shows the word "default" in the place of an option
        // not given.
        QVERIFY(words.contains("S Allowable stress S 123.41615 MPa --stress=17900psi"));
        QVERIFY(words.contains("E Quality factor E 1 default"));
        // The sheet names its data file with sixteen hexadecimal digits of the SHA-256 and then
        // the line ends; the full digest would have 64.
        QVERIFY(QString::fromUtf8(text).contains(
            QRegularExpression("FERROLIN.TXT, SHA-256 [0-9a-f]{16}\n")));

        // Three misses: a class the file does not have, a size it does not have, and a size with a
        // slash of its own. The last one must still be divided into size and class at the right
        // slash, and the message repeats the cell as it was asked for.
        for (const auto& [cell, message] :
             {std::pair{"--sheet=6\"/Sch 99", "no cell 6\"/Sch 99 in FERROLIN.TXT"},
              std::pair{"--sheet=7\"/Sch 40", "no cell 7\"/Sch 40 in FERROLIN.TXT"},
              std::pair{"--sheet=1/8\"/Sch 5", "no cell 1/8\"/Sch 5 in FERROLIN.TXT"}}) {
            const QString none = dir.filePath("none.txt");
            const Result missing = Run({"--data", kShippedData, "--ini", kShippedSettings, cell,
                                        "--pressure=5MPa", "--stress=137.9MPa", "--output", none});
            QCOMPARE(missing.status, 1);
            QCOMPARE(missing.errors, "ferrolin-table: " + QByteArray(message) + "\n");
            // The output file must not even be created when there is no sheet to write.
            QVERIFY(!QFile::exists(none));
        }
        // A wall that does not convert says why.
        const QString data = dir.filePath("odd.txt");
        // The wall is written with a comma, which this locale does not read. The cell exists, so
        // the message is the conversion's with the cell named, not "no cell".
        WriteBytes(data, "Size/NB/OD/Sch 40/\n6\"/150/168.3/7,11/\n");
        const Result refused = Run({"--data", data, "--ini", kShippedSettings, "--sheet=6\"/Sch 40",
                                    "--pressure=5MPa", "--stress=137.9MPa"});
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.errors,
                 QByteArray("ferrolin-table: 6\"/Sch 40: '7,11' is not a valid floating point "
                            "value\n"));
        QCOMPARE(refused.output, QByteArray());
    }

    // The metric table by its own heading's column count, and by a count given; the
    // settings file's 21 columns leave its last wall out.
    void columns() {
        const QString en = FERROLIN_SOURCE_DIR "/dist/FERROLIN-EN10220.TXT";
        // Counts the records a run writes: the line ends less the header's. A failed run gives -1,
        // which cannot be mistaken for a table without records. An empty string leaves the option
        // out, so that the settings file's count applies.
        const auto records = [&](const QString& columns) {
            QStringList arguments{"--data", en, "--ini", kShippedSettings};
            if (!columns.isEmpty()) {
                arguments << columns;
            }
            const Result result = Run(arguments);
            return result.status == 0 ? result.output.count('\n') - 1 : -1;
        };
        QCOMPARE(records("--columns=heading"), 119);
        QCOMPARE(records("--columns=22"), 119);
        QCOMPARE(records(""), 118);           // Columns=21: no 14.2 column, DN600's only wall of it
        QCOMPARE(records("--columns=4"), 2);  // the 1.6 mm column alone: DN15 and DN20
        const Result first = Run({"--data", en, "--ini", kShippedSettings, "--columns=heading"});
        QVERIFY(first.output.startsWith(
            "Size,Class,NB,Material,Wall (mm),OD (mm),ID (mm),Radius (mm),Mass (kg/m),"));
        // The line end in front ties the text to the start of a record. The numbers follow from
        // the wall: 21.30 − 2 × 1.60 = 18.10, and half of that is 9.05.
        QVERIFY2(first.output.contains("\nDN15,1.6,15,Carbon steel,1.60,21.30,18.10,9.05,0.78,"),
                 first.output.left(400).constData());
        // The column left out is said, and the table is as it was.
        const Result shorter = Run({"--data", en, "--ini", kShippedSettings});
        QCOMPARE(shorter.status, 0);
        // Reading fewer columns than the heading has is no error but is never silent: the note
        // gives both counts, names the class left out and says how to read it. The status stays 0.
        QCOMPARE(shorter.errors, "ferrolin-table: " + en.toUtf8() +
                                     ": the heading has 22 columns and 21 are read; left out: "
                                     "14.2 (--columns=heading reads them)\n");
        // Nothing is left out when the heading's own count is used, and so nothing is said.
        QCOMPARE(first.errors, QByteArray());
    }

    // A wall that cannot be is named by the rule's words before the arithmetic's fault, in
    // the table and in --lightest, where it has no design result.
    void wallsThatCannotBe() {
        QTemporaryDir dir;
        // "0" and "-0" are walls with a value, unlike the lone "-", which is no pipe. The 1" row
        // has an outside diameter of 1e-45, near the smallest number a single can hold, so its
        // 3.91 wall is far past half of it.
        WriteBytes(dir.filePath("T.TXT"),
                   "Size/NB/OD/A/B/\n2\"/50/60.3/0/-0/\n1\"/25/1e-45/3.91/-/\n");
        const QStringList files{"--data", dir.filePath("T.TXT"), "--ini", kShippedSettings,
                                "--columns=heading"};
        const QByteArray zero = "The wall must be greater than 0\r";
        const QByteArray half = "The wall is not less than half the outside diameter\r";
        const QList<QByteArray> table = Run(files).output.split('\n');
        // The header, two walls of 2", one of 1" and the empty piece after the last line end.
        QCOMPARE(table.size(), 5);
        QVERIFY2(table[1].endsWith(zero) && table[2].endsWith(zero), table[1].constData());
        QVERIFY2(table[3].endsWith(half), table[3].constData());
        // Here each row gives one record, so the two zero walls share one reason. A pressure is
        // needed for --lightest to be accepted.
        const QList<QByteArray> lightest =
            Run(files + QStringList{"--pressure=15MPa", "--stress=138MPa", "--lightest"})
                .output.split('\n');
        QVERIFY2(lightest[1].endsWith(zero), lightest[1].constData());
        QVERIFY2(lightest[2].endsWith(half), lightest[2].constData());
    }

    // The sheet's MAWP and test pressure are in the design pressure's unit, as the table's
    // MAWP column is, whatever the sheet's units.
    void sheetPressuresInTheDesignUnit() {
        const QStringList psi{"--data",         kShippedData,         "--ini",
                              kShippedSettings, "--pressure=1000psi", "--stress=20000psi"};
        // Fixes the pipe first: the numbers of the next line belong to a 3.91 mm wall, 3.91 ×
        // 0.875 = 3.42, with a utilisation of 1000 / 2377.40 = 42.06 %.
        QVERIFY(Run(psi).output.contains("\n\"2\"\"\",Sch 40,50,Carbon steel,3.91,"));
        QVERIFY(Run(psi).output.contains(",3.42,1.69,2377.40,42.06,yes,"));
        // The sheet is in metric units, as no --units is given, and must still show 2377.40 in psi
        // like the table; the test pressure is 1.5 × 1000.
        const QByteArray sheet = Run(psi + QStringList{"--sheet=2\"/Sch 40"}).output;
        QVERIFY2(sheet.contains("MAWP 2377.40 psi against the design"), sheet.constData());
        QVERIFY(sheet.contains("  Hydrotest pressure: 1500.00 psi\n"));
    }

    // Walls that fail the pressure fail; those that hold fault on a flow no single holds: the
    // row's reason names the one and counts the other with its fault, as the window does.
    void reasonOfFailingAndFaultingWalls() {
        // Combines two kinds of trouble in one row: 15 MPa is too much for the thin walls, and a
        // flow of 1e30 m3/h overflows for the walls that hold. The flow has a limit so that it
        // takes part in the choice.
        const Result result =
            Run({"--data", kShippedData, "--ini", kShippedSettings, "--pressure=15MPa",
                 "--stress=138MPa", "--flow=1e30m3/h", "--max-velocity=3m/s", "--lightest"});
        QCOMPARE(result.status, 0);
        const QList<QByteArray> records = result.output.split('\n');
        // The class is empty in the record of a row without a lightest wall, so the text looked
        // for has two commas after the size.
        const auto one = std::find_if(records.begin(), records.end(), [](const QByteArray& r) {
            return r.startsWith("\"1\"\"\",,25,Carbon steel,");
        });
        QVERIFY(one != records.end());
        // The failing walls decide the reason; the eight that could not be calculated are only
        // counted, with the fault they share.
        QVERIFY2(one->endsWith(",No wall holds the design pressure; 8 walls of this size could "
                               "not be calculated: Floating point overflow.\r"),
                 one->constData());
    }

    // Too few columns for a wall: the heading alone, never the size read as a wall.
    void columnsWithoutWalls_data() {
        // Walls start at the fourth column, so counts of 1 to 3 leave none. The last two rows come
        // to the same end by a heading that has no three columns to offer.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("columns");
        const QByteArray rows = "6\"/150/168.3/7.11/\n";
        for (const char* count : {"1", "2", "3"}) {
            QTest::addRow("--columns=%s", count)
                << "Size/NB/OD/Sch 40/\n" + rows << QString("--columns=") + count;
        }
        QTest::newRow("a blank heading") << "\n" + rows << "--columns=heading";
        QTest::newRow("a heading of no /") << "Size NB OD\n" + rows << "--columns=heading";
    }
    void columnsWithoutWalls() {
        // The run is a success with an empty table: status 0 and the header as the only line.
        QFETCH(QByteArray, data);
        QFETCH(QString, columns);
        QTemporaryDir dir;
        WriteBytes(dir.filePath("T.TXT"), data);
        const Result result =
            Run({"--data", dir.filePath("T.TXT"), "--ini", kShippedSettings, columns});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.output.count('\n'), 1);
        QVERIFY(result.output.startsWith("Size,Class,NB,"));
    }

    // --check-data: one line a problem and nothing else, status 1; the shipped files none.
    void checkData() {
        // Both shipped files must pass without a line on either output, so the check can be used
        // in a script that takes any output as trouble.
        for (const QString& shipped :
             {kShippedData, QString(FERROLIN_SOURCE_DIR "/dist/FERROLIN-EN10220.TXT")}) {
            const Result clean =
                Run({"--data", shipped, "--ini", kShippedSettings, "--check-data"});
            QCOMPARE(clean.status, 0);
            QCOMPARE(clean.output, QByteArray());
            QCOMPARE(clean.errors, QByteArray());
        }
        QTemporaryDir dir;
        const QString data = dir.filePath("faulty.txt");
        // Holds four faults: a class named twice, a wall with a comma, a size named twice and an
        // outside diameter of 0.
        WriteBytes(data,
                   "Size/NB/OD/Sch 40/Sch 40/\n2\"/50/60.3/3,91/3.91/\n2\"/50/0/3.91/3.91/\n");
        const Result faulty = Run({"--data", data, "--ini", kShippedSettings, "--check-data"});
        QCOMPARE(faulty.status, 1);
        // The problems are the result that was asked for, so they go to standard output, and
        // standard error stays empty although the status is 1.
        QCOMPARE(faulty.errors, QByteArray());
        QCOMPARE(faulty.output,
                 (data + ":1: Size, Sch 40: the class stands also in column 4\n" + data +
                  ":2: 2\", Sch 40: '3,91' is not a valid floating point value\n" + data +
                  ":3: 2\", Size: the size stands also on line 2\n" + data +
                  ":3: 2\", OD: The outside diameter must be greater than 0\n")
                     .toUtf8());
        // A line past the reader's 160 characters: the heading's classes and a row's walls
        // after the last one kept are named.
        QByteArray heading = "Size/NB/OD/";
        QByteArray row = "6\"/150/168.3/";
        // The kept part ends inside a cell in both lines. In the heading, 11 characters, nine
        // classes of 7 and ten of 8 make 154, so Sch 190 is the last whole class within 160. In
        // the row, 13 characters and fourteen walls of 10 make 153, so the last whole wall is the
        // one under Sch 140.
        for (int c = 1; c <= 25; ++c) {
            heading += "Sch " + QByteArray::number(c * 10) + "/";
            row += "10.000000/";
        }
        WriteBytes(data, heading + "\n" + row + "\n");
        const Result cut = Run({"--data", data, "--ini", kShippedSettings, "--check-data"});
        QCOMPARE(cut.status, 1);
        QCOMPARE(cut.output,
                 (data +
                  ":1: Size, Sch 190: line 1 is longer than 160 characters: the classes after "
                  "Sch 190 are left out\n" +
                  data +
                  ":2: 6\", Sch 140: line 2 is longer than 160 characters: the walls after "
                  "10.000000 are left out\n")
                     .toUtf8());
    }

    // Runs the rows of designUsageErrors_data. The design options come last, after good files and
    // an output name, so the status of 2 and the whole of standard error, compared to the last
    // line end, come from the row alone.
    void designUsageErrors() {
        QFETCH(QStringList, design);
        QFETCH(QByteArray, problem);
        QTemporaryDir dir;
        const QString output = dir.filePath("table.csv");
        const Result result =
            Run(QStringList{"--data", kShippedData, "--ini", kShippedSettings, "--output", output} +
                design);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.errors, "ferrolin-table: " + problem +
                                    "\nTry 'ferrolin-table --help' for more information.\n");
        // The output was named correctly before the faulty option and must still not be touched.
        QVERIFY(!QFile::exists(output));
    }

    // The span check's columns through the program, on the shipped data: the worked values
    // to the digit, in SI and in US units, given in either.
    void spanCase_data() {
        QTest::addColumn<QStringList>("load");
        QTest::addColumn<QByteArray>("record");  // how the record starts
        QTest::addColumn<QByteArray>("check");   // how it ends
        const QStringList water{"--span=simple", "--bending-stress=2300psi", "--modulus=203gpa",
                                "--sag=0.1in"};
        // Gives the load with the water in it, the span by stress, the span by sag and the smaller
        // of the two: the sag governs here, 3.48 against 3.95 m.
        QTest::newRow("simply supported")
            << water << QByteArray("\"2\"\"\",Sch 40,") << QByteArray(",7.60,3.95,3.48,3.48,");
        // The same stress and sag written in SI: 2300 psi is 15.858 MPa and 0.1 in is 2.54 mm.
        // Fixed ends lengthen the span by sag more than the one by stress, so now the stress
        // governs with 4.84 m.
        QTest::newRow("fixed at both ends")
            << QStringList{"--span=fixed", "--bending-stress=15.858MPa", "--sag=2.54mm"}
            << QByteArray("\"2\"\"\",Sch 40,") << QByteArray(",7.60,4.84,5.21,4.84,");
        // The allowance weakens the section but does not lighten the pipe: both spans are shorter
        // than in the first row, while the load stays 7.60.
        QTest::newRow("a section allowance")
            << (water + QStringList{"--section-allowance=1.5mm"}) << QByteArray("\"2\"\"\",Sch 40,")
            << QByteArray(",7.60,3.22,3.14,3.14,");
        // The first row in feet: 3.48 m is 11.42 ft, just enough for a spacing of 11 ft. The next
        // row asks the same pipe for 3.5 m, which it just misses.
        QTest::newRow("in feet, reaching 11 ft")
            << (water + QStringList{"--units=us", "--spacing=11ft"})
            << QByteArray("\"2\"\"\",Sch 40,") << QByteArray(",5.11,12.97,11.42,11.42,yes,");
        QTest::newRow("not reaching 3.5 m")
            << (water + QStringList{"--spacing=3.5m"}) << QByteArray("\"2\"\"\",Sch 40,")
            << QByteArray(",3.95,3.48,3.48,no,");
        // Without contents the load is the pipe's own mass, 5.44 kg/m; the 2.16 kg/m missing from
        // 7.60 is the water.
        QTest::newRow("empty, the bare mass")
            << (water + QStringList{"--contents=0kg/m3"}) << QByteArray("\"2\"\"\",Sch 40,")
            << QByteArray(",5.44,");
    }

    void spanCase() {
        QFETCH(QStringList, load);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, check);
        const Result result =
            Run(QStringList{"--data", kShippedData, "--ini", kShippedSettings} + load);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.errors, QByteArray());
        const QList<QByteArray> records = result.output.split('\n');
        const bool us = load.contains("--units=us");
        // The column that says whether the spacing is reached exists only when a spacing is given,
        // so the header's expected end depends on it.
        const bool spacing = load.join(' ').contains("--spacing");
        QVERIFY(records.first().endsWith(
            (us ? "Load (lb/ft),Span by stress (ft),Span by sag (ft),Span (ft),"
                : "Load (kg/m),Span by stress (m),Span by sag (m),Span (m),") +
            QByteArray(spacing ? "Reaches,Error\r" : "Error\r")));
        const auto found = std::find_if(records.begin(), records.end(),
                                        [&](const QByteArray& r) { return r.startsWith(record); });
        QVERIFY(found != records.end());
        // The text may stand anywhere in the record, as some rows leave the first or the last of
        // the columns out.
        QVERIFY2(found->contains(check), found->constData());
    }

    // The flow check's columns through the program, on the shipped data: a handbook's fuel
    // oil in SI and in US units, water against limits, a mass flow, and the columns'
    // place after the span's.
    void flowCase_data() {
        QTest::addColumn<QStringList>("flow");  // a liquid's, or with --gas a gas's
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("headings");  // the last ones
        QTest::addColumn<QByteArray>("check");
        const QStringList oil{"--flow=120gpm", "--contents=815kg/m3", "--viscosity=2.2005cP",
                              "--roughness=0.0018in"};
        const QByteArray si =
            "Velocity (m/s),Reynolds,Friction factor,Pressure drop (kPa/100 m),Regime,";
        // The velocity is the flow over the bore's area: 120 gpm is 0.00757 m3/s, and through 2163
        // mm2 that makes 3.50 m/s. The record ends right after the regime, with an empty error, as
        // no limit was given.
        QTest::newRow("fuel oil") << oil << QByteArray("\"2\"\"\",Sch 40,50,Carbon steel,")
                                  << si + "Error"
                                  << QByteArray(",3.50,68029,0.02270,215.94,turbulent,\r");
        // Only the velocity and the drop change with the units, 3.50 m/s to 11.48 ft/s; the
        // Reynolds number and the friction factor have no unit and must stay digit for digit.
        QTest::newRow("fuel oil, US units")
            << (oil + QStringList{"--units=us"}) << QByteArray("\"2\"\"\",Sch 40,50,Carbon steel,")
            << QByteArray(
                   "Velocity (ft/s),Reynolds,Friction factor,Pressure drop (psi/100 ft),Regime,"
                   "Error")
            << QByteArray(",11.48,68029,0.02270,9.546,turbulent,\r");
        // The velocity of 2.91 is under its limit of 3, but the drop of 103.48 is far over 20: one
        // limit missed is enough for "no".
        QTest::newRow("water against its limits")
            << QStringList{"--flow=50m3/h", "--max-velocity=3m/s", "--max-drop=20kPa/100m"}
            << QByteArray("\"3\"\"\",Sch 40,80,Carbon steel,") << si + "Fits,Error"
            << QByteArray(",2.91,226949,0.01901,103.48,turbulent,no,\r");
        // 50000 kg/h of water at 1000 kg/m3 is the 50 m3/h of the row above, so all the numbers
        // repeat. With the velocity as the only limit the answer turns to "yes".
        QTest::newRow("a mass flow of water")
            << QStringList{"--flow=50000kg/h", "--max-velocity=3m/s"}
            << QByteArray("\"3\"\"\",Sch 40,80,Carbon steel,") << si + "Fits,Error"
            << QByteArray(",2.91,226949,0.01901,103.48,turbulent,yes,\r");
        // Neither a limit nor a spacing is given, so the columns that answer yes or no are
        // missing, and the flow's columns follow the span directly.
        QTest::newRow("after the span")
            << QStringList{"--flow=50m3/h", "--span=simple", "--bending-stress=100MPa"}
            << QByteArray("\"3\"\"\",Sch 40,80,Carbon steel,") << "Span (m)," + si + "Error"
            << QByteArray(",2.91,226949,0.01901,103.48,turbulent,\r");
        // A roughness past 5 % of the bore: no factor, no drop, and a fail, not a fault.
        QTest::newRow("beyond the friction formulas")
            << QStringList{"--flow=50m3/h", "--roughness=100mm", "--max-velocity=3m/s"}
            << QByteArray("\"3\"\"\",Sch 40,80,Carbon steel,") << si + "Fits,Error"
            << QByteArray(
                   ",2.91,226949,,,turbulent,no,The roughness is more than 5 % of the "
                   "bore: beyond the friction formulas\r");
        // A gas line, the worked natural gas (10 bar absolute, 15 C, 17.4 g/mol, Z 0.98,
        // 0.011 cP, 500 m) to the digit.
        const QStringList line{"--gas",
                               "--gas-temperature=15C",
                               "--gas-molar-mass=17.4",
                               "--compressibility=0.98",
                               "--viscosity=0.011cP",
                               "--gas-length=500m"};
        const QByteArray gasColumns =
            "Reynolds,Friction factor,Outlet pressure (bar abs),Drop (%),Pressure drop (kPa/100 "
            "m),Inlet velocity (m/s),Outlet velocity (m/s),Isothermal Mach,";
        const QByteArray eightInch("\"8\"\"\",Sch 40,200,Carbon steel,");
        // The columns agree with each other: from 10 to 9.00 bar is a drop of about 10 %, and
        // 20.03 kPa/100 m over 500 m is 100 kPa, 1 bar.
        QTest::newRow("4\", 5000 Nm3/h")
            << (line + QStringList{"--inlet-pressure=10bar", "--flow=5000Nm3/h"})
            << QByteArray("\"4\"\"\",Sch 40,100,Carbon steel,")
            << gasColumns + "Regime,Choked,Error"
            << QByteArray(",1220421,0.01669,9.00,10.02,20.03,17.71,19.69,0.0536,turbulent,no,\r");
        // The inlet is given in MPa, so the outlet is in MPa too. Both limits are missed: the drop
        // is 32.05 % against 10, and the outlet velocity of 66.32 m/s is above the erosional
        // 54.36.
        QTest::newRow("8\", in MPa, against C and a drop of 10 %")
            << (line + QStringList{"--inlet-pressure=1MPa", "--flow=50000Nm3/h",
                                   "--erosional-c=100", "--max-drop=10%"})
            << eightInch
            << QByteArray(
                   "Outlet pressure (MPa abs),Drop (%),Pressure drop (kPa/100 m),Inlet velocity "
                   "(m/s),Outlet velocity (m/s),Isothermal Mach,Erosional velocity "
                   "(m/s),Regime,Choked,Fits,Error")
            << QByteArray(
                   ",6155679,0.01419,0.680,32.05,64.10,45.07,66.32,0.1806,54.36,turbulent,no,"
                   "no,\r");
        // The outlet pressure stays 6.80 in the inlet's bar, while the drop and the velocities
        // turn to US units.
        QTest::newRow("8\", US units")
            << (line + QStringList{"--inlet-pressure=10bar", "--flow=50000Nm3/h", "--units=us"})
            << eightInch
            << QByteArray(
                   "Pressure drop (psi/100 ft),Inlet velocity (ft/s),Outlet velocity "
                   "(ft/s),Isothermal Mach,Regime,Choked,Error")
            << QByteArray(",6155679,0.01419,6.80,32.05,2.834,147.86,217.59,0.1806,turbulent,no,\r");
        // The outlet's columns empty: the bore cannot pass the flow over the line. The inlet's
        // velocity, G·K/P1, does not depend on the outlet and stands.
        QTest::newRow("8\" choked")
            << (line + QStringList{"--inlet-pressure=10bar", "--flow=90000Nm3/h"}) << eightInch
            << gasColumns + "Regime,Choked,Error"
            << QByteArray(",1.108022E07,0.01412,,,,81.12,,,turbulent,yes,\r");
    }

    void flowCase() {
        QFETCH(QStringList, flow);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, headings);
        QFETCH(QByteArray, check);
        const Result result =
            Run(QStringList{"--data", kShippedData, "--ini", kShippedSettings} + flow);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.errors, QByteArray());
        const QList<QByteArray> records = result.output.split('\n');
        // The headings are compared up to the end of the line, so a column too many after them
        // fails as well as a missing one.
        QVERIFY2(records.first().endsWith(headings + "\r"), records.first().constData());
        const auto found = std::find_if(records.begin(), records.end(),
                                        [&](const QByteArray& r) { return r.startsWith(record); });
        QVERIFY(found != records.end());
        // The expected text brings its own carriage return, so it is the true end of the record,
        // the error field included.
        QVERIFY2(found->endsWith(check), found->constData());
    }

    // A flow's columns are the bore's, whatever the wall and the material: rows of one bore
    // give what each gives alone, with other bores and a pipe no code checks between them.
    void aBoresFlowIsItsOwn_data() {
        QTest::addColumn<QStringList>("flow");
        QTest::newRow("liquid") << QStringList{"--flow=50m3/h"};
        QTest::newRow("gas") << QStringList{"--gas",
                                            "--flow=5000Nm3/h",
                                            "--inlet-pressure=10bar",
                                            "--gas-temperature=15C",
                                            "--gas-molar-mass=17.4",
                                            "--gas-length=500m"};
    }
    void aBoresFlowIsItsOwn() {
        QFETCH(QStringList, flow);
        // Writes a table of these rows to a fresh folder and gives the output split into lines, so
        // item 0 is the header and the last one is empty. A failed run gives an empty list.
        const auto recordsOf = [&](const QByteArray& rows,
                                   const QString& material) -> QList<QByteArray> {
            QTemporaryDir dir;
            WriteProgramFiles(dir.path(), "[Options]\nColumns=5\n",
                              "Size/NB/OD/Sch 10/Sch 40/\n" + rows);
            const Result result =
                Run(QStringList{"--data", dir.filePath("FERROLIN.TXT"), "--ini",
                                dir.filePath("FERROLIN.INI"), "--material=" + material} +
                    flow);
            return result.status == 0 ? result.output.split('\n') : QList<QByteArray>{};
        };
        // Bores of 60 mm (A's Sch 10, B's Sch 40 and D's Sch 10), 54 mm and 50 mm; C's Sch 40
        // is no pipe a code checks, and neither is O's wall, whose bore is 60 mm too: it has
        // no flow columns to leave for A.
        const QByteArray rows =
            "O/0/50/-5/-/\nA/1/66/3/6/\nB/2/70/8/5/\nC/3/10/2/6/\nD/4/60.4/0.2/-/\n";
        // A bore is the outside diameter less two walls: A's 66 − 2 × 3 and B's 70 − 2 × 5 are
        // both 60, and D's 60.4 − 2 × 0.2 is 60 again after the others. A result kept from one
        // bore and used for another, or lost for a return to 60, would show in the comparison
        // below.
        const QList<QByteArray> all = recordsOf(rows, "both");
        // O and D have one wall each and A, B and C two: eight cells, in two materials.
        QCOMPARE(all.size(), 18);  // the heading, 16 records and the last line's end
        // Each cell in a table of its own, one material a run: nothing of another wall there.
        for (const char* cell : {"O/0/50/-5/-/", "A/1/66/3/-/", "A/1/66/-/6/", "B/2/70/8/-/",
                                 "B/2/70/-/5/", "C/3/10/2/-/", "C/3/10/-/6/", "D/4/60.4/0.2/-/"}) {
            for (const QString material : {"carbon", "stainless"}) {
                // Item 1 is the cell's only record. It must stand word for word among those of the
                // full table, so what was calculated before it may have no influence.
                const QByteArray record = recordsOf(QByteArray(cell) + "\n", material).value(1);
                QVERIFY2(all.contains(record), record.constData());
            }
        }
    }

    // The gas's part of --sheet: the summary, each input with the option it came from, the
    // steps to the outlet pressure, and the choke where the bore cannot pass the flow.
    void gasSheet_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArrayList>("lines");
        // The lines follow one calculation through the sheet: the summary, two of its inputs with
        // their options, the step that finds the outlet pressure and the overall answer. 899843.9
        // Pa is the 9.00 bar that the table's row for this pipe shows.
        QTest::newRow("4\", 5000 Nm3/h")
            << "--flow=5000Nm3/h"
            << "4\"/Sch 40"
            << QByteArrayList{
                   "  Gas       outlet 9.00 bar abs, drop 10.02 %; outlet velocity 19.69 m/s, "
                   "isothermal Mach",
                   "  P1    Inlet pressure                     1000000 Pa         "
                   "--inlet-pressure=10bar",
                   "  μ     Gas viscosity                      0.000011 Pa·s      "
                   "--viscosity=0.011cP",
                   "  P2 = the root of P1² − P2² − G²·K·(C + 2·ln(P1/P2)) on [r·P1, P1] = "
                   "899843.9 Pa = 9.00",
                   "  Overall   PASS"};
        // The bore passes 64781.8 Nm3/h at the most and 90000 are asked for, so there is no outlet
        // pressure to give. The sheet then shows the choke's pressure and the largest flow in its
        // place.
        QTest::newRow("8\" choked")
            << "--flow=90000Nm3/h"
            << "8\"/Sch 40"
            << QByteArrayList{
                   "  Gas       Choked: the flow cannot pass this bore over this length: FAIL",
                   "  r·P1 (the choke, where r²·(C + 1 − ln r²) = 1) = 159132.34 Pa",
                   "  The largest flow the bore passes over this length: 64781.8 Nm3/h, where "
                   "it just chokes,",
                   "  3. The gas flows isothermally, an ideal gas with the given compressibility "
                   "factor Z,"};
    }
    void gasSheet() {
        QFETCH(QString, flow);
        QFETCH(QString, cell);
        QFETCH(QByteArrayList, lines);
        const Result result =
            Run(QStringList{"--data", kShippedData, "--ini", kShippedSettings, "--gas", flow,
                            "--inlet-pressure=10bar", "--gas-temperature=15C",
                            "--gas-molar-mass=17.4", "--compressibility=0.98",
                            "--viscosity=0.011cP", "--gas-length=500m", "--sheet=" + cell});
        QCOMPARE(result.status, 0);
        const QList<QByteArray> written = result.output.split('\n');
        for (const QByteArray& line : lines) {
            // Looks for whole lines, blanks included, so the columns' alignment is checked too.
            QVERIFY2(written.contains(line), line.constData());
        }
    }

    // The gas's sheet says only what is so: the limits' line only where a limit was given,
    // the erosional velocity in steps a checker can follow, and 64/Re named where it stands.
    void gasSheetSaysOnlyWhatIsSo() {
        // Makes the sheet of one 4" line with the options that differ from case to case, as lines.
        // The flow is left to the caller, because each case needs its own.
        const auto sheet = [](const QStringList& options) {
            const Result result =
                Run(QStringList{"--data", kShippedData, "--ini", kShippedSettings, "--gas",
                                "--inlet-pressure=10bar", "--gas-temperature=15C",
                                "--gas-molar-mass=17.4", "--compressibility=0.98",
                                "--viscosity=0.011cP", "--gas-length=500m", "--sheet=4\"/Sch 40"} +
                    options);
            return result.output.split('\n');
        };
        const QList<QByteArray> plain = sheet({"--flow=5000Nm3/h"});
        // Without a limit there is nothing to be within, so no line may speak of limits, not even
        // with a "yes".
        QVERIFY(std::none_of(plain.begin(), plain.end(), [](const QByteArray& line) {
            return line.contains("Within the limits given");
        }));
        const QList<QByteArray> erosional = sheet({"--flow=5000Nm3/h", "--erosional-c=100"});
        // Each step starts from the number printed in the one before: 899843.9 / 134936.6 = 6.6686
        // kg/m3, which is 0.4163 lb/ft3, and 100 / √0.4163 = 154.99 ft/s or 47.24 m/s. The outlet
        // velocity of 19.69 m/s is below it.
        for (const QByteArray& line :
             {QByteArray("  ρ2 = P2/K = 899843.9 / 134936.6 = 6.6686 kg/m3 = 0.4163 lb/ft3"),
              QByteArray("  Ve = C/√ρ2 = 100 / √0.4163 = 154.99 ft/s = 47.24 m/s  (Erosional "
                         "velocity)"),
              QByteArray("  Within the limits given: yes")}) {
            QVERIFY2(erosional.contains(line), line.constData());
        }
        // An option's text too long to stand beside its value stands whole on a line of its
        // own, never broken.
        const QList<QByteArray> limited =
            sheet({"--flow=5000Nm3/h", "--gas-min-outlet-pressure=120psi"});
        // The 58 blanks put the option under the place where shorter ones stand beside their
        // value. The value's own line, checked next, then ends after the unit.
        QVERIFY(limited.contains(QByteArray(58, ' ') + "--gas-min-outlet-pressure=120psi"));
        QVERIFY(limited.contains("  P2min Lowest outlet pressure             827370.9 Pa"));
        // A flow this small is laminar. The factor comes from the unrounded Reynolds number: 64 /
        // 244.08 is 0.26220, while the 244 shown would give 0.26230.
        const QList<QByteArray> laminar = sheet({"--flow=1Nm3/h"});
        QVERIFY(laminar.contains(QByteArray("  f = 64/Re = 64/244 = 0.26220  (Friction factor)")));
        // Every number in the locale's form, R too, from a portable folder's files of commas.
        if (Run({"--data", kShippedData, "--ini", kShippedSettings}, {"LC_ALL=de_DE.UTF-8"})
                .status != 1) {
            // The run before this is a probe: the shipped files use points, which a German locale
            // must refuse with status 1. Any other status means that the locale did not take
            // effect, and the comma case cannot be tested.
            QSKIP("the de_DE.UTF-8 locale is not installed");
        }
        QTemporaryDir dir;
        // With commas as the decimal sign, the densities, the diameter and the wall must all be
        // written so, as must the options of the run below, 17,4 and 0,98.
        WriteBytes(dir.filePath("FERROLIN.INI"),
                   "[Options]\nCarbonSteel=0,00000785\nStainlessSteel=0,00000833\nColumns=4\n");
        WriteBytes(dir.filePath("FERROLIN.TXT"), "Size/NB/OD/Sch 40/\n4\"/100/114,3/6,02/\n");
        const Result comma =
            Run(QStringList{"--data", dir.filePath("FERROLIN.TXT"), "--ini",
                            dir.filePath("FERROLIN.INI"), "--gas", "--flow=5000Nm3/h",
                            "--inlet-pressure=10bar", "--gas-temperature=15C",
                            "--gas-molar-mass=17,4", "--compressibility=0,98",
                            "--viscosity=0,011cP", "--gas-length=500m", "--sheet=4\"/Sch 40"},
                {"LC_ALL=de_DE.UTF-8"});
        QCOMPARE(comma.status, 0);
        // The gas constant and the temperature are not taken from the user's text, 15C having
        // become 288,15, so they show that the program's own numbers follow the locale as well.
        QVERIFY2(comma.output.contains(
                     "  K = Z·R·T/M = 0,98 × 8,31446261815324 × 288,15 / 0,0174 = 134936,6"),
                 comma.output.constData());
        QVERIFY(comma.output.contains("0,000011 Pa·s"));
    }

    // A gas decides the row's lightest wall: the lightest bore that does not choke and keeps
    // within the limits.
    void gasDecidesTheLightest() {
        // The velocity limit of 20 m/s is what decides: 8" passes this flow without choking but
        // leaves at 66 m/s, as flowCase_data shows. The header, one record for each material and
        // the last line end make at least three lines.
        const Result result = Run(QStringList{
            "--data", kShippedData, "--ini", kShippedSettings, "--gas", "--flow=50000Nm3/h",
            "--inlet-pressure=10bar", "--gas-temperature=15C", "--gas-molar-mass=17.4",
            "--compressibility=0.98", "--viscosity=0.011cP", "--gas-length=500m",
            "--max-velocity=20m/s", "--lightest=table", "--material=both"});
        QCOMPARE(result.status, 0);
        const QList<QByteArray> records = result.output.split('\n');
        QVERIFY(records.size() >= 3);
        QVERIFY2(records[1].startsWith("\"12\"\"\",Sch 5,300,Carbon steel,"), records[1]);
        QVERIFY2(records[1].endsWith(",turbulent,no,yes,\r"), records[1]);
        // For stainless steel the S class is named, Sch 5S, where carbon steel gets Sch 5.
        QVERIFY2(records[2].startsWith("\"12\"\"\",Sch 5S,300,Stainless steel,"), records[2]);
        // Without a limit, a row in whose every bore the gas chokes says so.
        const Result choked = Run(QStringList{
            "--data", kShippedData, "--ini", kShippedSettings, "--gas", "--flow=90000Nm3/h",
            "--inlet-pressure=10bar", "--gas-temperature=15C", "--gas-molar-mass=17.4",
            "--compressibility=0.98", "--viscosity=0.011cP", "--gas-length=500m", "--lightest"});
        QCOMPARE(choked.status, 0);
        // The first record after the header is that of the table's first size, which has no wall
        // to name and so carries the reason.
        const QByteArray eighth = choked.output.split('\n').value(1);
        QVERIFY2(eighth.endsWith(",No wall of this size passes the gas: each chokes\r"),
                 eighth.constData());
    }

    // --lightest=table: one record for each material, that of the lightest pipe of the
    // whole table that passes every check given, or the reason none does.
    void lightestOfTable_data() {
        QTest::addColumn<QStringList>("checks");
        QTest::addColumn<QList<QByteArray>>("records");  // after the header
        // The mark is replaced in the test by the record's empty fields, whose number depends on
        // the checks given.
        const QByteArray none = "~";
        // 50 m3/h of water: 4" Sch 10 at 1.51 m/s, the lightest at 2 m/s or less; 3" Sch 10
        // gives 2.64.
        QTest::newRow("a flow limit")
            << QStringList{"--flow=50m3/h", "--max-velocity=2m/s"}
            << QList<QByteArray>{"\"4\"\"\",Sch 10,100,Carbon steel,3.05,",
                                 "\"4\"\"\",Sch 10,100,Stainless steel,3.05,"};
        // 10 MPa needs 3.58 mm at 88.90 mm outside, which rules out the 3.05 wall of 3" Sch 10;
        // the 3.05 wall of 4" is ruled out in the same way. 3" Sch 40 holds and, at 2.91 m/s,
        // stays under the 3 m/s allowed.
        QTest::newRow("the flow and the pressure")
            << QStringList{"--flow=50m3/h", "--max-velocity=3m/s", "--pressure=10MPa",
                           "--stress=137.9MPa"}
            << QList<QByteArray>{"\"3\"\"\",Sch 40,80,Carbon steel,5.49,",
                                 "\"3\"\"\",Sch 40,80,Stainless steel,5.49,"};
        // A rough bore that would once have passed on a factor below a smooth pipe's.
        QTest::newRow("beyond the friction formulas")
            << QStringList{"--flow=50m3/h", "--roughness=1e30mm", "--max-drop=20kPa/100m"}
            << QList<QByteArray>{
                   ",,,Carbon steel" + none + "No pipe of the table keeps within the flow's limits",
                   ",,,Stainless steel" + none +
                       "No pipe of the table keeps within the flow's limits"};
        // Even the widest bore here, 6" Sch 10 with 161.5 mm, runs at about 0.68 m/s, so no pipe
        // can pass a limit of 0.1.
        QTest::newRow("none fits")
            << QStringList{"--flow=50m3/h", "--max-velocity=0.1m/s"}
            << QList<QByteArray>{
                   ",,,Carbon steel" + none + "No pipe of the table keeps within the flow's limits",
                   ",,,Stainless steel" + none +
                       "No pipe of the table keeps within the flow's limits"};
    }

    void lightestOfTable() {
        QFETCH(QStringList, checks);
        QFETCH(QList<QByteArray>, records);
        QTemporaryDir dir;
        // The settings and the table are written here and not taken from the shipped ones, so the
        // three sizes and two classes can be worked out by hand. The stainless steel is the denser
        // one, which must not change the choice.
        WriteBytes(dir.filePath("FERROLIN.INI"),
                   "[Options]\nCarbonSteel=0.00000785\nStainlessSteel=0.00000793\nColumns=5\n");
        WriteBytes(dir.filePath("FERROLIN.TXT"),
                   "Size/NB/OD/Sch 10/Sch 40/\n"
                   "3\"/80/88.90/3.05/5.49/\n"
                   "4\"/100/114.30/3.05/6.02/\n"
                   "6\"/150/168.30/3.40/7.11/\n");
        const QStringList files{"--data", dir.filePath("FERROLIN.TXT"), "--ini",
                                dir.filePath("FERROLIN.INI"), "--material=both"};
        const Result result = Run(files + checks + QStringList{"--lightest=table"});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.errors, QByteArray());
        QList<QByteArray> lines = result.output.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        // The same run without --lightest serves as the reference for the header and for the
        // chosen pipe's record.
        const Result every = Run(files + checks);
        const QList<QByteArray> everyLines = every.output.split('\n');
        QCOMPARE(lines.takeFirst(), everyLines.first());
        QCOMPARE(lines.size(), records.size());
        // Four fields come before the numbers: size, class, bore and material. As many commas as
        // there are other fields lead from the material to the error, the last one; with 19 fields
        // that is 15 commas and 14 empty fields.
        const QByteArray empty(Fields(everyLines.first()).size() - 4, ',');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Only the start of the line is compared. For a record with a reason that start
            // reaches through the empty fields into the text of the error.
            QVERIFY2(lines[i].startsWith(QByteArray(records[i]).replace("~", empty)),
                     lines[i].constData());
            if (!records[i].contains("~")) {
                QVERIFY(everyLines.contains(lines[i]));  // the record the cell has
            }
        }
    }

    // The window's line and --lightest=table name the same pipe of the shipped table: 50 m3/h
    // at 2 m/s or less that holds 10 MPa at 137.9 MPa is 4" Sch 30, 12.91 kg/m.
    void lightestOfTableAsTheWindowNamesIt() {
        const Result result = Run({"--data", kShippedData, "--ini", kShippedSettings,
                                   "--flow=50m3/h", "--max-velocity=2m/s", "--pressure=10MPa",
                                   "--stress=137.9MPa", "--lightest=table"});
        QCOMPARE(result.status, 0);
        const QList<QByteArray> lines = result.output.split('\n');
        QCOMPARE(lines.size(), 3);  // the header, the record and the last line end
        // The bore is 114.30 − 2 × 4.78 = 104.74 mm. The wall is only just enough: 10 MPa needs
        // 4.60 mm of the 4.78, so the thinner walls of 4" fail on the pressure.
        QVERIFY2(lines[1].startsWith("\"4\"\"\",Sch 30,100,Carbon steel,4.78,114.30,104.74,52.37,"
                                     "12.91,"),
                 lines[1].constData());
    }

    // With the default contents the load is the water-filled mass, single for single.
    void defaultContentsLoadIsWaterFilled() {
        // --raw writes the numbers without rounding them for display, so equal texts mean equal
        // singles and not only equal second decimals.
        const Result result = Run({"--data", kShippedData, "--ini", kShippedSettings, "--raw",
                                   "--span=simple", "--bending-stress=100MPa"});
        QCOMPARE(result.status, 0);
        const QList<QByteArray> records = result.output.split('\n');
        // The columns are found by their headings, so others may be added without changing this
        // test. A heading that is missing gives -1, which the check below refuses before it is
        // used as an index.
        const qsizetype waterFilled = Fields(records.first()).indexOf("Water-filled (kg/m)");
        const qsizetype load = Fields(records.first()).indexOf("Load (kg/m)");
        QVERIFY(waterFilled > 0 && load > 0);
        // Starts after the header and stops before the empty piece that follows the last line end.
        for (qsizetype i = 1; i + 1 < records.size(); ++i) {
            const QList<QByteArray> fields = Fields(records[i].chopped(1));
            QCOMPARE(fields[load], fields[waterFilled]);
        }
    }

    // --lightest: one record for each row and material, the whole record of the row's
    // lightest wall that holds (and spans the spacing; the leftmost of equal walls), or the
    // row with the reason none does. "~" stands for a record's empty number fields.
    void lightest_data() {
        QTest::addColumn<QStringList>("design");
        QTest::addColumn<QList<QByteArray>>("records");  // after the header
        const QByteArray none = "~";
        // Sch 40 and STD both have a 7.11 wall: the tie goes to Sch 40, which stands further left.
        // The 1" walls of 0.5 and 0.6 mm are less than the 3 mm allowance, so that row gives its
        // reason with an empty class.
        QTest::newRow("a tie, and a row too thin")
            << QStringList{"--pressure=5MPa", "--stress=137.9MPa", "--allowance=3mm"}
            << QList<QByteArray>{
                   "\"6\"\"\",Sch 40,150,Carbon steel,7.11,",
                   "\"6\"\"\",Sch 40,150,Stainless steel,7.11,",
                   "\"1\"\"\",,25,Carbon steel" + none + "No wall holds the design pressure",
                   "\"1\"\"\",,25,Stainless steel" + none + "No wall holds the design pressure"};
        // At 60 MPa the wall needed is over a sixth of the diameter in both sizes, for 6" about 31
        // mm against 28, so the reason is the formula's limit and not that the walls are too thin.
        QTest::newRow("every wall beyond the formula")
            << QStringList{"--pressure=60MPa", "--stress=137.9MPa"}
            << QList<QByteArray>{
                   "\"6\"\"\",,150,Carbon steel" + none + "Beyond the code's formula",
                   "\"6\"\"\",,150,Stainless steel" + none + "Beyond the code's formula",
                   "\"1\"\"\",,25,Carbon steel" + none + "Beyond the code's formula",
                   "\"1\"\"\",,25,Stainless steel" + none + "Beyond the code's formula"};
        const QStringList span{"--span=simple", "--bending-stress=2300psi", "--sag=0.1in"};
        // No pressure is given, so the span is the only check and its reason is the one written.
        QTest::newRow("no wall spans")
            << (span + QStringList{"--spacing=100m"})
            << QList<QByteArray>{
                   "\"6\"\"\",,150,Carbon steel" + none + "No wall spans the support spacing",
                   "\"6\"\"\",,150,Stainless steel" + none + "No wall spans the support spacing",
                   "\"1\"\"\",,25,Carbon steel" + none + "No wall spans the support spacing",
                   "\"1\"\"\",,25,Stainless steel" + none + "No wall spans the support spacing"};
        // 6" spans 5 m from Sch 10 on: the lightest that also holds is Sch 40; no wall of 1"
        // holds, which comes first.
        QTest::newRow("holds and spans")
            << (span + QStringList{"--spacing=5m", "--pressure=5MPa", "--stress=137.9MPa",
                                   "--allowance=3mm"})
            << QList<QByteArray>{
                   "\"6\"\"\",Sch 40,150,Carbon steel,7.11,",
                   "\"6\"\"\",Sch 40,150,Stainless steel,7.11,",
                   "\"1\"\"\",,25,Carbon steel" + none + "No wall holds the design pressure",
                   "\"1\"\"\",,25,Stainless steel" + none + "No wall holds the design pressure"};
    }

    void lightest() {
        QFETCH(QStringList, design);
        QFETCH(QList<QByteArray>, records);
        QTemporaryDir dir;
        WriteBytes(dir.filePath("FERROLIN.INI"),
                   "[Options]\nCarbonSteel=0.00000785\nStainlessSteel=0.00000793\nColumns=7\n");
        // The 1" row ends after two of its four walls. The missing cells are no pipes and must not
        // count as walls that fail.
        WriteBytes(dir.filePath("FERROLIN.TXT"),
                   "Size/NB/OD/Sch 10/Sch 40/STD/XS/\n"
                   "6\"/150/168.3/3.4/7.11/7.11/10.97/\n"
                   "1\"/25/33.4/0.5/0.6/\n");
        const QStringList files{"--data", dir.filePath("FERROLIN.TXT"), "--ini",
                                dir.filePath("FERROLIN.INI"), "--material=both"};
        const Result result = Run(files + design + QStringList{"--lightest"});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.errors, QByteArray());
        QList<QByteArray> lines = result.output.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        const Result every = Run(files + design);
        const QList<QByteArray> everyLines = every.output.split('\n');
        QCOMPARE(lines.takeFirst(), everyLines.first());  // the same header
        QCOMPARE(lines.size(), records.size());
        const QByteArray empty(Fields(everyLines.first()).size() - 4, ',');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].startsWith(QByteArray(records[i]).replace("~", empty)),
                     lines[i].constData());
            // A record with a reason has as many fields as any other, so the columns stay in line
            // for a program that reads the file.
            QCOMPARE(Fields(lines[i].chopped(1)).size(), Fields(everyLines.first()).size());
            // The lightest wall's record is the one written without --lightest.
            if (!records[i].contains("~")) {
                QVERIFY(everyLines.contains(lines[i]));
            }
        }
    }

    // Hand-made files the checks must not judge as if they were pipes: no row, rows whose
    // cells do not calculate, walls of no pipe, arithmetic that faults. Each record is
    // written "start|end": it starts with the one and ends with the other.
    void checksOfOddFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<QByteArray>>("records");  // after the header
        const QStringList b31{"--pressure=40bar", "--stress=137.9MPa"};
        const QStringList lightest = b31 + QStringList{"--lightest"};
        // A file without a line and one with only its heading are both tables without rows: the
        // header is written, no record and no error.
        QTest::newRow("empty, the lightest") << "empty.txt" << lightest << QList<QByteArray>{};
        QTest::newRow("a heading alone, the lightest")
            << "heading-only.txt" << lightest << QList<QByteArray>{};
        // The three walls of "Thick" stand around half of the 10 mm diameter: 6.00 gives a
        // negative bore, 5.00 is exactly half and still refused, and 4.99 is the first that is a
        // pipe. Numbers that can be worked out are written beside the error, and the check's own
        // fields stay empty.
        QTest::newRow("every cell")
            << "rows.txt" << b31
            << QList<QByteArray>{
                   "Thick,A,1,Carbon steel,6.00,10.00,-2.00,|,,,,,,The wall is not less than "
                   "half the outside diameter",
                   "Thick,B,1,Carbon steel,5.00,|,,,,,,The wall is not less than half the "
                   "outside diameter",
                   "Thick,C,1,Carbon steel,4.99,|,yes,",
                   "Bad OD,A,2,Carbon steel,,|,'abc' is not a valid floating point value.",
                   "Bad OD,B,2,|,'abc' is not a valid floating point value.",
                   "Bad OD,C,2,|,'abc' is not a valid floating point value.",
                   // Walls far past half the OD: the rule's words, not the overflow's.
                   "Huge,A,3,|,The wall is not less than half the outside diameter",
                   "Huge,B,3,|,The wall is not less than half the outside diameter",
                   "Huge,C,3,|,The wall is not less than half the outside diameter",
                   "Some,A,4,|,'x' is not a valid floating point value.",
                   "Some,B,4,|,\"'2,0' is not a valid floating point value.\"",
                   "Some,C,4,Carbon steel,3.91,|,yes,",
                   "Negative,A,5,Carbon steel,3.91,-60.30,|,,,,,,The outside diameter must be "
                   "greater than 0",
                   "No wall,A,6,Carbon steel,-1.00,|,,,,,,The wall must be greater than 0"};
        // Where a row has a wall that passes, the walls that could not be calculated are only
        // counted, with the first one's reason: 'x' stands for both 'x' and '2,0'. Where it has
        // none, the reason of its walls takes the record's place for them, and the class is empty.
        QTest::newRow("the lightest")
            << "rows.txt" << lightest
            << QList<QByteArray>{
                   "Thick,C,1,Carbon steel,4.99,|,yes,",
                   "Bad OD,,2,Carbon steel,,|,'abc' is not a valid floating point value.",
                   "Huge,,3,Carbon steel,,|,The wall is not less than half the outside diameter",
                   "Some,C,4,Carbon steel,3.91,|,yes,2 walls of this size could not be "
                   "calculated: 'x' is not a valid floating point value.",
                   "Negative,,5,Carbon steel,,|,The outside diameter must be greater than 0",
                   "No wall,,6,Carbon steel,,|,The wall must be greater than 0"};
    }

    void checksOfOddFiles() {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(QList<QByteArray>, records);
        const Result result =
            Run(QStringList{"--data", FERROLIN_SOURCE_DIR "/tests/table/fixtures/odd/" + file,
                            "--ini", kShippedSettings} +
                options);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.errors, QByteArray());
        QList<QByteArray> lines = result.output.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        QVERIFY(lines.takeFirst().startsWith("Size,Class,NB,Material,"));
        QCOMPARE(lines.size(), records.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Divides the expectation at the bar. The middle of the record is left free, so the
            // rows need to give only the numbers that matter and the end with the error.
            const QList<QByteArray> ends = records[i].split('|');
            QVERIFY2(lines[i].startsWith(ends[0]) && lines[i].chopped(1).endsWith(ends[1]),
                     lines[i].constData());
        }
    }

    // Random bytes are no pipes: every record --lightest writes for them says why its row
    // has no wall, in its first cell's own words, never that no wall holds.
    void lightestOfRandomBytes() {
        QTemporaryDir dir;
        // Every seventh byte is a "/" and every seventieth a line end, so the bytes make lines of
        // several six-byte cells. These have the shape of a table but no cell that is a number.
        QByteArray bytes(20000, '\x9d');
        for (qsizetype i = 7; i < bytes.size(); i += 7) {
            // Must test for 70 first in effect: a multiple of 70 is a multiple of 7 too, and
            // becomes the line end instead of a slash.
            bytes[i] = i % 70 == 0 ? '\n' : '/';
        }
        WriteBytes(dir.filePath("FERROLIN.TXT"), bytes);
        const Result result =
            Run({"--data", dir.filePath("FERROLIN.TXT"), "--ini", kShippedSettings,
                 "--pressure=40bar", "--stress=137.9MPa", "--lightest"});
        QCOMPARE(result.status, 0);
        QList<QByteArray> lines = result.output.split('\n');
        // Takes off the header and the empty piece after the last line end. The check that follows
        // makes sure that records are left, or the loop would prove nothing.
        lines.removeFirst();
        lines.removeLast();
        QVERIFY(!lines.isEmpty());
        for (const QByteArray& line : lines) {
            QVERIFY2(line.contains("is not a valid floating point value.") &&
                         !line.contains("No wall holds"),
                     line.constData());
        }
    }

    // A check whose arithmetic faults for a cell is that cell's, with every record written;
    // the lightest passes over it.
    void checkFaults_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("record");  // of ⅜" Sch 80
        // 1e38 MPa still fits a single, whose largest value is about 3.4e38, but in bar it is
        // 1e39. The fault appears only in the calculation, after the command line has been
        // accepted.
        QTest::newRow("a stress no MAWP in bar holds")
            << QStringList{"--pressure=40bar", "--stress=1e38MPa"}
            << QByteArray(",,,,,Floating point overflow.\r");
        // The pressure fits a single too and passes as an input. The hundred thousand digits in
        // designUsageErrors_data do not, and are refused as too large with status 2.
        QTest::newRow("a pressure of no thickness")
            << QStringList{"--pressure=2e38MPa", "--stress=137.9MPa"}
            << QByteArray(",,,,,Floating point overflow.\r");
    }

    void checkFaults() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, record);
        const QStringList files{"--data", kShippedData, "--ini", kShippedSettings};
        const Result every = Run(files + options);
        QCOMPARE(every.status, 0);
        QCOMPARE(every.errors, QByteArray());
        const QList<QByteArray> lines = every.output.split('\n');
        // As many lines as the same table without a check: a cell whose check faults keeps its
        // record.
        QCOMPARE(lines.size(), Run(files).output.split('\n').size());
        // One wall is enough to see the fault's text, which ends the record after the check's
        // empty fields. The size is written with the character ⅜, as the data file has it.
        const auto found = std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) {
            return line.startsWith("\"⅜\"\"\",Sch 80,");
        });
        QVERIFY(found != lines.end());
        QVERIFY2(found->endsWith(record), found->constData());
        // With every wall at fault there may be no lightest one, and that is still a table with
        // status 0, not an error of the program.
        const Result lightest = Run(files + options + QStringList{"--lightest"});
        QCOMPARE(lightest.status, 0);
        QCOMPARE(lightest.errors, QByteArray());
    }

    // Carbon pipe is ordered by its own designation: --lightest never names a
    // stainless-only class for it, and for stainless names the S class of equal walls.
    void stainlessOnlyClasses_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<QByteArray>>("records");  // of 14"
        // 1000 psi needs about 4.75 mm at 14", which the 4.78 of Sch 10S just covers. Carbon steel
        // may not take that class and goes up to the next of its own, Sch 10 with 6.35.
        QTest::newRow("a thinner S class")
            << QStringList{"--code=barlow", "--pressure=1000psi", "--stress=52000psi"}
            << QList<QByteArray>{"\"14\"\"\",Sch 10,350,Carbon steel,6.35,",
                                 "\"14\"\"\",Sch 10S,350,Stainless steel,4.78,"};
        // At 100 psi the thinnest wall is enough. Sch 5 and Sch 5S have the same 3.96 mm, so only
        // the rule about names decides between them, and each material gets its own.
        QTest::newRow("an equal S class")
            << QStringList{"--code=barlow", "--pressure=100psi", "--stress=52000psi"}
            << QList<QByteArray>{"\"14\"\"\",Sch 5,350,Carbon steel,3.96,",
                                 "\"14\"\"\",Sch 5S,350,Stainless steel,3.96,"};
    }

    void stainlessOnlyClasses() {
        QFETCH(QStringList, options);
        QFETCH(QList<QByteArray>, records);
        // The shipped settings list the classes; a file without the key takes them by name.
        QTemporaryDir dir;
        WriteBytes(dir.filePath("FERROLIN.INI"), "[Options]\nColumns=21\n");
        // Runs the same case with both settings files; the records must be the same whether the
        // stainless classes come from the settings' list or from the names.
        for (const QString& settings : {kShippedSettings, dir.filePath("FERROLIN.INI")}) {
            const Result result = Run(QStringList{"--data", kShippedData, "--ini", settings,
                                                  "--material=both", "--lightest"} +
                                      options);
            QCOMPARE(result.status, 0);
            QList<QByteArray> found;
            for (const QByteArray& line : result.output.split('\n')) {
                // Keeps the 14" records only, one for each material, with carbon steel first as in
                // the expected list.
                if (line.startsWith("\"14\"\"\",")) {
                    found << line;
                }
            }
            QCOMPARE(found.size(), records.size());
            for (qsizetype i = 0; i < found.size(); ++i) {
                QVERIFY2(found[i].startsWith(records[i]), found[i].constData());
            }
        }
    }

    void helpAndVersion() {
        // No data or settings file is named: both actions must work without them and end with
        // status 0 on standard output.
        const Result help = Run({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.output.startsWith("Usage: ferrolin-table [OPTION]...\n"));
        QVERIFY(help.output.contains("--output=FILE"));
        QCOMPARE(help.errors, QByteArray());
        const Result version = Run({"--version"});
        QCOMPARE(version.status, 0);
        // The text is compared whole, so the program has to report the number it was built with
        // and nothing else.
        QCOMPARE(version.output, QByteArray("ferrolin-table " FERROLIN_VERSION "\n"));
    }

    // A usage error writes nothing, not even the output file it names.
    void usageErrorTouchesNoFile() {
        QTemporaryDir dir;
        const QString output = dir.filePath("table.csv");
        // The output option is good and comes first; the stray word after it spoils the line.
        // Nothing may be opened before the whole line has been accepted.
        const Result result = Run({"--output", output, "table.csv"});
        QCOMPARE(result.status, 2);
        QCOMPARE(result.output, QByteArray());
        QCOMPARE(result.errors, QByteArray("ferrolin-table: unexpected argument 'table.csv'\n"
                                           "Try 'ferrolin-table --help' for more information.\n"));
        QVERIFY(!QFile::exists(output));
    }

    void commaLocale() {
        if (Run({"--data", kShippedData, "--ini", kShippedSettings}, {"LC_ALL=de_DE.UTF-8"})
                .status != 1) {
            // The shipped files must fail to convert with status 1 if the locale is in force, so a
            // different status means that it is not available.
            QSKIP("the de_DE.UTF-8 locale is not installed");  // "." files convert there
        }
        QTemporaryDir dir;
        // Four columns are one wall column, and all the numbers use commas. In a tab-separated
        // table these commas need no quotes, so the record can be compared as it stands.
        WriteBytes(dir.filePath("FERROLIN.INI"),
                   "[Options]\nCarbonSteel=0,00000785\nStainlessSteel=0,00000833\nColumns=4\n");
        WriteBytes(dir.filePath("FERROLIN.TXT"), "Size/NB/OD/Sch 40/\n2\"/50/60,3/3,91/\n");
        const Result result = Run({"--data", dir.filePath("FERROLIN.TXT"), "--ini",
                                   dir.filePath("FERROLIN.INI"), "--format", "tsv"},
                                  {"LC_ALL=de_DE.UTF-8"});
        QCOMPARE(result.status, 0);
        // Every number has its comma, those with an exponent too, and 60,30 − 2 × 3,91 gives the
        // 52,48 of the bore. The size's inch mark is neither quoted nor doubled in this format.
        // The tab at the end stands before the empty error.
        QCOMPARE(result.output.split('\n').value(1),
                 QByteArray("2\"\tSch 40\t50\tCarbon steel\t3,91\t60,30\t52,48\t26,24\t5,44\t"
                            "692,67\t2855,78\t2163,10\t9,18E+3\t2,77E+5\t2,00E+1\t7,60\t"
                            "1,89E-1\t2,16E+0\t"));
    }
};

// No application object is needed: the tests wait for their processes with QProcess's blocking
// calls, which work without an event loop.
QTEST_APPLESS_MAIN(TestTableProgram)
#include "test_table_program.moc"

// The report saved as a PDF file: the printed page's layout on A4 or Letter, a suggested
// name, and saves that cannot be done (a read-only folder, a full disk) leaving nothing
// behind and nothing on the terminal. Root ignores file permissions, so those saves run in
// a child without the capabilities that override them, or in a mount namespace of its own.
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <iostream>

#include "printing/pdf_report.h"
#include "printing/qt_report_printer.h"
#include "program_title.h"
#include "report/report.h"
#include "support/bytes.h"
#include "support/files.h"
#include "support/save_targets.h"
#include "support/worked_example.h"

using namespace ferrolin;

namespace {

constexpr const char* kChildFlag = "--save-pdf";

// The child: saves the worked example's report at argv[2] and prints the error, if any.
int SavePdfChild(const char* path) {
    try {
        WritePdfReport(QString::fromLocal8Bit(path),
                       MakeReport(WorkedExample(), "Carbon steel", kWindowTitle, '.'),
                       QPageSize(QPageSize::A4));
    } catch (const Error& error) {
        std::cout << error.Message() << std::flush;
        return 1;
    }
    return 0;
}

QString Self() { return QFile::symLinkTarget("/proc/self/exe"); }

struct Result {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs the child in a session of its own: with a runtime folder, as a desktop gives one, so
// that whatever it writes on its standard error is its own.
Result Run(const QString& program, const QStringList& arguments) {
    QTemporaryDir runtime;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList FilesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Qt's warnings, caught while a test runs.
QStringList warnings;
void RecordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        warnings << message;
    }
}

}  // namespace

class TestPdfSave : public QObject {
    Q_OBJECT

private slots:
    // The PDF goes through the program's one save: a device is written in place, never
    // replaced; a folder is refused; a regular file is replaced whole.
    void saveTargets_data() { AddSaveTargetRows(); }

    void saveTargets() {
        QFETCH(QString, kind);
        QFETCH(bool, saved);
        QFETCH(QString, after);
        QTemporaryDir dir;
        const QString path = MakeSaveTarget(dir.path(), kind);
        if (path.isEmpty()) {
            QSKIP("the system refuses to make this target here");
        }
        std::string message;
        try {
            WritePdfReport(path, MakeReport(WorkedExample(), "Carbon steel", kWindowTitle, '.'),
                           QPageSize(QPageSize::A4));
        } catch (const Error& error) {
            message = error.Message();
        }
        QCOMPARE(message, saved ? std::string()
                                : "Unable to write to " + QFile::encodeName(path).toStdString());
        QCOMPARE(
            DescribeTarget(path, [](const QByteArray& bytes) { return bytes.startsWith("%PDF-"); }),
            after);
        QCOMPARE(LeftoverTemporaries(dir.path()), QStringList());
    }

    void init() {
        warnings.clear();
        qInstallMessageHandler(RecordWarnings);
    }
    void cleanup() { qInstallMessageHandler(nullptr); }

    void savedPageIsThePrintedOne() {
        QTemporaryDir dir;
        QString suggested;
        QtReportPrinter printer(QtReportPrinter::RunPrintDialog,
                                [&](QWidget*, const QString& path) {
                                    suggested = QFileInfo(path).fileName();
                                    return dir.filePath(suggested);
                                });
        printer.SaveReport(nullptr, MakeReport(WorkedExample(), "Carbon steel", kWindowTitle, '.'),
                           {});
        // The worked example's own cells.
        QCOMPARE(suggested, QString("2-STD-carbon-steel.pdf"));
        const QString pdf = dir.filePath(suggested);
        QCOMPARE(FilesIn(dir.path()), QStringList{suggested});

        const QString info = Run("pdfinfo", {pdf}).output;
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        QVERIFY2(info.contains("595 x 842 pts (A4)"), qPrintable(info));  // C locale, portrait
        QVERIFY2(info.contains(QRegularExpression(
                     "Title:\\s+" + QRegularExpression::escape(kWindowTitle + 1) + "\\n")),
                 qPrintable(info));
        const QString text = Run("pdftotext", {"-layout", pdf, "-"}).output;
        for (const std::string& line :
             MakeReport(WorkedExample(), "Carbon steel", kWindowTitle, '.').lines) {
            QVERIFY2(text.simplified().contains(QString::fromStdString(line).simplified()),
                     line.c_str());
        }
        const QStringList fonts =
            Run("pdffonts", {pdf}).output.split('\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(fonts.size(), 2);
        QCOMPARE(fonts.filter("Bold").size(), 1);
        QCOMPARE(warnings, QStringList());
    }

    // A name the user types with a suffix of its own gets no ".pdf": where it names the
    // settings file, the save is refused and the file is as it was.
    void keptFileIsRefused() {
        QTemporaryDir dir;
        const QString settings = dir.filePath("FERROLIN.INI");
        WriteBytes(settings, kOldBytes);
        QtReportPrinter printer(QtReportPrinter::RunPrintDialog,
                                [&](QWidget*, const QString&) { return settings; });
        const std::string name = QFile::encodeName(settings).toStdString();
        std::string message;
        try {
            printer.SaveReport(nullptr,
                               MakeReport(WorkedExample(), "Carbon steel", kWindowTitle, '.'),
                               {{name, "the settings file"}});
        } catch (const Error& error) {
            message = error.Message();
        }
        QCOMPARE(message, "Unable to write to " + name);
        QCOMPARE(ReadBytes(settings), kOldBytes);
        QCOMPARE(FilesIn(dir.path()), QStringList{"FERROLIN.INI"});
    }

    void cancelledDialogSavesNothing() {
        QTemporaryDir dir;
        QtReportPrinter printer(QtReportPrinter::RunPrintDialog,
                                [](QWidget*, const QString&) { return QString(); });
        printer.SaveReport(nullptr, MakeReport(WorkedExample(), "Carbon steel", kWindowTitle, '.'),
                           {});
        QCOMPARE(FilesIn(dir.path()), QStringList());
    }

    void pageSizeFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("size");
        QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("C") << "C" << int(QPageSize::A4);
    }

    void pageSizeFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(int, size);
        QCOMPARE(int(PdfPageSize(QLocale(locale)).id()), size);
    }

    void suggestedName_data() {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<QByteArray>("heading");
        QTest::addColumn<QString>("name");
        QTest::newRow("worked example")
            << QByteArray("2\"") << QByteArray("Sch 40") << "2in-Sch-40-carbon-steel.pdf";
        QTest::newRow("a fraction alone") << QByteArray("\xE2\x85\x9B\"") << QByteArray("Sch 10")
                                          << "1_8in-Sch-10-carbon-steel.pdf";
        QTest::newRow("a whole and a fraction")
            << QByteArray("1\xC2\xBD\"") << QByteArray("XXS") << "1-1_2in-XXS-carbon-steel.pdf";
        QTest::newRow("an accent")
            << QByteArray("2\"") << QByteArray("S\xC3\xA9rie") << "2in-Serie-carbon-steel.pdf";
        QTest::newRow("path and shell characters")
            << QByteArray("../a/b") << QByteArray("$(x) <y>") << "ab-x-y-carbon-steel.pdf";
        QTest::newRow("long") << QByteArray(200, 'S') << QByteArray("X")
                              << QString(100 - 17, 'S') + "-carbon-steel.pdf";
        QTest::newRow("empty") << QByteArray() << QByteArray() << "report-carbon-steel.pdf";
    }

    void suggestedName() {
        QFETCH(QByteArray, size);
        QFETCH(QByteArray, heading);
        QFETCH(QString, name);
        SectionProperties p;
        p.SizeText = Bytes(size);
        p.ClassText = Bytes(heading);
        QCOMPARE(SuggestedPdfName(MakeReport(p, "Carbon steel", kWindowTitle, '.')), name);
    }

    // Every cell of the shipped data in both materials has a name of its own, in ASCII.
    void shippedNamesAreDistinctAscii() {
        // Each line's fields end with "/"; the first line holds the classes.
        QList<QList<QByteArray>> rows;
        for (const QByteArray& line :
             ReadBytes(FERROLIN_SOURCE_DIR "/dist/FERROLIN.TXT").split('\n')) {
            rows << line.split('/');
        }
        QSet<QString> names;
        int cells = 0;
        for (qsizetype row = 1; row < rows.size(); ++row) {
            for (qsizetype column = 3; column < rows[row].size(); ++column) {
                const QByteArray& wall = rows[row][column];
                if (wall.isEmpty() || wall == "-") {
                    continue;
                }
                SectionProperties p;
                p.SizeText = Bytes(rows[row][0]);
                p.ClassText = Bytes(rows[0].value(column));
                for (const int material : {0, 1}) {
                    const QString name = SuggestedPdfName(
                        MakeReport(p, Material(material).Name(), kWindowTitle, '.'));
                    QVERIFY2(QRegularExpression("^[A-Za-z0-9._-]+$").match(name).hasMatch(),
                             qPrintable(name));
                    names << name;
                    ++cells;
                }
            }
        }
        QCOMPARE(names.size(), cells);
        QVERIFY(names.contains("1-1_2in-Sch-40-stainless-steel.pdf"));
    }

    // Save as PDF starts in the user's Documents folder where there is one, else at home,
    // and then wherever the last PDF of the run was saved.
    void dialogFolder() {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        QStringList asked;
        QString answer;
        QtReportPrinter printer({}, [&](QWidget*, const QString& path) {
            asked << path;
            return answer;
        });
        const SectionProperties p = WorkedExample();
        printer.SaveReport(nullptr, MakeReport(p, "Carbon steel", kWindowTitle, '.'),
                           {});  // cancelled
        QVERIFY(QDir(home.path()).mkdir("Documents"));
        answer = home.filePath("reports/first.pdf");
        QVERIFY(QDir(home.path()).mkdir("reports"));
        printer.SaveReport(nullptr, MakeReport(p, "Stainless steel", kWindowTitle, '.'), {});
        printer.SaveReport(nullptr, MakeReport(p, "Carbon steel", kWindowTitle, '.'), {});
        qputenv("HOME", oldHome);
        QCOMPARE(asked, (QStringList{home.filePath("2-STD-carbon-steel.pdf"),
                                     home.filePath("Documents/2-STD-stainless-steel.pdf"),
                                     home.filePath("reports/2-STD-carbon-steel.pdf")}));
        QVERIFY(ReadBytes(answer).startsWith("%PDF-"));
    }

    void readOnlyFolderLeavesNothing() {
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QString path = dir.filePath("report.pdf");
        const Result result = Run("setpriv", {"--inh-caps=-dac_override,-dac_read_search",
                                              "--bounding-set=-dac_override,-dac_read_search", "--",
                                              Self(), kChildFlag, path});
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.output, "Unable to write to " + path);
        QCOMPARE(result.errors, QString());  // the terminal stays quiet
        QCOMPARE(FilesIn(dir.path()), QStringList());
    }

    void fullDiskLeavesNothing() {
        QTemporaryDir dir;
        // In its own mount namespace the child fills a 64 KiB tmpfs, checks that it is
        // full, saves, and reports what the folder then holds.
        const QString script = QStringLiteral(
            "set -u; d=\"$1\"; mount -t tmpfs -o size=64k tmpfs \"$d\" || exit 90;"
            "cat /dev/zero > \"$d/fill\" 2>/dev/null; echo x >> \"$d/fill\" 2>/dev/null && exit 92;"
            "\"$2\" --save-pdf \"$d/report.pdf\"; echo \" rc=$?\"; ls -A \"$d\"");
        const Result result = Run("unshare", {"-rm", "sh", "-c", script, "sh", dir.path(), Self()});
        QVERIFY2(result.exitCode == 0,
                 qPrintable(QString("setup failed: %1").arg(result.exitCode)));
        const QStringList lines = result.output.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), "Unable to write to " + dir.filePath("report.pdf") + " rc=1");
        QCOMPARE(lines.mid(1), QStringList{"fill"});  // no partial or temporary file
        QCOMPARE(result.errors, QString());
    }
};

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc >= 3 && std::string(argv[1]) == kChildFlag) {
        return SavePdfChild(argv[2]);
    }
    TestPdfSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pdf_save.moc"

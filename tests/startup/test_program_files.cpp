// Where the programs find their files: beside the program in a portable folder, or under
// an installed prefix the shipped ones in share/ferrolin with the user's own settings file
// of the XDG rules; and an installed program's settings read and saved there.
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "startup/program_files.h"
#include "startup/startup.h"
#include "support/bytes.h"
#include "support/files.h"

using namespace ferrolin;

namespace {

std::string Path(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A prefix with bin/ and share/ferrolin/ holding the shipped settings `shipped`.
struct Prefix {
    QTemporaryDir dir;
    explicit Prefix(const QByteArray& shipped = "[Options]\nColumns=7\n") {
        QDir(dir.path()).mkpath("bin");
        QDir(dir.path()).mkpath("share/ferrolin");
        WriteBytes(dir.filePath("share/ferrolin/FERROLIN.INI"), shipped);
    }
    std::string Bin() const { return Path(dir.filePath("bin") + '/'); }
};

// Sets an environment variable for one test, and puts it back.
struct Variable {
    QByteArray name;
    QByteArray before;
    bool was;
    Variable(const char* key, const QByteArray& value, bool set = true)
        : name(key), before(qgetenv(key)), was(qEnvironmentVariableIsSet(key)) {
        set ? qputenv(key, value) : qunsetenv(key);
    }
    ~Variable() { was ? qputenv(name, before) : qunsetenv(name); }
};

}  // namespace

class TestProgramFiles : public QObject {
    Q_OBJECT

private slots:
    void userSettingsFile_data() {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("file");
        QTest::newRow("its own") << QByteArray("/srv/cfg") << true
                                 << "/srv/cfg/ferrolin/FERROLIN.INI";
        QTest::newRow("unset") << QByteArray() << false << "/home/u/.config/ferrolin/FERROLIN.INI";
        QTest::newRow("empty") << QByteArray("") << true << "/home/u/.config/ferrolin/FERROLIN.INI";
        QTest::newRow("not absolute")
            << QByteArray("cfg") << true << "/home/u/.config/ferrolin/FERROLIN.INI";
    }
    void userSettingsFile() {
        QFETCH(QByteArray, configHome);
        QFETCH(bool, set);
        QFETCH(QString, file);
        QCOMPARE(QString::fromStdString(
                     UserSettingsFile(set ? configHome.constData() : nullptr, "/home/u")),
                 file);
    }

    // Installed only where nothing stands beside the program and the shipped settings do.
    void portableOrInstalled() {
        Prefix prefix;
        const Variable config("XDG_CONFIG_HOME", "/srv/cfg");
        const ProgramFiles installed = LocateFiles(prefix.Bin());
        QVERIFY(installed.Installed());
        QCOMPARE(installed.settings, std::string("/srv/cfg/ferrolin/FERROLIN.INI"));
        // Named as the system names them, without the program's folder and "..".
        const std::string shared =
            Path(QFileInfo(prefix.dir.path()).canonicalFilePath() + "/share/ferrolin/");
        QCOMPARE(installed.data, shared + "FERROLIN.TXT");
        QCOMPARE(installed.shippedSettings, shared + "FERROLIN.INI");
        QCOMPARE(KeptFilesOf(installed).size(), std::size_t(3));
        // A link beside the program, even one to nothing, makes the folder portable.
        QVERIFY(
            QFile::link(prefix.dir.filePath("nowhere"), prefix.dir.filePath("bin/FERROLIN.INI")));
        QVERIFY(!LocateFiles(prefix.Bin()).Installed());
        QCOMPARE(LocateFiles(prefix.Bin()).settings, prefix.Bin() + "FERROLIN.INI");
        // No shipped settings: portable, and its missing file stops the start as it did.
        QTemporaryDir bare;
        const ProgramFiles portable = LocateFiles(Path(bare.path() + '/'));
        QVERIFY(!portable.Installed());
        LoadedState state;
        const auto problem = ReadStartupSettings(portable, '.', state);
        QVERIFY(problem && problem->fatal);
        QCOMPARE(problem->message, std::string("Initialisation file <FERROLIN.INI> not found, "
                                               "application will terminate"));
    }

    // The user's file gives its keys, the shipped file every other, its numbers in the
    // locale's separator; the shipped data's numbers too, read with a point.
    void installedSettingsRead() {
        Prefix prefix(
            "; shipped\n[Options]\nCarbonSteel=0.00000785\nStainlessSteel=0.00000833\n"
            "Columns=4\nStainlessOnly=Sch 5S,Sch 10S\n[Frame]\nFrameWidth=1100\n");
        WriteBytes(prefix.dir.filePath("share/ferrolin/FERROLIN.TXT"),
                   "Size/NB/OD/Sch 10/\n2\"/50/60.3/2.77/\n");
        QTemporaryDir home;
        const Variable config("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        QDir(home.path()).mkpath("ferrolin");
        WriteBytes(home.filePath("ferrolin/FERROLIN.INI"), "[Options]\nCarbonSteel=0,000008\n");
        const ProgramFiles files = LocateFiles(prefix.Bin());
        LoadedState state;
        QVERIFY(!StartUp(files, ',', state));
        QCOMPARE(state.settings.CarbonDensity, 0.000008f);
        QCOMPARE(state.settings.StainlessDensity, 0.00000833f);
        QCOMPARE(state.settings.ColumnCount, 4);
        QCOMPARE(state.settings.StainlessOnly, std::optional<std::string>("Sch 5S,Sch 10S"));
        QCOMPARE(state.frame->width, 1100);
        QCOMPARE(state.table.Cell(2, 1), std::string_view("60,3"));
        QCOMPARE(state.table.Cell(3, 1), std::string_view("2,77"));
        QCOMPARE(DataSeparatorOf(files, files.data, ','), '.');
        QCOMPARE(DataSeparatorOf(files, "/elsewhere/FERROLIN.TXT", ','), ',');
        // The user's file stays as the user wrote it.
        QCOMPARE(ReadBytes(home.filePath("ferrolin/FERROLIN.INI")),
                 QByteArray("[Options]\nCarbonSteel=0,000008\n"));
    }

    // A shipped data file is known by what it is, however its path is spelled; a file of
    // the same name elsewhere is the user's, in the locale's separator.
    void shippedDataKnownByWhatItIs() {
        Prefix prefix;
        const QString shared = prefix.dir.filePath("share/ferrolin/");
        WriteBytes(shared + "FERROLIN.TXT", "Size/NB/OD/\n");
        WriteBytes(shared + "FERROLIN-EN10220.TXT", "Size/NB/OD/\n");
        QTemporaryDir elsewhere;
        WriteBytes(elsewhere.filePath("FERROLIN.TXT"), "Size/NB/OD/\n");
        QVERIFY(QFile::link(shared + "FERROLIN.TXT", elsewhere.filePath("pipes.txt")));
        const ProgramFiles files = LocateFiles(prefix.Bin());
        const struct {
            QString path;
            char separator;
        } cases[] = {
            {shared + "FERROLIN.TXT", '.'},
            {prefix.dir.filePath("bin/../share/ferrolin/FERROLIN.TXT"), '.'},
            {prefix.dir.filePath("share/ferrolin//FERROLIN-EN10220.TXT"), '.'},
            {elsewhere.filePath("pipes.txt"), '.'},
            {elsewhere.filePath("FERROLIN.TXT"), ','},
            {elsewhere.filePath("missing.txt"), ','},
        };
        for (const auto& c : cases) {
            QCOMPARE(DataSeparatorOf(files, Path(c.path), ','), c.separator);
        }
        QCOMPARE(DataSeparatorOf(FilesIn(Path(shared)), Path(shared + "FERROLIN.TXT"), ','), ',');
        // The package's desktop entry launches the installed program, add-to-menu.sh's the
        // portable one.
        QCOMPARE(DesktopEntryName(files), "org.ferrolin.Ferrolin");
        QCOMPARE(DesktopEntryName(FilesIn(Path(shared))), "ferrolin");
    }

    // What stands at the user's file must be a file; a missing one is none yet, and its
    // folders are made with mode 0700 for the first save.
    void theUsersFile() {
        Prefix prefix;
        QTemporaryDir home;
        const Variable config("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        const ProgramFiles files = LocateFiles(prefix.Bin());
        LoadedState state;
        QVERIFY(!ReadStartupSettings(files, '.', state));
        QCOMPARE(state.settings.ColumnCount, 7);
        MakeSettingsFolder(files);
        for (const char* folder : {"/config", "/config/ferrolin"}) {
            struct stat status {};
            QCOMPARE(stat(QFile::encodeName(home.path() + folder).constData(), &status), 0);
            QCOMPARE(status.st_mode & 0777, 0700u);
        }
        QDir(home.path()).mkpath("config/ferrolin/FERROLIN.INI");  // a folder in its place
        const auto problem = ReadStartupSettings(files, '.', state);
        QVERIFY(problem && problem->fatal);
    }
};

QTEST_MAIN(TestProgramFiles)
#include "test_program_files.moc"

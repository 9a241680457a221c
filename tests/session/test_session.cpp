// The program's state without a window: the start-up steps and their fatal errors, the
// selection and what it keeps for the report, and the frame save.
#include "session/session.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <utility>

#include "errors/error.h"
#include "support/bytes.h"
#include "support/fake_frame.h"
#include "support/fake_view.h"
#include "support/files.h"

using namespace ferrolin;

namespace {

// One heading row and one size, so a loaded table has two rows. The wall of Sch 40 is in column 3,
// counted from 0.
const QByteArray kData = "Size/NB/OD/Sch 40/\n2\"/50/60.3/3.91/\n";

// A program with its settings and data files beside it in one folder, which is removed with the
// fixture.
struct Folder {
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(name); }
    Session MakeSession() const {
        return Session(QFile::encodeName(Path("ferrolin")).toStdString(), '.');
    }
};

// An installed program: a prefix with the shipped files, and a user's configuration folder
// of its own in XDG_CONFIG_HOME for the fixture's life.
struct Installed {
    QTemporaryDir prefix;
    QTemporaryDir home;
    // Initialisers run before the constructor's body, so these two still see the caller's
    // environment. The flag tells a variable that was not set from one set to nothing.
    QByteArray before = qgetenv("XDG_CONFIG_HOME");
    bool was = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");

    explicit Installed(const QByteArray& shipped) {
        QDir(prefix.path()).mkpath("bin");
        QDir(prefix.path()).mkpath("share/ferrolin");
        WriteBytes(prefix.filePath("share/ferrolin/FERROLIN.INI"), shipped);
        WriteBytes(prefix.filePath("share/ferrolin/FERROLIN.TXT"), kData);
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        // Makes the folder but no settings file, so a test starts without one unless it writes it
        // to Own().
        QDir(home.path()).mkpath("ferrolin");
    }
    // Puts the variable back, or removes it where it was not set, so that later tests do not find
    // a deleted folder in it.
    ~Installed() { was ? qputenv("XDG_CONFIG_HOME", before) : qunsetenv("XDG_CONFIG_HOME"); }
    // A copy would restore the environment a second time, while the other was still in use.
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    // The user's own settings file.
    QString Own() const { return home.filePath("ferrolin/FERROLIN.INI"); }
    std::string OwnPath() const { return QFile::encodeName(Own()).toStdString(); }
    // The messages name the shipped file by its canonical path, so links in the temporary folder's
    // path are resolved here. The user's path is compared as it was set.
    std::string Shipped() const {
        return QFile::encodeName(QFileInfo(prefix.path()).canonicalFilePath() +
                                 "/share/ferrolin/FERROLIN.INI")
            .toStdString();
    }
    // The separator stands for the user's locale; the files on disk are the same for each.
    Session MakeSession(char decimalSeparator = '.') const {
        return Session(QFile::encodeName(prefix.filePath("bin/ferrolin")).toStdString(),
                       decimalSeparator);
    }
};

// Valid densities and a full frame: a user's file that lacks a key has a good value to fall back
// on.
const QByteArray kShipped =
    "[Options]\nCarbonSteel=0.00000785\nStainlessSteel=0.00000833\n"
    "[Frame]\nFrameLeft=50\nFrameWidth=1100\nFrameTop=50\nFrameHeight=750\n";

}  // namespace

class TestSession : public QObject {
    Q_OBJECT

private slots:
    // Installed under a prefix, each user keeps an own settings file, made at the first save
    // with only what changed; the shipped files stay as they were shipped.
    void installedKeepsEachUsersOwn() {
        QTemporaryDir prefix;
        QDir(prefix.path()).mkpath("bin");
        QDir(prefix.path()).mkpath("share/ferrolin");
        const QByteArray shipped = "[Options]\nColumns=4\n[Frame]\nFrameWidth=1100\n";
        WriteBytes(prefix.filePath("share/ferrolin/FERROLIN.INI"), shipped);
        WriteBytes(prefix.filePath("share/ferrolin/FERROLIN.TXT"), kData);
        const std::string program =
            QFile::encodeName(prefix.filePath("bin/ferrolin")).toStdString();
        QTemporaryDir homes;
        // A null array stands for a variable that was not set.
        const QByteArray before = qEnvironmentVariableIsSet("XDG_CONFIG_HOME")
                                      ? qgetenv("XDG_CONFIG_HOME")
                                      : QByteArray();
        // A whole run of the program for one user: start, load, resize, save. The user's folder is
        // not made beforehand, so the save has to create it. A failed check in here leaves only
        // the lambda, not the test.
        const auto asUser = [&](const char* user, std::int32_t width) {
            qputenv("XDG_CONFIG_HOME", (homes.path() + '/' + user).toLocal8Bit());
            Session session(program, '.');
            FakeFrame frame;
            QVERIFY(!session.ReadSettings(frame));
            session.SetColumnCount();
            FakeView view;
            QVERIFY(!session.LoadTable(view));
            QCOMPARE(session.Table().RowCount(), 2);
            frame.width = width;
            session.SaveFrame(frame);
        };
        asUser("ann", 900);
        asUser("bob", 1200);
        // Restored before the checks below, since a failing one returns from the test at once.
        before.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", before);
        // Columns is set in the shipped file alone and no run changes it, so finding it in a
        // user's file would mean that shipped values were copied.
        for (const auto& [user, width] : {std::pair{"ann", "900"}, {"bob", "1200"}}) {
            const QByteArray own = ReadBytes(homes.path() + '/' + user + "/ferrolin/FERROLIN.INI");
            QVERIFY2(
                own.contains("FrameWidth=" + QByteArray(width) + "\n") && !own.contains("Columns"),
                own.constData());
        }
        QCOMPARE(ReadBytes(prefix.filePath("share/ferrolin/FERROLIN.INI")), shipped);
        // Nothing may be written beside the program either.
        QCOMPARE(QDir(prefix.filePath("bin")).entryList(QDir::Files), QStringList());
    }

    // Installed, the user's settings hold numbers any locale reads: the densities and a case
    // written under C read under a comma locale, and the case is saved with a point; a
    // sheet's title is text, kept as typed.
    void installedNumbersReadInEveryLocale() {
        // The comma is the separator of this session, while the file mixes points and a comma:
        // both densities must read.
        const Installed installed(kShipped);
        WriteBytes(installed.Own(),
                   "[Options]\nCarbonSteel=0.000008\nWater=0,000001\n"
                   "[Design]\nStress=137.9\nStressUnit=MPa\n[Sheet]\nRevision=1.2\n");
        Session session = installed.MakeSession(',');
        FakeFrame frame;
        QVERIFY(!session.ReadSettings(frame));
        QCOMPARE(session.Settings().CarbonDensity, 0.000008f);
        QCOMPARE(session.Settings().WaterDensity, std::optional<float>(0.000001f));
        // The stress stands in the file as 137.9 and is shown with the session's comma.
        QCOMPARE(session.UserCases().Fields<CheckKind::Pressure>().Text(DesignInput::Stress),
                 "137,9");
        QCOMPARE(session.UserCases().SheetTitle().Text(SheetField::Revision), "1.2");
        // The entry is a copy, so the new pressure reaches the session only through SetFields.
        DesignEntry entry = session.UserCases().Fields<CheckKind::Pressure>();
        entry.Text(DesignInput::Pressure) = "5,5";
        session.UserCases().SetFields<CheckKind::Pressure>(entry);
        // The only save in this test, so it has to write the case as well as the frame.
        session.SaveFrame(frame);
        const QByteArray saved = ReadBytes(installed.Own());
        // The typed 5,5 is stored as 5.5, while Water, which nobody changed, keeps the comma it
        // was written with.
        QVERIFY2(saved.contains("\nPressure=5.5\n") && saved.contains("\nStress=137.9\n") &&
                     saved.contains("\nWater=0,000001\n") && saved.contains("\nRevision=1.2\n"),
                 saved.constData());
    }

    // Installed, a window closed where it opened leaves the user's file without a frame, so
    // that a new version's default reaches the user; a frame the user chose is kept.
    void installedFrameWrittenWhereItChanged() {
        const Installed installed(kShipped);
        // One opening and closing of the window. A width of 0 means that the user leaves the frame
        // as the settings placed it.
        const auto run = [&](std::int32_t width) {
            Session session = installed.MakeSession();
            FakeFrame frame;
            QVERIFY(!session.ReadSettings(frame));
            if (width != 0) {
                frame.width = width;
            }
            session.SaveFrame(frame);
        };
        run(0);
        // The bare word catches the section header as well as its keys.
        QVERIFY(!ReadBytes(installed.Own()).contains("Frame"));
        run(900);
        const QByteArray chosen = ReadBytes(installed.Own());
        QVERIFY2(chosen.contains("\nFrameWidth=900\n"), chosen.constData());
        // The frame now opens at the user's 900 and closes there. The file must stay the same byte
        // for byte: an unmoved frame neither drops the user's width nor adds the other three keys.
        run(0);
        QCOMPARE(ReadBytes(installed.Own()), chosen);
    }

    // Installed, each problem of the settings names its file: a value by file and key, the
    // user's file where it has the key, a user's file that is no file with why, one that
    // cannot be written with why; a frame the settings stopped before is not written over
    // the user's.
    void installedProblemsNameTheirFile() {
        // The bad Water lands at the end of [Options], since it is put in just before the next
        // header.
        const Installed installed(QByteArray(kShipped).replace("[Frame]", "Water=abc\n[Frame]"));
        // Both files now hold a bad density. The user's CarbonSteel is the one reported, and Water
        // must not hide it.
        WriteBytes(installed.Own(), "[Options]\nCarbonSteel=0,0x\n[Frame]\nFrameWidth=900\n");
        {
            Session session = installed.MakeSession();
            FakeFrame frame;
            const auto problem = session.ReadSettings(frame);
            QVERIFY(problem && !problem->fatal);
            QCOMPARE(
                problem->message,
                installed.OwnPath() + ": CarbonSteel: '0,0x' is not a valid floating point value");
            // Reading stopped before the frame, so the fake frame does not hold the user's width.
            // Saving it must leave the 900 in the file.
            session.SaveFrame(frame);
            QVERIFY(ReadBytes(installed.Own()).contains("\nFrameWidth=900\n"));
        }
        // Without densities in the user's file the shipped ones are read, and the message has to
        // name the shipped file.
        WriteBytes(installed.Own(), "[Frame]\nFrameWidth=900\n");
        {
            Session session = installed.MakeSession();
            FakeFrame frame;
            const auto problem = session.ReadSettings(frame);
            QVERIFY(problem);
            QCOMPARE(problem->message,
                     installed.Shipped() + ": Water: 'abc' is not a valid floating point value");
        }
        QVERIFY(QFile::remove(installed.Own()));
        // A link to nothing is not the same as no file: the start must report it instead of going
        // on with the shipped settings.
        QVERIFY(QFile::link(installed.home.filePath("nowhere"), installed.Own()));
        // ReadSettings needs a frame it can change; the one made here lives until the end of the
        // comparison.
        QCOMPARE(installed.MakeSession().ReadSettings(*std::make_unique<FakeFrame>())->message,
                 "Initialisation file <" + installed.OwnPath() +
                     ">: No such file or directory, application will terminate");
        QVERIFY(QFile::remove(installed.Own()));
        // A folder under the file's name exists but cannot be read as a file, which gives another
        // reason in the same message.
        QVERIFY(QDir(installed.home.path()).mkpath("ferrolin/FERROLIN.INI"));
        QCOMPARE(installed.MakeSession().ReadSettings(*std::make_unique<FakeFrame>())->message,
                 "Initialisation file <" + installed.OwnPath() +
                     ">: Is a directory, application will terminate");
        QVERIFY(QDir(installed.Own()).removeRecursively());
        // A FIFO in the user file's place by the time of the save.
        Session session = installed.MakeSession();
        FakeFrame frame;
        QVERIFY(session.ReadSettings(frame).has_value());  // the shipped Water
        // Made only after the settings were read, so that the session meets it first at the save.
        // A plain open of a FIFO could wait for its other end without limit.
        QCOMPARE(mkfifo(QFile::encodeName(installed.Own()).constData(), 0600), 0);
        frame.width = 800;
        // Caught by hand, not with the macro that checks the type alone, since the message is what
        // matters here.
        try {
            session.SaveFrame(frame);
            QFAIL("the save went on");
        } catch (const Error& error) {
            QCOMPARE(error.Message(),
                     "Unable to write to " + installed.OwnPath() + ": not a regular file");
        }
    }

    // Installed, a user's file the user cannot read is said at the start, not passed over
    // for the shipped defaults: read as a plain user, since root reads any file.
    void installedUnreadableFileSaid() {
        const Installed installed(kShipped);
        WriteBytes(installed.Own(), "[Options]\nCarbonSteel=0.000008\n");
        QVERIFY(QFile::setPermissions(installed.Own(), {}));
        // QTemporaryDir makes its folders for their owner alone. Others get read and search rights
        // here, so that the child under another user id is stopped by the file's own permissions
        // and not by a folder above it.
        for (const QString& folder : {installed.prefix.path(), installed.home.path()}) {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
        }
        // Built before the fork, so the child compares with a text made under the parent's rights.
        const std::string want = "Unable to read " + installed.OwnPath() + ": Permission denied";
        // A process cannot take root back after giving it up, so the reading runs in a child and
        // the test process keeps its rights.
        const pid_t child = fork();
        if (child == 0) {
            // The group goes first: once the user id is no longer root, the group may not be
            // changed. A process that is not root skips both. Status 2 means that the rights could
            // not be dropped, 1 a wrong answer, 0 the expected one.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
                _exit(2);
            }
            FakeFrame frame;
            const auto problem = installed.MakeSession().ReadSettings(frame);
            // Ends the child without running the destructors of the parent's fixtures, which would
            // delete the folders the parent still uses.
            _exit(problem && !problem->fatal && problem->message == want ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // The exit status has a meaning only for a child that ended by itself, not by a signal.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void startUp_data() {
        QTest::addColumn<QByteArray>("settings");  // null: no file
        QTest::addColumn<QByteArray>("data");      // null: no file, "dir": a folder
        QTest::addColumn<QByteArray>("fatal");     // empty: none
        QTest::addColumn<int>("rows");             // when it starts
        QTest::newRow("both files")
            << QByteArray("[Options]\nColumns=4\n") << kData << QByteArray() << 2;
        QTest::newRow("no settings file")
            << QByteArray() << kData
            << QByteArray(
                   "Initialisation file <FERROLIN.INI> not found, application will "
                   "terminate")
            << 0;
        // The settings file here is empty but present, and that is enough: the start goes on to
        // the data file.
        QTest::newRow("no data file") << QByteArray("") << QByteArray()
                                      << QByteArray(
                                             "Pipe data file not found, application "
                                             "will terminate")
                                      << 0;
        QTest::newRow("a folder for the data file")
            << QByteArray("") << QByteArray("dir")
            << QByteArray("Pipe data file not found, application will terminate") << 0;
    }

    void startUp() {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, fatal);
        QFETCH(int, rows);
        Folder folder;
        // For the folder row no data file is written, which leaves its name free for mkdir.
        WriteProgramFiles(folder.dir.path(), settings, data == "dir" ? QByteArray() : data);
        if (data == "dir") {
            QVERIFY(QDir(folder.dir.path()).mkdir("FERROLIN.TXT"));
        }
        Session session = folder.MakeSession();
        // The program folder ends with a slash, ready for a file name to be added.
        QCOMPARE(session.ProgramFolder(), Bytes(QFile::encodeName(folder.dir.path() + '/')));
        FakeFrame frame;
        FakeView view;
        // The table is loaded only when the settings gave no problem, so one message at most is
        // compared.
        std::optional<StartupProblem> failure = session.ReadSettings(frame);
        if (!failure) {
            session.SetColumnCount();
            failure = session.LoadTable(view);
        }
        QCOMPARE(failure ? failure->message : std::string(), Bytes(fatal));
        // Each failure among these rows must be fatal; without a failure both sides are false.
        QCOMPARE(failure && failure->fatal, failure.has_value());
        if (!failure) {
            QCOMPARE(session.Table().RowCount(), rows);
            QCOMPARE(view.materials.size(), std::size_t{2});
            // The text shown while no cell has been selected.
            QCOMPARE(view.pipeSize, std::string("Not available."));
        }
        // For the row without a settings file both sides are empty, as a null QByteArray equals an
        // empty one.
        QCOMPARE(ReadBytes(folder.Path("FERROLIN.INI")), settings);  // read, never written
    }

    // The file has no CarbonSteel, a bad StainlessSteel and a good Columns. Carbon gets its
    // default, stainless stays 0, and the column count is not reached and stays 0 in spite of the
    // 4.
    void densityErrorKeepsWhatWasRead() {
        Folder folder;
        WriteBytes(folder.Path("FERROLIN.INI"), "[Options]\nStainlessSteel=x\nColumns=4\n");
        WriteBytes(folder.Path("FERROLIN.TXT"), kData);
        Session session = folder.MakeSession();
        FakeFrame frame;
        const std::optional<StartupProblem> problem = session.ReadSettings(frame);
        QVERIFY(problem && !problem->fatal);  // shown, and start-up goes on
        // With the files beside the program the message gives the value alone, without the file
        // and key that an installed program adds.
        QCOMPARE(problem->message, std::string("'x' is not a valid floating point value"));
        QCOMPARE(session.Settings().CarbonDensity, 0.00000785f);
        QCOMPARE(session.Settings().ColumnCount, 0);
        FakeView view;
        session.SetColumnCount();
        QVERIFY(!session.LoadTable(view));
        QCOMPARE(view.materialHint,
                 std::string("Carbon steel = 7.850E-06, Stainless steel = 0.000E+00"));
        // With a column count of 0 the table still has one column.
        QCOMPARE(session.Table().ColCount(), 1);
    }

    void selectionKeepsTheMaterialOfAnAcceptedCell() {
        Folder folder;
        WriteBytes(folder.Path("FERROLIN.INI"), "[Options]\nColumns=4\n");
        // The second size has a word for its outside diameter: the table loads, and only a
        // calculation on that row fails.
        WriteBytes(folder.Path("FERROLIN.TXT"), kData + "3\"/80/eighty/5.49/\n");
        Session session = folder.MakeSession();
        FakeFrame frame;
        FakeView view;
        QVERIFY(!session.ReadSettings(frame));
        session.SetColumnCount();
        QVERIFY(!session.LoadTable(view));

        view.materialIndex = 1;
        // Column 3, row 1: the Sch 40 wall of the 2" pipe. The settings give no densities, so
        // material 1 has the default 0.00000833.
        session.SelectCell(3, 1, view);
        QCOMPARE(session.CalculatedMaterial(), 1);
        QCOMPARE(session.Properties().Density, 0.00000833f);
        QCOMPARE(session.Properties().SizeText, std::string("2\""));

        view.materialIndex = 0;
        // Column 1 is the nominal bore, not a wall, so the cell is refused. The view already says
        // 0, but the kept material must match the values last calculated.
        session.SelectCell(1, 1, view);  // refused: the material stays that of the values
        QCOMPARE(session.CalculatedMaterial(), 1);
        QCOMPARE(view.pipeSize, std::string("Not available."));

        // Row 2 has a wall, so the cell is accepted and its material kept before the word in the
        // diameter stops the calculation.
        QVERIFY_THROWS_EXCEPTION(Error, session.SelectCell(3, 2, view));
        QCOMPARE(session.CalculatedMaterial(), 0);  // accepted, then failed
    }

    // With the files beside the program the four frame keys are all written, though only the left
    // edge moved. No data file is needed, as the table is not loaded.
    void frameIsSaved() {
        Folder folder;
        WriteBytes(folder.Path("FERROLIN.INI"), "[Options]\nColumns=4\n");
        Session session = folder.MakeSession();
        FakeFrame frame;
        QVERIFY(!session.ReadSettings(frame));
        frame.left = 7;
        session.SaveFrame(frame);
        QCOMPARE(ReadBytes(folder.Path("FERROLIN.INI")),
                 QByteArray("[Options]\nColumns=4\n[Frame]\nFrameLeft=7\nFrameWidth=1000\n"
                            "FrameTop=50\nFrameHeight=750\n"));  // the defaults of a read
    }
};

QTEST_APPLESS_MAIN(TestSession)
#include "test_session.moc"

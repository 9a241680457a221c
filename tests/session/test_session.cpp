// The program's state without a window: the start-up steps and their fatal errors, the
// selection and what it keeps for the report, and the frame save.
#include "session/session.h"

#include <QDir>
#include <QTemporaryDir>
#include <utility>

#include "errors/error.h"
#include "support/bytes.h"
#include "support/fake_frame.h"
#include "support/fake_view.h"
#include "support/files.h"

using namespace ferrolin;

namespace {

const QByteArray kData = "Size/NB/OD/Sch 40/\n2\"/50/60.3/3.91/\n";

struct Folder {
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(name); }
    Session MakeSession() const {
        return Session(QFile::encodeName(Path("ferrolin")).toStdString(), '.');
    }
};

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
        const QByteArray before = qEnvironmentVariableIsSet("XDG_CONFIG_HOME")
                                      ? qgetenv("XDG_CONFIG_HOME")
                                      : QByteArray();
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
        before.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", before);
        for (const auto& [user, width] : {std::pair{"ann", "900"}, {"bob", "1200"}}) {
            const QByteArray own = ReadBytes(homes.path() + '/' + user + "/ferrolin/FERROLIN.INI");
            QVERIFY2(
                own.contains("FrameWidth=" + QByteArray(width) + "\n") && !own.contains("Columns"),
                own.constData());
        }
        QCOMPARE(ReadBytes(prefix.filePath("share/ferrolin/FERROLIN.INI")), shipped);
        QCOMPARE(QDir(prefix.filePath("bin")).entryList(QDir::Files), QStringList());
    }

    // Installed, the user's settings hold numbers any locale reads: the densities and a case
    // written under C read under a comma locale, and the case is saved with a point; a
    // sheet's title is text, kept as typed.
    void installedNumbersReadInEveryLocale() {
        QTemporaryDir prefix;
        QDir(prefix.path()).mkpath("bin");
        QDir(prefix.path()).mkpath("share/ferrolin");
        WriteBytes(prefix.filePath("share/ferrolin/FERROLIN.INI"),
                   "[Options]\nCarbonSteel=0.00000785\nStainlessSteel=0.00000833\n");
        WriteBytes(prefix.filePath("share/ferrolin/FERROLIN.TXT"), kData);
        QTemporaryDir home;
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        const bool was = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        QDir(home.path()).mkpath("ferrolin");
        const QString own = home.filePath("ferrolin/FERROLIN.INI");
        WriteBytes(own,
                   "[Options]\nCarbonSteel=0.000008\nWater=0,000001\n"
                   "[Design]\nStress=137.9\nStressUnit=MPa\n[Sheet]\nRevision=1.2\n");
        Session session(QFile::encodeName(prefix.filePath("bin/ferrolin")).toStdString(), ',');
        FakeFrame frame;
        QVERIFY(!session.ReadSettings(frame));
        QCOMPARE(session.Settings().CarbonDensity, 0.000008f);
        QCOMPARE(session.Settings().WaterDensity, std::optional<float>(0.000001f));
        QCOMPARE(session.UserCases().DesignFields().Text(DesignInput::Stress), "137,9");
        QCOMPARE(session.UserCases().SheetTitle().Text(SheetField::Revision), "1.2");
        DesignEntry entry = session.UserCases().DesignFields();
        entry.Text(DesignInput::Pressure) = "5,5";
        session.UserCases().SetDesignFields(entry);
        session.SaveFrame(frame);
        was ? qputenv("XDG_CONFIG_HOME", before) : qunsetenv("XDG_CONFIG_HOME");
        const QByteArray saved = ReadBytes(own);
        QVERIFY2(saved.contains("\nPressure=5.5\n") && saved.contains("\nStress=137.9\n") &&
                     saved.contains("\nWater=0,000001\n") && saved.contains("\nRevision=1.2\n"),
                 saved.constData());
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
        WriteProgramFiles(folder.dir.path(), settings, data == "dir" ? QByteArray() : data);
        if (data == "dir") {
            QVERIFY(QDir(folder.dir.path()).mkdir("FERROLIN.TXT"));
        }
        Session session = folder.MakeSession();
        QCOMPARE(session.ProgramFolder(), Bytes(QFile::encodeName(folder.dir.path() + '/')));
        FakeFrame frame;
        FakeView view;
        std::optional<StartupProblem> failure = session.ReadSettings(frame);
        if (!failure) {
            session.SetColumnCount();
            failure = session.LoadTable(view);
        }
        QCOMPARE(failure ? failure->message : std::string(), Bytes(fatal));
        QCOMPARE(failure && failure->fatal, failure.has_value());
        if (!failure) {
            QCOMPARE(session.Table().RowCount(), rows);
            QCOMPARE(view.materials.size(), std::size_t{2});
            QCOMPARE(view.pipeSize, std::string("Not available."));
        }
        QCOMPARE(ReadBytes(folder.Path("FERROLIN.INI")), settings);  // read, never written
    }

    void densityErrorKeepsWhatWasRead() {
        Folder folder;
        WriteBytes(folder.Path("FERROLIN.INI"), "[Options]\nStainlessSteel=x\nColumns=4\n");
        WriteBytes(folder.Path("FERROLIN.TXT"), kData);
        Session session = folder.MakeSession();
        FakeFrame frame;
        const std::optional<StartupProblem> problem = session.ReadSettings(frame);
        QVERIFY(problem && !problem->fatal);  // shown, and start-up goes on
        QCOMPARE(problem->message, std::string("'x' is not a valid floating point value"));
        QCOMPARE(session.Settings().CarbonDensity, 0.00000785f);
        QCOMPARE(session.Settings().ColumnCount, 0);
        FakeView view;
        session.SetColumnCount();
        QVERIFY(!session.LoadTable(view));
        QCOMPARE(view.materialHint,
                 std::string("Carbon steel = 7.850E-06, Stainless steel = 0.000E+00"));
        QCOMPARE(session.Table().ColCount(), 1);
    }

    void selectionKeepsTheMaterialOfAnAcceptedCell() {
        Folder folder;
        WriteBytes(folder.Path("FERROLIN.INI"), "[Options]\nColumns=4\n");
        WriteBytes(folder.Path("FERROLIN.TXT"), kData + "3\"/80/eighty/5.49/\n");
        Session session = folder.MakeSession();
        FakeFrame frame;
        FakeView view;
        QVERIFY(!session.ReadSettings(frame));
        session.SetColumnCount();
        QVERIFY(!session.LoadTable(view));

        view.materialIndex = 1;
        session.SelectCell(3, 1, view);
        QCOMPARE(session.CalculatedMaterial(), 1);
        QCOMPARE(session.Properties().Density, 0.00000833f);
        QCOMPARE(session.Properties().SizeText, std::string("2\""));

        view.materialIndex = 0;
        session.SelectCell(1, 1, view);  // refused: the material stays that of the values
        QCOMPARE(session.CalculatedMaterial(), 1);
        QCOMPARE(view.pipeSize, std::string("Not available."));

        QVERIFY_THROWS_EXCEPTION(Error, session.SelectCell(3, 2, view));
        QCOMPARE(session.CalculatedMaterial(), 0);  // accepted, then failed
    }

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

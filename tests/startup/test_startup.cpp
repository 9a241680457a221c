// The start-up both programs share: the same cases through the window's steps, which go on
// after a density that does not convert, and through the one-go start-up of ferrolin-table,
// which stops there; the same messages either way.
#include "startup/startup.h"

#include <QDir>
#include <QTemporaryDir>

#include "support/bytes.h"
#include "support/files.h"

using namespace ferrolin;

namespace {

const QByteArray kData = "Size/NB/OD/Sch 40/\n2\"/50/60.3/3.91/\n";

struct Outcome {
    std::optional<StartupProblem> problem;
    LoadedState state;
};

ProgramFiles Files(const QTemporaryDir& dir) {
    return FilesIn(QFile::encodeName(dir.path() + '/').toStdString());
}

// The window reads the settings, and after a problem that is not fatal goes on with the
// data file.
Outcome WindowSteps(const ProgramFiles& files) {
    Outcome out;
    out.problem = ReadStartupSettings(files, '.', out.state);
    if (out.problem && out.problem->fatal) {
        return out;
    }
    SetColumnCount(out.state);
    if (auto fatal = FindDataFile(files)) {
        out.problem = fatal;
        return out;
    }
    LoadTable(files, '.', out.state);
    return out;
}

Outcome ProgramStartUp(const ProgramFiles& files) {
    Outcome out;
    out.problem = StartUp(files, '.', out.state);
    return out;
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

    void cases() {
        QTest::addColumn<QByteArray>("settings");  // null: no file
        QTest::addColumn<QByteArray>("data");      // null: no file, "dir": a folder
        QTest::addColumn<bool>("fatal");
        QTest::addColumn<QByteArray>("message");  // empty: no problem
        QTest::addColumn<int>("windowRows");      // lines the window loads
        QTest::newRow("both found") << QByteArray("[Options]\nColumns=4\n[Frame]\nFrameLeft=7\n")
                                    << kData << false << QByteArray() << 2;
        QTest::newRow("missing settings")
            << QByteArray() << kData << true
            << QByteArray(
                   "Initialisation file <FERROLIN.INI> not found, application will "
                   "terminate")
            << 0;
        QTest::newRow("missing data")
            << QByteArray("") << QByteArray() << true
            << QByteArray("Pipe data file not found, application will terminate") << 0;
        QTest::newRow("a folder for the data")
            << QByteArray("") << QByteArray("dir") << true
            << QByteArray("Pipe data file not found, application will terminate") << 0;
        QTest::newRow("bad density")
            << QByteArray("[Options]\nCarbonSteel=7,85e-6\nColumns=4\n") << kData << false
            << QByteArray("'7,85e-6' is not a valid floating point value") << 2;
        QTest::newRow("bad water")
            << QByteArray("[Options]\nColumns=4\nWater=wet\n") << kData << false
            << QByteArray("'wet' is not a valid floating point value") << 2;
    }

    static void Run(Outcome (*path)(const ProgramFiles&), Outcome& out) {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, data);
        QTemporaryDir dir;
        WriteProgramFiles(dir.path(), settings, data == "dir" ? QByteArray() : data);
        if (data == "dir") {
            QDir(dir.path()).mkdir("FERROLIN.TXT");
        }
        out = path(Files(dir));
        if (!settings.isNull()) {
            // Read, never written.
            QCOMPARE(ReadBytes(dir.filePath("FERROLIN.INI")), settings);
        }
    }

private slots:
    void windowPath_data() { cases(); }
    void windowPath() {
        QFETCH(bool, fatal);
        QFETCH(QByteArray, message);
        QFETCH(int, windowRows);
        Outcome out;
        Run(WindowSteps, out);
        QCOMPARE(out.problem ? out.problem->message : std::string(), Bytes(message));
        QCOMPARE(out.problem && out.problem->fatal, fatal);
        QCOMPARE(int{out.state.rowCounter}, windowRows);
    }

    void programPath_data() { cases(); }
    void programPath() {
        QFETCH(bool, fatal);
        QFETCH(QByteArray, message);
        Outcome out;
        Run(ProgramStartUp, out);
        QCOMPARE(out.problem ? out.problem->message : std::string(), Bytes(message));
        QCOMPARE(out.problem && out.problem->fatal, fatal);
        // A problem of either kind ends the program before it loads anything.
        QCOMPARE(int{out.state.rowCounter}, out.problem ? 0 : 2);
    }

    // A settings file given by its path (ferrolin-table's --ini) is named as given.
    void missingSettingsFileIsNamedAsGiven() {
        QTemporaryDir dir;
        ProgramFiles files = Files(dir);
        files.settings = QFile::encodeName(dir.filePath("other.ini")).toStdString();
        LoadedState state;
        const auto problem = StartUp(files, '.', state);
        QVERIFY(problem && problem->fatal);
        QCOMPARE(problem->message,
                 std::string("Initialisation file <other.ini> not found, application will "
                             "terminate"));
    }

    // The frame is kept apart, and only when reading got as far as its keys.
    void frameKeptApart() {
        QTemporaryDir dir;
        WriteProgramFiles(dir.path(), "[Frame]\nFrameLeft=-3\nFrameHeight=400\n", kData);
        LoadedState state;
        QVERIFY(!StartUp(Files(dir), '.', state));
        QVERIFY(state.frame.has_value());
        QCOMPARE(state.frame->left, -3);
        QCOMPARE(state.frame->width, 1000);
        QCOMPARE(state.frame->top, 50);
        QCOMPARE(state.frame->height, 400);
        QCOMPARE(state.settings.ColumnCount, 21);

        WriteProgramFiles(dir.path(), "[Options]\nStainlessSteel=x\n[Frame]\nFrameLeft=1\n", kData);
        LoadedState failed;
        QVERIFY(StartUp(Files(dir), '.', failed).has_value());
        QVERIFY(!failed.frame.has_value());
        QCOMPARE(failed.settings.CarbonDensity, 0.00000785f);
        QCOMPARE(failed.settings.ColumnCount, 0);

        // The water is read after the frame: when it fails, the frame stands.
        WriteProgramFiles(dir.path(), "[Options]\nWater=\n[Frame]\nFrameLeft=123\n", kData);
        LoadedState wet;
        QVERIFY(StartUp(Files(dir), '.', wet).has_value());
        QVERIFY(wet.frame.has_value());
        QCOMPARE(wet.frame->left, 123);
        QVERIFY(!wet.settings.WaterDensity.has_value());
    }
};

QTEST_APPLESS_MAIN(TestStartup)
#include "test_startup.moc"

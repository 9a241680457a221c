/*
 * Checks AccessSettings in both directions: reading a settings file into a SettingsValues and a
 * frame, and writing the frame back into the file. Its mode argument chooses the direction. The
 * tables pair the bytes of a file with the expected values, error text or resulting bytes, and
 * each test works on a temporary file of its own. Reading converts the carbon density first, then
 * the stainless one, and the optional water density last; a failed conversion throws and leaves
 * whatever would have followed untouched. Many tests therefore compare the untouched values and
 * the file bytes as well as the result.
 */
#include "settings/access_settings.h"

#include <QFile>
#include <QTemporaryDir>

#include "errors/error.h"
#include "support/bytes.h"
#include "support/fake_frame.h"
#include "support/files.h"

using namespace ferrolin;

namespace {

// The folder is declared before the path because members are initialised in that order and the
// path is made from the folder. The file disappears with this object.
struct SettingsFile {
    QTemporaryDir dir;
    std::string path;

    explicit SettingsFile(const QByteArray& bytes)
        : path(dir.filePath("FERROLIN.INI").toStdString()) {
        Write(bytes);
    }
    // Const, since only the file on disk changes and no member does; tests can hold a const
    // SettingsFile.
    void Write(const QByteArray& bytes) const { WriteBytes(QString::fromStdString(path), bytes); }
    QByteArray Read() const { return ReadBytes(QString::fromStdString(path)); }
};

}  // namespace

class TestAccessSettings : public QObject {
    Q_OBJECT

private slots:
    // Every row gives the complete outcome, so a key missing from the file is expected with its
    // default: 21 columns, the two densities, and the frame values below.
    void reading_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<char>("separator");
        QTest::addColumn<float>("carbon");
        QTest::addColumn<float>("stainless");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("frame");  // left, width, top, height

        const QList<int> defaults{50, 1000, 50, 750};
        QTest::newRow("empty file: every default")
            << QByteArray() << '.' << 0.00000785f << 0.00000833f << 21 << defaults;
        // Integers may be hexadecimal: 0x18 gives 24 and $10 gives 16. A height of x is no integer
        // and falls back to 750, while a left edge of -3000 is kept as it is, since a window may
        // stand left of the main screen.
        QTest::newRow("every key")
            << QByteArray(
                   "[Options]\nCarbonSteel=0.0000079\nStainlessSteel=8e-6\nColumns=0x18\n"
                   "[Frame]\nFrameLeft=-3000\nFrameWidth=200\nFrameTop=$10\nFrameHeight=x\n")
            << '.' << 0.0000079f << 8e-6f << 24 << QList<int>{-3000, 200, 16, 750};
        QTest::newRow("exponent and full form agree")
            << QByteArray("[Options]\nCarbonSteel=7.85E-6\n") << '.' << 0.00000785f << 0.00000833f
            << 21 << defaults;
        // Both densities are given because a missing one would be converted from a default text
        // with a point, which fails when the separator is a comma.
        QTest::newRow("comma locale")
            << QByteArray("[Options]\nCarbonSteel=0,00000785\nStainlessSteel=0,00000833\n") << ','
            << 0.00000785f << 0.00000833f << 21 << defaults;
        // Zero is a valid integer, so the default of 21 does not apply; the value is raised to the
        // minimum of 1.
        QTest::newRow("columns 0 is one column") << QByteArray("[Options]\nColumns=0\n") << '.'
                                                 << 0.00000785f << 0.00000833f << 1 << defaults;
        QTest::newRow("columns negative is one column")
            << QByteArray("[Options]\nColumns=-4\n") << '.' << 0.00000785f << 0.00000833f << 1
            << defaults;
        // 99999999 fits in 32 bits and is read as a number, then lowered to 32767.
        QTest::newRow("columns beyond the table's limit")
            << QByteArray("[Options]\nColumns=99999999\n") << '.' << 0.00000785f << 0.00000833f
            << 32767 << defaults;
        // Text that is not a whole number gives the default 21, not the leading 2.
        QTest::newRow("columns not a number") << QByteArray("[Options]\nColumns=2.5\n") << '.'
                                              << 0.00000785f << 0.00000833f << 21 << defaults;
        // 1e-40 is below the smallest normal single, about 1.18e-38, but can still be stored with
        // less precision. It is accepted and not rounded to zero.
        QTest::newRow("tiny density is a denormal")
            << QByteArray("[Options]\nCarbonSteel=1e-40\n") << '.' << 1e-40f << 0.00000833f << 21
            << defaults;
        // The mark must not hide the first section header. The first Columns wins over its repeat
        // and over a later section whose name differs only in case, so the result is 5.
        QTest::newRow("byte-order mark and duplicates")
            << QByteArray("\xEF\xBB\xBF[Options]\nColumns=5\nColumns=6\n[options]\nColumns=7\n")
            << '.' << 0.00000785f << 0.00000833f << 5 << defaults;
    }

    void reading() {
        QFETCH(QByteArray, file);
        QFETCH(char, separator);
        QFETCH(float, carbon);
        QFETCH(float, stainless);
        QFETCH(int, columns);
        QFETCH(QList<int>, frame);
        SettingsFile settings(file);
        SettingsValues values;
        FakeFrame window;
        AccessSettings(kReadSettings, settings.path, separator, values, window);
        // QCOMPARE allows floats a small relative difference. Against an expected 0.0f, as in the
        // failure tests, only zero passes.
        QCOMPARE(values.CarbonDensity, carbon);
        QCOMPARE(values.StainlessDensity, stainless);
        QCOMPARE(values.ColumnCount, columns);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{window.left, window.width, window.top, window.height}), frame);
        QCOMPARE(settings.Read(), file);  // reading writes nothing
    }

    // A density that fails stops the reading: every later value keeps what it had.
    void densityFailures_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("message");
        // What the carbon density holds after the failure: 0 if it failed itself, its default if
        // the stainless density failed after it.
        QTest::addColumn<float>("carbon");

        // A key with nothing after the equals sign counts as present, so its empty text is
        // converted and fails; the default is only for a missing key.
        QTest::newRow("empty carbon value") << QByteArray("[Options]\nCarbonSteel=\n") << '.'
                                            << "'' is not a valid floating point value" << 0.0f;
        QTest::newRow("stainless not a number")
            << QByteArray("[Options]\nStainlessSteel=abc\nColumns=9\n") << '.'
            << "'abc' is not a valid floating point value" << 0.00000785f;
        // Neither density is in the file. The default is itself a text with a point and goes
        // through the same conversion, so it fails under a comma.
        QTest::newRow("default text under a comma locale")
            << QByteArray("[Options]\n") << ','
            << "'0.00000785' is not a valid floating point value" << 0.0f;
        // 1e39 is a well-formed number but exceeds the largest single, about 3.4e38, hence a
        // different message.
        QTest::newRow("carbon beyond single range") << QByteArray("[Options]\nCarbonSteel=1e39\n")
                                                    << '.' << "Floating point overflow" << 0.0f;
    }

    void densityFailures() {
        QFETCH(QByteArray, file);
        QFETCH(char, separator);
        QFETCH(QString, message);
        QFETCH(float, carbon);
        // The frame keys are there to be ignored: had the reading gone on, the window would show 1
        // and 2.
        SettingsFile settings(file + "[Frame]\nFrameLeft=1\nFrameWidth=2\n");
        SettingsValues values;
        FakeFrame window;
        // An untouched frame supplies the starting values to compare with, so the test does not
        // repeat them.
        const FakeFrame designed;
        try {
            AccessSettings(kReadSettings, settings.path, separator, values, window);
            // QFAIL returns from the test, so the checks below run only after an Error was caught.
            QFAIL("the reading did not fail");
        } catch (const Error& error) {
            QCOMPARE(QString::fromStdString(error.Message()), message);
        }
        QCOMPARE(values.CarbonDensity, carbon);
        // Zero in every row, since the stainless density either failed or was never reached.
        QCOMPARE(values.StainlessDensity, 0.0f);
        QCOMPARE(values.ColumnCount, 0);
        QCOMPARE(window.left, designed.left);
        QCOMPARE(window.width, designed.width);
    }

    // The optional Water key: read last, with the densities' rule; absent it converts
    // nothing, so a comma file without it reads under a comma locale; never written.
    void water_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<char>("separator");
        QTest::addColumn<float>("water");  // 0: absent
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("absent") << QByteArray("[Options]\nColumns=4\n") << '.' << 0.0f
                                << QByteArray();
        // The counterpart of the density default that fails under a comma: no default text stands
        // behind Water, so its absence is harmless with either separator.
        QTest::newRow("absent, comma file under a comma locale")
            << QByteArray("[Options]\nCarbonSteel=0,00000785\nStainlessSteel=0,00000833\n") << ','
            << 0.0f << QByteArray();
        QTest::newRow("present") << QByteArray("[Options]\nWater=0.00000102\n") << '.'
                                 << 0.00000102f << QByteArray();
        QTest::newRow("present, comma") << QByteArray(
                                               "[Options]\nCarbonSteel=0,00000785\n"
                                               "StainlessSteel=0,00000833\nWater=1,02e-6\n")
                                        << ',' << 1.02e-6f << QByteArray();
        QTest::newRow("present and bad") << QByteArray("[Options]\nWater=wet\n") << '.' << 0.0f
                                         << QByteArray("'wet' is not a valid floating point value");
        QTest::newRow("present and empty") << QByteArray("[Options]\nWater=\n") << '.' << 0.0f
                                           << QByteArray("'' is not a valid floating point value");
        // The densities have commas and pass, so the failure can come only from the point in
        // Water.
        QTest::newRow("point under a comma locale")
            << QByteArray(
                   "[Options]\nCarbonSteel=0,00000785\nStainlessSteel=0,00000833\n"
                   "Water=0.000001\n")
            << ',' << 0.0f << QByteArray("'0.000001' is not a valid floating point value");
        // The Water value is valid, but the carbon density fails first, so it is never read and
        // stays absent.
        QTest::newRow("a density fails first")
            << QByteArray("[Options]\nCarbonSteel=x\nWater=0.000002\n") << '.' << 0.0f
            << QByteArray("'x' is not a valid floating point value");
        QTest::newRow("overflow") << QByteArray("[Options]\nWater=1e39\n") << '.' << 0.0f
                                  << QByteArray("Floating point overflow");
    }

    void water() {
        QFETCH(QByteArray, file);
        QFETCH(char, separator);
        QFETCH(float, water);
        QFETCH(QByteArray, error);
        // The section holds all four frame keys, written as the program writes them, so that
        // saving the same values again can give the same bytes.
        const QByteArray original =
            file + "[Frame]\nFrameLeft=123\nFrameWidth=1000\nFrameTop=77\nFrameHeight=750\n";
        const SettingsFile settings(original);
        SettingsValues values;
        FakeFrame frame;
        std::string message;
        // Rows with an expected error carry on after it, because the later save has to work from
        // whatever the failed reading left. Without an error the message stays empty.
        try {
            AccessSettings(kReadSettings, settings.path, separator, values, frame);
        } catch (const Error& failure) {
            message = failure.Message();
        }
        QCOMPARE(message, Bytes(error));
        // An absent density and a failed one both leave the optional empty, which is compared as
        // 0.
        QCOMPARE(values.WaterDensity.value_or(0.0f), water);
        if (!error.isEmpty() && !error.startsWith("'x'")) {
            QCOMPARE(frame.left, 123);  // the frame was read before the water
        }
        // Close writes the frame it read, and the file stays as it was, byte for byte.
        AccessSettings(kWriteFrame, settings.path, separator, values, frame);
        // In the row that fails at 'x' the frame was never read. It still has its own starting
        // values, so the save changes the file and the bytes cannot match.
        if (!error.startsWith("'x'")) {
            QCOMPARE(settings.Read(), original);
        }
    }

    void writingTouchesOnlyTheFrameKeys_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("expected");
        // The new section goes to the end and takes over the CR LF line ends of the file. The
        // comment and the blanks around the existing equals sign stay.
        QTest::newRow("only options gains a frame section")
            << QByteArray("; densities\r\n[Options]\r\nCarbonSteel = 0.0000079\r\n")
            << QByteArray(
                   "; densities\r\n[Options]\r\nCarbonSteel = 0.0000079\r\n[Frame]\r\n"
                   "FrameLeft=-20\r\nFrameWidth=800\r\nFrameTop=30\r\nFrameHeight=600\r\n");
        // A key is matched without regard to case and keeps its spelling and place. The missing
        // width and top follow the last key of the section, not the end of the file.
        QTest::newRow("existing keys replaced in place")
            << QByteArray("[Frame]\nframeheight=1\nFrameLeft=2\n[Options]\nColumns=21\n")
            << QByteArray(
                   "[Frame]\nframeheight=600\nFrameLeft=-20\nFrameWidth=800\n"
                   "FrameTop=30\n[Options]\nColumns=21\n");
    }

    void writingTouchesOnlyTheFrameKeys() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, expected);
        SettingsFile settings(file);
        SettingsValues values;
        FakeFrame window;
        // Four different values, so that a mix-up between two keys would show in the expected
        // bytes.
        window.left = -20;
        window.width = 800;
        window.top = 30;
        window.height = 600;
        AccessSettings(kWriteFrame, settings.path, '.', values, window);
        QCOMPARE(settings.Read(), expected);
        QCOMPARE(values.ColumnCount, 0);  // writing reads nothing
    }

    // The left edge is set to 7 because a fresh frame starts at 342, so a 7 can only come from the
    // file. The other three are the starting values of a FakeFrame and differ from the reading
    // defaults 1000, 50 and 750, which would appear if a key had not been written.
    void writtenFrameReadsBack() {
        SettingsFile settings("[Options]\nColumns=12\n");
        FakeFrame closing;
        closing.left = 7;
        SettingsValues values;
        AccessSettings(kWriteFrame, settings.path, '.', values, closing);
        FakeFrame next;
        AccessSettings(kReadSettings, settings.path, '.', values, next);
        QCOMPARE((QList<int>{next.left, next.width, next.top, next.height}),
                 (QList<int>{7, 741, 153, 609}));
        QCOMPARE(values.ColumnCount, 12);
    }

    // Where the platform cannot tell the window's position, its edges stay as the file
    // has them (or stay out of a file without them) and the size is written.
    void unknownPositionKeepsTheEdges_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("edges in the file")
            << QByteArray("[Frame]\nFrameLeft=123\nFrameWidth=900\nFrameTop=77\nFrameHeight=700\n")
            << QByteArray("[Frame]\nFrameLeft=123\nFrameWidth=640\nFrameTop=77\nFrameHeight=480\n");
        // With no edges to keep, only the two size keys are added, so a later read takes the
        // default position.
        QTest::newRow("no frame section") << QByteArray("[Options]\nColumns=21\n")
                                          << QByteArray(
                                                 "[Options]\nColumns=21\n[Frame]\n"
                                                 "FrameWidth=640\nFrameHeight=480\n");
    }

    void unknownPositionKeepsTheEdges() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const SettingsFile settings(before);
        FakeFrame frame;
        frame.left = -3;  // what a Wayland window reports: not where it stands
        frame.top = -30;
        frame.width = 640;
        frame.height = 480;
        // This flag alone holds back the edges; -3 and -30 would be valid values to write, as
        // negative edges are elsewhere in these tests.
        frame.positionKnown = false;
        SettingsValues values;
        AccessSettings(kWriteFrame, settings.path, '.', values, frame);
        QCOMPARE(settings.Read(), after);
    }

    // A mode that is neither reading nor writing returns without an exception, and leaves both the
    // values and the file alone.
    void otherModesDoNothing() {
        SettingsFile settings("[Options]\nColumns=12\n");
        SettingsValues values;
        FakeFrame window;
        for (const std::uint8_t mode : {std::uint8_t{2}, std::uint8_t{255}}) {
            AccessSettings(mode, settings.path, '.', values, window);
        }
        QCOMPARE(values.ColumnCount, 0);
        QCOMPARE(settings.Read(), QByteArray("[Options]\nColumns=12\n"));
    }

    // Replacing the file under the name it was given would turn the link into a plain file and
    // leave the target old. The save must reach the target and keep the link.
    void symbolicLinkIsFollowed() {
        SettingsFile settings("[Options]\nColumns=12\n");
        const QString link = settings.dir.filePath("link.ini");
        QVERIFY(QFile::link(QString::fromStdString(settings.path), link));
        SettingsValues values;
        FakeFrame window;
        AccessSettings(kWriteFrame, link.toStdString(), '.', values, window);
        QVERIFY(QFileInfo(link).isSymLink());
        // 342 is the left edge a FakeFrame starts with, read here from the target and not through
        // the link.
        QVERIFY(settings.Read().contains("FrameLeft=342"));
    }

    void permissionsAreKept() {
        SettingsFile settings("[Options]\n");
        QFile file(QString::fromStdString(settings.path));
        // Owner read and write plus group read, 0640 in octal. It differs from the usual modes of
        // a new file, so a replacement that did not copy the mode would show.
        const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(file.setPermissions(mode));
        SettingsValues values;
        FakeFrame window;
        AccessSettings(kWriteFrame, settings.path, '.', values, window);
        // Qt also reports the rights of the current user, in the bits of 0x0700. The mask drops
        // these and keeps owner, group and others, which are the bits set above.
        QCOMPARE(QFile(QString::fromStdString(settings.path)).permissions() & 0x7077, mode);
        // Hidden files are counted too, so a temporary file left beside the settings would make
        // this 2.
        QCOMPARE(QDir(settings.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
};

QTEST_APPLESS_MAIN(TestAccessSettings)
#include "test_access_settings.moc"

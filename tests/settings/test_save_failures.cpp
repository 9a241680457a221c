// Saving the window frame where it really cannot be done: a read-only folder or file, a
// full disk, and a save killed half way. Root ignores file permissions, so the writer runs
// as a child without the capabilities that override them, or inside a mount namespace of
// its own with a tiny tmpfs.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <iostream>

#include "errors/error.h"
#include "settings/access_settings.h"
#include "support/bytes.h"
#include "support/fake_frame.h"
#include "support/files.h"

using namespace ferrolin;

namespace {

constexpr const char* kChildFlag = "--write-frame";
const QByteArray kOriginal = "[Options]\nColumns=21\n[Frame]\nFrameLeft=50\n";

// The child: writes a frame whose width is argv[3] (repeatedly with --loop) and prints the
// error, if any.
int WriteFrameChild(const char* path, const char* width, bool loop) {
    FakeFrame frame;
    frame.width = std::atoi(width);
    SettingsValues values;
    do {
        try {
            AccessSettings(kWriteFrame, path, '.', values, frame);
        } catch (const Error& error) {
            std::cout << error.Message() << std::flush;
            return 1;
        }
        frame.width = frame.width == 1000 ? 123456789 : 1000;
    } while (loop);
    return 0;
}

QString Self() { return QFile::symLinkTarget("/proc/self/exe"); }

struct Result {
    int exitCode = -1;
    QString output;
};

Result Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

QStringList WithoutDacCapabilities(const QStringList& command) {
    return QStringList{"--inh-caps=-dac_override,-dac_read_search",
                       "--bounding-set=-dac_override,-dac_read_search", "--"} +
           command;
}

QStringList FilesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

class TestSaveFailures : public QObject {
    Q_OBJECT

private slots:
    // A file its user may not write is refused. A folder that takes no new file cannot hold
    // the temporary file, so a file that may be written there is written in place, and a
    // file that is not there yet cannot be made.
    void readOnly_data() {
        QTest::addColumn<bool>("folderReadOnly");
        QTest::addColumn<mode_t>("fileMode");  // 0: no file
        QTest::addColumn<bool>("saved");
        QTest::newRow("read-only file") << false << mode_t{0444} << false;
        QTest::newRow("writable file in a read-only folder") << true << mode_t{0644} << true;
        QTest::newRow("read-only file in a read-only folder") << true << mode_t{0444} << false;
        QTest::newRow("new file in a read-only folder") << true << mode_t{0} << false;
    }

    void readOnly() {
        QFETCH(bool, folderReadOnly);
        QFETCH(mode_t, fileMode);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath("FERROLIN.INI");
        if (fileMode != 0) {
            WriteBytes(path, kOriginal);
            QCOMPARE(chmod(path.toLocal8Bit().constData(), fileMode), 0);
        }
        if (folderReadOnly) {
            QCOMPARE(chmod(dir.path().toLocal8Bit().constData(), 0555), 0);
        }

        // First make sure that the child really cannot write there.
        const QString probe = folderReadOnly ? dir.filePath("probe") : path;
        const Result touch =
            Run("setpriv", WithoutDacCapabilities({"sh", "-c", "echo x >> \"$0\"", probe}));
        QVERIFY2(touch.exitCode != 0, "the child could write: the test would prove nothing");

        const Result result =
            Run("setpriv", WithoutDacCapabilities({Self(), kChildFlag, path, "800"}));
        chmod(dir.path().toLocal8Bit().constData(), 0755);
        QCOMPARE(result.exitCode, saved ? 0 : 1);
        QCOMPARE(result.output, saved ? QString() : "Unable to write to " + path);
        if (saved) {
            QVERIFY(ReadBytes(path).startsWith("[Options]\nColumns=21\n[Frame]\n"));
            QVERIFY(ReadBytes(path).contains("FrameWidth=800"));
        } else {
            QCOMPARE(ReadBytes(path), fileMode != 0 ? kOriginal : QByteArray());
        }
        struct stat info {};
        QCOMPARE(stat(path.toLocal8Bit().constData(), &info) == 0, fileMode != 0);
        if (fileMode != 0) {
            QCOMPARE(info.st_mode & 07777, fileMode);
        }
        QCOMPARE(FilesIn(dir.path()), fileMode != 0 ? QStringList{"FERROLIN.INI"} : QStringList());
    }

    // A full disk refuses the save and leaves the file as it was, with no temporary file:
    // also where a folder that takes no new file has the file written in place, since the
    // new length is reserved before any byte changes. The original fills its 4 KiB page,
    // so that the new frame needs a page more.
    void fullDisk_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("replaced") << false;
        QTest::newRow("written in place") << true;
    }

    void fullDisk() {
        QFETCH(bool, inPlace);
        QTemporaryDir dir;
        const QString path = dir.filePath("FERROLIN.INI");
        const QByteArray original =
            kOriginal + "; " + QByteArray(4090 - kOriginal.size(), 'x') + "\n";
        // Inside its own mount namespace the child fills a 16 KiB tmpfs, checks that it
        // is full, saves, and reports what the folder then holds.
        const QString script = QStringLiteral(
            "set -u; d=\"$1\"; mount -t tmpfs -o size=16k tmpfs \"$d\" || exit 90;"
            "printf '%s' \"$2\" > \"$d/FERROLIN.INI\" || exit 91;"
            "cat /dev/zero > \"$d/fill\" 2>/dev/null; echo x >> \"$d/fill\" 2>/dev/null && exit 92;"
            "w=; if [ \"$4\" = 1 ]; then chmod 555 \"$d\" || exit 93;"
            "  w='setpriv --inh-caps=-dac_override --bounding-set=-dac_override --';"
            "  $w touch \"$d/probe\" 2>/dev/null && exit 94; fi;"
            "$w \"$3\" --write-frame \"$d/FERROLIN.INI\" 800; echo \" rc=$?\";"
            "ls -A \"$d\" | tr '\\n' ' '; echo; cat \"$d/FERROLIN.INI\"");
        const Result result =
            Run("unshare", {"-rm", "sh", "-c", script, "sh", dir.path(),
                            QString::fromLatin1(original), Self(), inPlace ? "1" : "0"});
        QVERIFY2(result.exitCode == 0,
                 qPrintable(QString("setup failed: %1").arg(result.exitCode)));
        const QStringList lines = result.output.split('\n');
        QCOMPARE(lines.value(0), "Unable to write to " + path + " rc=1");
        QCOMPARE(lines.value(1), QString("FERROLIN.INI fill "));  // no temporary file left
        QCOMPARE(lines.mid(2).join('\n').toLatin1(), original);
    }

    // A save killed at any moment leaves the old bytes or the new ones, never a mix.
    void killedMidSave() {
        QTemporaryDir dir;
        const QString path = dir.filePath("FERROLIN.INI");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kOriginal) == kOriginal.size());
        file.close();
        QByteArray first;
        QByteArray second;
        {
            FakeFrame frame;
            SettingsValues values;
            frame.width = 1000;
            AccessSettings(kWriteFrame, path.toStdString(), '.', values, frame);
            first = ReadBytes(path);
            frame.width = 123456789;
            AccessSettings(kWriteFrame, path.toStdString(), '.', values, frame);
            second = ReadBytes(path);
        }
        for (int round = 0; round < 20; ++round) {
            QProcess child;
            child.start(Self(), {kChildFlag, path, "1000", "--loop"});
            QVERIFY(child.waitForStarted());
            QTest::qSleep(5 + round * 3);
            kill(static_cast<pid_t>(child.processId()), SIGKILL);
            child.waitForFinished();
            const QByteArray now = ReadBytes(path);
            QVERIFY2(now == first || now == second, now.constData());
        }
    }
};

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == kChildFlag) {
        return WriteFrameChild(argv[2], argv[3], argc >= 5);
    }
    TestSaveFailures test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_save_failures.moc"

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
    void readOnly_data() {
        QTest::addColumn<bool>("folderReadOnly");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("read-only file") << false;
    }

    void readOnly() {
        QFETCH(bool, folderReadOnly);
        QTemporaryDir dir;
        const QString path = dir.filePath("FERROLIN.INI");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kOriginal) == kOriginal.size());
        file.close();
        const mode_t fileMode = folderReadOnly ? 0644 : 0444;
        QCOMPARE(chmod(path.toLocal8Bit().constData(), fileMode), 0);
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
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.output, "Unable to write to " + path);
        QCOMPARE(ReadBytes(path), kOriginal);
        struct stat info {};
        QCOMPARE(stat(path.toLocal8Bit().constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, fileMode);
        QCOMPARE(FilesIn(dir.path()), QStringList{"FERROLIN.INI"});
    }

    void fullDisk() {
        QTemporaryDir dir;
        const QString path = dir.filePath("FERROLIN.INI");
        // Inside its own mount namespace the child fills a 16 KiB tmpfs, checks that it
        // is full, saves, and reports what the folder then holds.
        const QString script = QStringLiteral(
            "set -u; d=\"$1\"; mount -t tmpfs -o size=16k tmpfs \"$d\" || exit 90;"
            "printf '%s' \"$2\" > \"$d/FERROLIN.INI\" || exit 91;"
            "cat /dev/zero > \"$d/fill\" 2>/dev/null; echo x >> \"$d/fill\" 2>/dev/null && exit 92;"
            "\"$3\" --write-frame \"$d/FERROLIN.INI\" 800; echo \" rc=$?\";"
            "ls -A \"$d\" | tr '\\n' ' '; echo; cat \"$d/FERROLIN.INI\"");
        const Result result = Run("unshare", {"-rm", "sh", "-c", script, "sh", dir.path(),
                                              QString::fromLatin1(kOriginal), Self()});
        QVERIFY2(result.exitCode == 0,
                 qPrintable(QString("setup failed: %1").arg(result.exitCode)));
        const QStringList lines = result.output.split('\n');
        QCOMPARE(lines.value(0), "Unable to write to " + path + " rc=1");
        QCOMPARE(lines.value(1), QString("FERROLIN.INI fill "));  // no temporary file left
        QCOMPARE(lines.mid(2).join('\n').toLatin1(), kOriginal);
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

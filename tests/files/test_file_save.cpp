// The one save of the program against everything that can stand at its target: a regular
// file is replaced whole, keeping its mode; a device or FIFO is written in place and stays
// what it was; a folder is refused; and no temporary file is ever left behind.
#include "files/file_save.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <csignal>
#include <cstring>

#include "errors/error.h"
#include "files/termination.h"
#include "support/bytes.h"
#include "support/save_targets.h"

using namespace ferrolin;

class TestFileSave : public QObject {
    Q_OBJECT

private slots:
    void targets_data() { AddSaveTargetRows(); }

    void targets() {
        QFETCH(QString, kind);
        QFETCH(bool, saved);
        QFETCH(QString, after);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = MakeSaveTarget(dir.path(), kind);
        if (path.isEmpty()) {
            QSKIP("the system refuses to make this target here");
        }
        const std::string name = QFile::encodeName(path).toStdString();
        std::string message;
        QString systemReason;
        try {
            SaveFileBytes(name, "new");
        } catch (const SaveError& error) {
            message = error.Message();
            systemReason = QString::fromLocal8Bit(std::strerror(error.Reason()));
        }
        QCOMPARE(message, saved ? std::string() : "Unable to write to " + name);
        if (!saved) {
            QCOMPARE(systemReason, reason);
        }
        QCOMPARE(DescribeTarget(path, [](const QByteArray& bytes) { return bytes == "new"; }),
                 after);
        QCOMPARE(LeftoverTemporaries(dir.path()), QStringList());
    }

    // A file the program keeps is never a save's target: by what stands there, or, before
    // it is made (an installed program's user settings), by its path, however it is spelled.
    void keptFiles_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("spelling");
        QTest::newRow("there") << true << "FERROLIN.INI";
        QTest::newRow("not yet") << false << "FERROLIN.INI";
        QTest::newRow("not yet, by another way") << false << "sub/../FERROLIN.INI";
    }
    void keptFiles() {
        QFETCH(bool, exists);
        QFETCH(QString, spelling);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("sub");
        const std::string kept = QFile::encodeName(dir.filePath("FERROLIN.INI")).toStdString();
        if (exists) {
            SaveFileBytes(kept, "[Frame]\n");
        }
        const std::string target = QFile::encodeName(dir.filePath(spelling)).toStdString();
        std::string role;
        try {
            SaveFileBytes(target, "%PDF", {{kept, "the settings file"}});
        } catch (const SaveError& error) {
            role = error.KeptRole();
        }
        QCOMPARE(role, std::string("the settings file"));
        QCOMPARE(QFile::exists(dir.filePath("FERROLIN.INI")), exists);
    }

    // The reader of a FIFO gets every byte, written in pieces as they come.
    void fifoWithAReader() {
        QTemporaryDir dir;
        const QString path = MakeSaveTarget(dir.path(), "fifo");
        if (path.isEmpty()) {
            QSKIP("mkfifo is refused here");
        }
        QProcess reader;
        reader.start("cat", {path});
        QVERIFY(reader.waitForStarted());
        const std::string piece(100000, 'x');  // more than a pipe holds at once
        {
            FileSave save(QFile::encodeName(path).toStdString());
            save.Write(piece);
            save.Write("end\n");
            save.Commit();
        }
        QVERIFY(reader.waitForFinished(10000));
        QCOMPARE(reader.readAllStandardOutput(), QByteArray::fromStdString(piece + "end\n"));
        QCOMPARE(DescribeTarget(path), QString("fifo"));
    }

    // Where SIGPIPE is ignored, as the window ignores it, a FIFO whose reader leaves early
    // is a failed save, not a finished one.
    void fifoWhoseReaderLeaves() {
        QTemporaryDir dir;
        const QString path = MakeSaveTarget(dir.path(), "fifo");
        if (path.isEmpty()) {
            QSKIP("mkfifo is refused here");
        }
        QProcess reader;
        reader.start("head", {"-c", "1", path});
        QVERIFY(reader.waitForStarted());
        const auto previous = std::signal(SIGPIPE, SIG_IGN);
        std::string message;
        try {
            SaveFileBytes(QFile::encodeName(path).toStdString(), std::string(1 << 20, 'x'));
        } catch (const Error& error) {
            message = error.Message();
        }
        std::signal(SIGPIPE, previous);
        QVERIFY(reader.waitForFinished(10000));
        QCOMPARE(message, "Unable to write to " + QFile::encodeName(path).toStdString());
        QCOMPARE(DescribeTarget(path), QString("fifo"));
    }

    // Until Commit nothing stands in the file's place, and a save that is dropped leaves
    // the old file and no temporary.
    void droppedSaveLeavesTheFile() {
        QTemporaryDir dir;
        const QString path = MakeSaveTarget(dir.path(), "file");
        {
            FileSave save(QFile::encodeName(path).toStdString());
            save.Write("half");
            QCOMPARE(DescribeTarget(path), QString("file 640 <old>"));
        }
        QCOMPARE(DescribeTarget(path), QString("file 640 <old>"));
        QCOMPARE(LeftoverTemporaries(dir.path()), QStringList());
    }

    // A program that ends gently: the first SIGTERM or SIGHUP is told, not obeyed; a second
    // one during a save ends it by the signal with the old file kept and no temporary left;
    // SIGINT is obeyed at once; a signal ignored before stays ignored. Each in a child of
    // its own, whose handlers are its own.
    void gentleTermination_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("ignored");  // the first signal ignored before the call
        QTest::addColumn<QString>("ends");  // how the child ends after its second signal
        QTest::newRow("SIGTERM") << int(SIGTERM) << false << "told, then SIGTERM during a save";
        QTest::newRow("SIGHUP") << int(SIGHUP) << false << "told, then SIGTERM during a save";
        QTest::newRow("SIGINT") << int(SIGINT) << false << "SIGINT";
        // Ignored, the second too: the save is dropped as the child ends.
        QTest::newRow("SIGTERM ignored") << int(SIGTERM) << true << "status 0";
    }
    void gentleTermination() {
        QFETCH(int, first);
        QFETCH(bool, ignored);
        QFETCH(QString, ends);
        QTemporaryDir dir;
        const QString path = MakeSaveTarget(dir.path(), "file");
        const std::string target = QFile::encodeName(path).toStdString();
        int ends_[2];
        QCOMPARE(pipe(ends_), 0);
        const pid_t child = fork();
        if (child == 0) {
            // As a program starts: the test framework's own handlers are not the child's.
            for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
                std::signal(signal, SIG_DFL);
            }
            if (ignored) {
                std::signal(first, SIG_IGN);
            }
            EndGentlyOnTermination(ends_[1]);
            raise(first);  // told (or ignored): the child goes on
            fcntl(ends_[0], F_SETFL, O_NONBLOCK);
            char byte = 0;
            const bool told = read(ends_[0], &byte, 1) == 1 && byte == static_cast<char>(first);
            const char word = ignored ? 'i' : told ? 't' : '?';
            [[maybe_unused]] const ssize_t written = write(ends_[1], &word, 1);
            {
                FileSave save(target);
                save.Write("half");
                raise(SIGTERM);  // the second, during the save
            }
            _exit(0);
        }
        close(ends_[1]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        char word = 0;
        const ssize_t got = read(ends_[0], &word, 1);
        close(ends_[0]);
        QString how;
        if (got == 1 && WIFSIGNALED(status)) {
            how = QString(word == 'i'   ? "ignored"
                          : word == 't' ? "told"
                                        : "?") +
                  ", then " + (WTERMSIG(status) == SIGTERM ? "SIGTERM" : "another signal") +
                  " during a save";
        } else if (WIFSIGNALED(status)) {
            how = WTERMSIG(status) == SIGINT ? "SIGINT" : "another signal";
        } else {
            how = "status " + QString::number(WEXITSTATUS(status));
        }
        QCOMPARE(how, ends);
        QCOMPARE(DescribeTarget(path), QString("file 640 <old>"));
        QCOMPARE(LeftoverTemporaries(dir.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestFileSave)
#include "test_file_save.moc"

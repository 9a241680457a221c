// The one save of the program against everything that can stand at its target: a regular
// file is replaced whole, keeping its mode; a device or FIFO is written in place and stays
// what it was; a folder is refused; and no temporary file is ever left behind.
#include "files/file_save.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <csignal>
#include <cstring>

#include "errors/error.h"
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
};

QTEST_GUILESS_MAIN(TestFileSave)
#include "test_file_save.moc"

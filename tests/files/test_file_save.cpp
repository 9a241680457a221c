// The one save of the program against everything that can stand at its target: a regular
// file is replaced whole, keeping its mode; a device or FIFO is written in place and stays
// what it was; a folder is refused; and no temporary file is ever left behind.
#include "files/file_save.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "errors/error.h"
#include "support/bytes.h"
#include "support/save_targets.h"

using namespace ferrolin;

class TestFileSave : public QObject {
    Q_OBJECT

private slots:
    void targets_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("after");  // what stands there afterwards
        QTest::newRow("new path") << "new" << true << "file 644 new";
        QTest::newRow("regular file") << "file" << true << "file 640 new";
        QTest::newRow("link to a regular file") << "link to file" << true << "link -> file 640 new";
        QTest::newRow("folder") << "folder" << false << "folder";
        QTest::newRow("copy of /dev/null") << "null" << true << "char 1,3";
        QTest::newRow("copy of /dev/full") << "full" << false << "char 1,7";
        QTest::newRow("link to a device") << "link to full" << false << "link -> char 1,7";
    }

    void targets() {
        QFETCH(QString, kind);
        QFETCH(bool, saved);
        QFETCH(QString, after);
        QTemporaryDir dir;
        const QString path = MakeSaveTarget(dir.path(), kind);
        if (path.isEmpty()) {
            QSKIP("mknod is refused here");
        }
        const std::string name = QFile::encodeName(path).toStdString();
        std::string message;
        try {
            SaveFileBytes(name, "new");
        } catch (const Error& error) {
            message = error.Message();
        }
        QCOMPARE(message, saved ? std::string() : "Unable to write to " + name);
        QCOMPARE(DescribeTarget(path), after);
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

    // Until Commit nothing stands in the file's place, and a save that is dropped leaves
    // the old file and no temporary.
    void droppedSaveLeavesTheFile() {
        QTemporaryDir dir;
        const QString path = MakeSaveTarget(dir.path(), "file");
        {
            FileSave save(QFile::encodeName(path).toStdString());
            save.Write("half");
            QCOMPARE(DescribeTarget(path), "file 640 " + QString::fromUtf8(kOldBytes));
        }
        QCOMPARE(DescribeTarget(path), "file 640 " + QString::fromUtf8(kOldBytes));
        QCOMPARE(LeftoverTemporaries(dir.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestFileSave)
#include "test_file_save.moc"

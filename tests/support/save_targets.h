// The things a save can find at its target, made inside a test's own folder: devices are
// made with mknod, never borrowed from /dev, so that a save that replaced one would only
// replace the copy.
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest/QtTest>
#include <functional>

#include "support/files.h"

inline const QByteArray kOldBytes = "what stood there before\n";

// Makes `kind` at `folder`/target and returns its path, or the empty text when the system
// refuses (mknod without the right to make devices). Kinds: "new", "file", "link to file",
// "read-only file", "folder", "null", "full", "fifo", "link to full".
inline QString MakeSaveTarget(const QString& folder, const QString& kind) {
    const QString path = folder + "/target";
    const QByteArray name = QFile::encodeName(path);
    if (kind == "file" || kind == "read-only file") {
        WriteBytes(path, kOldBytes);
        chmod(name.constData(), kind == "file" ? 0640 : 0444);
    } else if (kind == "link to file") {
        WriteBytes(folder + "/real", kOldBytes);
        chmod(QFile::encodeName(folder + "/real").constData(), 0640);
        QFile::link("real", path);
    } else if (kind == "folder") {
        QDir(folder).mkdir("target");
    } else if (kind == "null" || kind == "full" || kind == "link to full") {
        const QByteArray device =
            kind == "link to full" ? QFile::encodeName(folder + "/dev") : name;
        if (mknod(device.constData(), S_IFCHR | 0666, makedev(1, kind == "null" ? 3 : 7)) != 0) {
            return {};
        }
        if (kind == "link to full") {
            QFile::link("dev", path);
        }
    } else if (kind == "fifo") {
        if (mkfifo(name.constData(), 0600) != 0) {
            return {};
        }
    }
    return path;
}

// The targets of every save, and what stands there afterwards as DescribeTarget puts it.
inline void AddSaveTargetRows() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("after");
    QTest::newRow("new path") << "new" << true << "file 644 <new>";
    QTest::newRow("regular file") << "file" << true << "file 640 <new>";
    QTest::newRow("link to a regular file") << "link to file" << true << "link -> file 640 <new>";
    QTest::newRow("folder") << "folder" << false << "folder";
    QTest::newRow("copy of /dev/null") << "null" << true << "char 1,3";
    QTest::newRow("copy of /dev/full") << "full" << false << "char 1,7";
    QTest::newRow("link to a device") << "link to full" << false << "link -> char 1,7";
}

// What stands at `path` now: "file 640 <bytes>", "link -> <what its target is>", "folder",
// "char 1,7", "fifo", or "nothing". A file's bytes read "<new>" where `isNew` takes them,
// "<old>" where they are kOldBytes.
inline QString DescribeTarget(const QString& path,
                              const std::function<bool(const QByteArray&)>& isNew = {}) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (lstat(name.constData(), &info) != 0) {
        return "nothing";
    }
    if (S_ISLNK(info.st_mode)) {
        return "link -> " + DescribeTarget(QFileInfo(path).symLinkTarget(), isNew);
    }
    if (S_ISDIR(info.st_mode)) {
        return "folder";
    }
    if (S_ISCHR(info.st_mode)) {
        return QString("char %1,%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
    }
    if (S_ISFIFO(info.st_mode)) {
        return "fifo";
    }
    const QByteArray bytes = ReadBytes(path);
    const QString text = isNew && isNew(bytes) ? QString("<new>")
                         : bytes == kOldBytes  ? QString("<old>")
                                               : QString::fromUtf8(bytes);
    return QString("file %1 ").arg(info.st_mode & 07777, 3, 8, QChar('0')) + text;
}

// The hidden temporary files a save left in `folder`.
inline QStringList LeftoverTemporaries(const QString& folder) {
    return QDir(folder).entryList({".*.??????"}, QDir::Files | QDir::Hidden | QDir::System);
}

// The things a save can find at its target, made inside a test's own folder: devices are
// made with mknod, never borrowed from /dev, so that a save that replaced one would only
// replace the copy.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest/QtTest>
#include <cerrno>
#include <functional>

#include "support/files.h"

inline const QByteArray kOldBytes = "what stood there before\n";

// Another user, to own what the tests make: nobody, where the system has that user.
inline const struct passwd* OtherUser() { return getpwnam("nobody"); }

// Makes `kind` at `folder`/target and returns its path, or the empty text when the system
// refuses (mknod without the right to make devices, chown when not root). Kinds: "new",
// "file", "link to file", "read-only file", "folder", "null", "full", "fifo", "link to full",
// "dangling link", "dangling absolute link", "link into a missing folder", "link loop",
// "long name", "other user's file", "other user's link in a sticky folder".
inline QString MakeSaveTarget(const QString& folder, const QString& kind) {
    QString path = folder + "/target";
    const QByteArray name = QFile::encodeName(path);
    if (kind == "file" || kind == "read-only file" || kind == "other user's file") {
        WriteBytes(path, kOldBytes);
        chmod(name.constData(), kind == "read-only file" ? 0444 : 0640);
        if (kind == "other user's file" &&
            (OtherUser() == nullptr ||
             chown(name.constData(), OtherUser()->pw_uid, OtherUser()->pw_gid) != 0)) {
            return {};
        }
    } else if (kind == "link to file") {
        WriteBytes(folder + "/real", kOldBytes);
        chmod(QFile::encodeName(folder + "/real").constData(), 0640);
        QFile::link("real", path);
    } else if (kind == "dangling link") {
        QFile::link("real", path);
    } else if (kind == "dangling absolute link") {
        QFile::link(folder + "/real", path);
    } else if (kind == "link into a missing folder") {
        QFile::link("missing/real", path);
    } else if (kind == "link loop") {
        QFile::link("loop", path);
        QFile::link("target", folder + "/loop");
    } else if (kind == "long name") {
        path = folder + "/" + QString(250, 'a');
    } else if (kind == "other user's link in a sticky folder") {
        // /tmp's kind of folder, where another user's link is a trap laid for whoever
        // writes through it.
        const QString sticky = folder + "/sticky";
        QDir(folder).mkdir("sticky");
        chmod(QFile::encodeName(sticky).constData(), 01777);
        path = sticky + "/target";
        QFile::link("real", path);
        if (OtherUser() == nullptr || lchown(QFile::encodeName(path).constData(),
                                             OtherUser()->pw_uid, OtherUser()->pw_gid) != 0) {
            return {};
        }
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

// The targets of every save, what stands there afterwards as DescribeTarget puts it, and
// the system's reason for a refusal.
inline void AddSaveTargetRows() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("reason");
    QTest::newRow("new path") << "new" << true << "file 644 <new>"
                              << "";
    QTest::newRow("regular file") << "file" << true << "file 640 <new>"
                                  << "";
    QTest::newRow("link to a regular file") << "link to file" << true << "link -> file 640 <new>"
                                            << "";
    QTest::newRow("folder") << "folder" << false << "folder"
                            << "Is a directory";
    QTest::newRow("copy of /dev/null") << "null" << true << "char 1,3"
                                       << "";
    QTest::newRow("copy of /dev/full") << "full" << false << "char 1,7"
                                       << "No space left on device";
    QTest::newRow("link to a device") << "link to full" << false << "link -> char 1,7"
                                      << "No space left on device";
    // A dangling link is written through, as the kernel follows it, and stays a link.
    QTest::newRow("dangling link") << "dangling link" << true << "link -> file 644 <new>"
                                   << "";
    QTest::newRow("dangling absolute link")
        << "dangling absolute link" << true << "link -> file 644 <new>"
        << "";
    QTest::newRow("link into a missing folder")
        << "link into a missing folder" << false << "link -> nothing"
        << "No such file or directory";
    QTest::newRow("link loop") << "link loop" << false << "link loop"
                               << "Too many levels of symbolic links";
    QTest::newRow("250-byte name") << "long name" << true << "file 644 <new>"
                                   << "";
    QTest::newRow("other user's file")
        << "other user's file" << true << "file 640 nobody:nogroup <new>"
        << "";
    QTest::newRow("other user's link in a sticky folder")
        << "other user's link in a sticky folder" << false << "link -> nothing"
        << "Permission denied";
}

// What stands at `path` now: "file 640 <bytes>" (with "user:group" after the mode where
// they are not the test's own), "link -> <what its target is>", "link loop", "folder",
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
        struct stat followed {};
        if (stat(name.constData(), &followed) != 0 && errno == ELOOP) {
            return "link loop";
        }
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
    QString owner;
    if (info.st_uid != geteuid() || info.st_gid != getegid()) {
        const struct passwd* user = getpwuid(info.st_uid);
        const struct group* group = getgrgid(info.st_gid);
        owner = QString("%1:%2 ")
                    .arg(user ? user->pw_name : QString::number(info.st_uid))
                    .arg(group ? group->gr_name : QString::number(info.st_gid));
    }
    const QByteArray bytes = ReadBytes(path);
    const QString text = isNew && isNew(bytes) ? QString("<new>")
                         : bytes == kOldBytes  ? QString("<old>")
                                               : QString::fromUtf8(bytes);
    return QString("file %1 ").arg(info.st_mode & 07777, 3, 8, QChar('0')) + owner + text;
}

// The hidden temporary files a save left in `folder` and the folders in it.
inline QStringList LeftoverTemporaries(const QString& folder) {
    QStringList found;
    QDirIterator files(folder, {".*.??????"}, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        found << QDir(folder).relativeFilePath(files.next());
    }
    return found;
}

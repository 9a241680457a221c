/*
 * Opens first and examines the descriptor afterwards, so that the type check and the identity
 * describe the very file that will be read, not what the path names a moment later.
 */
#include "file_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "errors/read_reason.h"

namespace ferrolin {
namespace {

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

// The change time catches a rewrite of equal length whose modification time was set back, since
// programs can set the latter but not the former.
bool FileIdentity::operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           SameTime(modified, other.modified) && SameTime(changed, other.changed);
}

OpenedFile OpenRegularFile(const std::string& path) {
    OpenedFile opened;
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        opened.reason = errno;
        return opened;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        opened.reason = errno;
    } else if (S_ISDIR(status.st_mode)) {
        opened.reason = EISDIR;
    } else if (!S_ISREG(status.st_mode)) {
        opened.reason = kNotRegularFile;
    }
    if (opened.reason != 0) {
        // The reason is already stored, so close may change errno; descriptor stays -1 for the
        // caller.
        close(descriptor);
        return opened;
    }
    opened.descriptor = descriptor;
    opened.identity = {status.st_dev, status.st_ino, status.st_size, status.st_mtim,
                       status.st_ctim};
    return opened;
}

}  // namespace ferrolin

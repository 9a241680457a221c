// Opening a file for reading: a regular file only, never waiting on what is not one.
#pragma once

#include <sys/stat.h>

#include <string>

namespace ferrolin {

// Which file a path named when it was read: a file replaced on disk (a new inode) or
// written over in place (a new size or change time) is another.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const;
};

// A file opened for reading, with what it was when opened.
struct OpenedFile {
    int descriptor = -1;  // -1 when it could not be opened; then `reason` says why
    int reason = 0;       // an errno value, or kNotRegularFile (errors/read_reason.h)
    FileIdentity identity;
};

// Opens `path` without blocking (a FIFO without a writer would wait in open()) and keeps
// it only when it is a regular file: a folder is refused with EISDIR, a device, FIFO or
// socket with kNotRegularFile, before a byte is read. The caller closes the descriptor.
OpenedFile OpenRegularFile(const std::string& path);

}  // namespace ferrolin

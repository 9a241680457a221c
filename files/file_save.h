// The one save every writer of the program goes through: the settings file at close,
// ferrolin-table's --output and the PDF report. It never destroys what stands at its target.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "errors/error.h"

namespace ferrolin {

// A file that a save must never replace, and what it is to the program, as a message names
// it: "the data file".
struct KeptFile {
    std::string path;
    std::string role;
};

// A save that failed. Its message is always "Unable to write to <where>"; beside it are the
// system's reason, where it gave one, and the kept file the target turned out to be, where
// that is why.
class SaveError : public Error {
public:
    SaveError(std::string_view where, int reason, std::string keptRole = {});
    // An errno value; 0 where there is none.
    int Reason() const noexcept { return reason_; }
    // Empty unless the target is one of the kept files.
    const std::string& KeptRole() const noexcept { return keptRole_; }

private:
    int reason_;
    std::string keptRole_;
};

// The kept file among `kept` that is the file `fd` writes to (the same device and inode,
// through links), or nullptr.
const KeptFile* KeptFileBehind(int fd, const std::vector<KeptFile>& kept);

// A save to `path`, chosen by what stands there (symbolic links are followed as the kernel
// follows them, and a dangling one names the file to make):
//
// - Nothing, or a regular file: the bytes go to a temporary file beside it (hidden, its
//   name within the file system's limit), which Commit flushes, syncs and renames over it,
//   with the original's owner, group and permissions (0644 for a new file); a link to the
//   file stays a link. A file its user may not write is refused (root may write any).
//   Until Commit, after any failure and when the program is interrupted (SIGINT, SIGTERM,
//   SIGHUP), the original is untouched and no temporary file is left.
// - A regular file that may be written in a folder that refuses a new file: written in
//   place, once the file system has reserved the new length, so a full disk refuses it
//   before any byte changes. Such a save is not safe against a crash or power cut.
// - A descriptor the program holds, named as the system names it (/dev/stdin, /dev/stdout,
//   /dev/stderr, /dev/fd/N, /proc/self/fd/N), or the very file that standard output holds:
//   the bytes go to that descriptor, so that whatever the shell set up there (a pipe, a
//   file opened for appending, a terminal) is kept. Nothing is opened, truncated or
//   renamed.
// - A device, a FIFO or a socket: opened for writing as it stands and written directly;
//   it is never created, truncated, renamed onto or removed. A FIFO without a reader
//   blocks until one comes; one whose reader leaves raises SIGPIPE.
// - A folder, one of the `kept` files, or a link the kernel would not follow (a loop, more
//   than 40 links, another user's link in a sticky world-writable folder): refused, and
//   nothing is written.
//
// Every failure throws SaveError("Unable to write to <path>"), `path` as the caller gave it.
class FileSave {
public:
    explicit FileSave(const std::string& path, const std::vector<KeptFile>& kept = {});
    ~FileSave();
    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;

    void Write(std::string_view bytes);
    void Commit();

    class Destination;

private:
    [[noreturn]] void Fail(int reason, std::string keptRole = {}) const;

    std::string path_;  // as the caller named it, for the message
    std::unique_ptr<Destination> destination_;
};

// Saves `bytes` to `path` as one FileSave.
void SaveFileBytes(const std::string& path, std::string_view bytes,
                   const std::vector<KeptFile>& kept = {});

}  // namespace ferrolin

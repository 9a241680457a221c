// The one save every writer of the program goes through: the settings file at close,
// ferrolin-table's --output and the PDF report. It never destroys what stands at its target.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ferrolin {

// A save to `path`, chosen by what stands there (a symbolic link is followed):
//
// - Nothing, or a regular file: the bytes go to a temporary file beside it, which Commit
//   flushes, syncs and renames over it, with the original's permissions (0644 for a new
//   file); a link to the file stays a link. A read-only file is refused. Until Commit, and
//   after any failure, the original is untouched and no temporary file is left.
// - A descriptor the program holds, named as the system names it (/dev/stdin, /dev/stdout,
//   /dev/stderr, /dev/fd/N, /proc/self/fd/N), or the very file that standard output holds:
//   the bytes go to that descriptor, so that whatever the shell set up there (a pipe, a
//   file opened for appending, a terminal) is kept. Nothing is opened, truncated or
//   renamed.
// - A device, a FIFO or a socket: opened for writing as it stands and written directly;
//   it is never created, truncated, renamed onto or removed. A FIFO without a reader
//   blocks until one comes; one whose reader leaves raises SIGPIPE.
// - A folder: refused, and nothing is written.
//
// Every failure throws Error("Unable to write to <path>"), `path` as the caller gave it.
class FileSave {
public:
    explicit FileSave(const std::string& path);
    ~FileSave();
    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    class Replacement;
    void OpenInPlace();
    [[noreturn]] void Fail() const;

    std::string path_;  // as the caller named it, for the message
    // One of the two: a regular file's replacement, or a descriptor written in place.
    std::unique_ptr<Replacement> replacement_;
    int descriptor_ = -1;
    bool ownsDescriptor_ = false;
};

// Saves `bytes` to `path` as one FileSave.
void SaveFileBytes(const std::string& path, std::string_view bytes);

}  // namespace ferrolin

/*
 * Turns a path into one destination for bytes and reports failures as a SaveError carrying the
 * path as the caller gave it. The constructor makes the whole choice: it resolves the path,
 * refuses kept files before opening anything for writing, then settles on a held descriptor, a
 * special file, a replacement or a rewrite in place. Write and Commit only forward to that
 * destination and turn a false result into an exception with errno. Commit has to follow the last
 * Write, since a replacement reaches its target only then.
 */
#include "file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "errors/error_message.h"
#include "save_destinations.h"
#include "save_target.h"

namespace ferrolin {
namespace {

// A kept file that cannot be examined is passed over. The result points into `kept`, so it is good
// only while that vector stands unchanged.
const KeptFile* KeptFileWith(const struct stat& target, const std::vector<KeptFile>& kept) {
    for (const KeptFile& file : kept) {
        struct stat info {};
        if (stat(file.path.c_str(), &info) == 0 && SameFile(info, target)) {
            return &file;
        }
    }
    return nullptr;
}

// A kept file that is not there yet (an installed program's user settings before the first
// save): the same path, its links and dots resolved, is it.
const KeptFile* KeptFileAt(const std::string& target, const std::vector<KeptFile>& kept) {
    std::error_code error;
    // Resolves the part of the path that exists and tidies the rest, so a missing file can be
    // compared: with a folder /a/b, "/a/b/../new" becomes "/a/new".
    const std::filesystem::path where = std::filesystem::weakly_canonical(target, error);
    if (error) {
        return nullptr;
    }
    for (const KeptFile& file : kept) {
        // Each call sets or clears `error` anew, so one kept path that fails does not spoil the
        // next comparison.
        if (std::filesystem::weakly_canonical(file.path, error) == where && !error) {
            return &file;
        }
    }
    return nullptr;
}

}  // namespace

SaveError::SaveError(std::string_view where, int reason, std::string keptRole)
    : Error(UnableToWrite(where)), reason_(reason), keptRole_(std::move(keptRole)) {}

const KeptFile* KeptFileBehind(int fd, const std::vector<KeptFile>& kept) {
    struct stat info {};
    return fstat(fd, &info) == 0 ? KeptFileWith(info, kept) : nullptr;
}

FileSave::FileSave(const std::string& path, const std::vector<KeptFile>& kept) : path_(path) {
    const std::optional<SaveTarget> target = FindSaveTarget(path);
    if (!target) {
        Fail(errno);
    }
    if (target->descriptor) {
        if (const KeptFile* file = KeptFileBehind(*target->descriptor, kept)) {
            Fail(0, file->role);
        }
        destination_ = std::make_unique<DescriptorWrite>(*target->descriptor, false);
        return;
    }
    const std::string& file = target->path;
    struct stat info {};
    const bool exists = stat(file.c_str(), &info) == 0;
    // Only ENOENT means a file to be made; with any other error, such as EACCES, what stands there
    // is unknown.
    if (!exists && errno != ENOENT) {
        Fail(errno);
    }
    if (exists && S_ISDIR(info.st_mode)) {
        Fail(EISDIR);
    }
    // A missing target has no inode to compare, so its path is compared instead.
    if (const KeptFile* keptFile = exists ? KeptFileWith(info, kept) : KeptFileAt(file, kept)) {
        Fail(0, keptFile->role);
    }
    // The file that `>` or `>>` already opened as standard output: keep what they did.
    struct stat output {};
    // Renaming a new file over this one would leave standard output attached to the old inode.
    if (exists && fstat(STDOUT_FILENO, &output) == 0 && SameFile(info, output)) {
        destination_ = std::make_unique<DescriptorWrite>(STDOUT_FILENO, false);
        return;
    }
    if (exists && !S_ISREG(info.st_mode)) {
        // A device, FIFO or socket: never created nor truncated, written as it stands.
        const int fd = open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            Fail(errno);
        }
        destination_ = std::make_unique<DescriptorWrite>(fd, true);
        struct stat opened {};
        if (fstat(fd, &opened) != 0 || S_ISREG(opened.st_mode) || S_ISDIR(opened.st_mode)) {
            Fail(EAGAIN);  // it changed since it was looked at: leave it alone
        }
        return;
    }
    auto replacement = std::make_unique<Replacement>();
    bool folderRefused = false;
    int reason = replacement->Open(file, exists ? &info : nullptr, folderRefused);
    if (reason == 0) {
        destination_ = std::move(replacement);
        return;
    }
    replacement.reset();
    // Only a folder's refusal of an existing file leads to the rewrite in place; any other failure
    // keeps its first reason.
    if (exists && folderRefused) {
        auto rewrite = std::make_unique<InPlaceRewrite>();
        reason = rewrite->Open(file, info);
        if (reason == 0) {
            destination_ = std::move(rewrite);
            return;
        }
    }
    Fail(reason);
}

// Defined here because destroying `destination_` needs the complete Destination type, which the
// header only declares.
FileSave::~FileSave() = default;

void FileSave::Fail(int reason, std::string keptRole) const {
    throw SaveError(path_, reason, std::move(keptRole));
}

void FileSave::Write(std::string_view bytes) {
    if (!destination_->Write(bytes)) {
        Fail(errno);
    }
}

void FileSave::Commit() {
    if (!destination_->Commit()) {
        Fail(errno);
    }
}

void SaveFileBytes(const std::string& path, std::string_view bytes,
                   const std::vector<KeptFile>& kept) {
    // If Write throws, Commit is never reached and unwinding destroys `save`.
    FileSave save(path, kept);
    save.Write(bytes);
    save.Commit();
}

}  // namespace ferrolin

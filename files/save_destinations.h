// Where a save's bytes go: a descriptor written as it stands, a regular file's new version
// beside it, or a regular file rewritten in place. Each step returns false, or the errno of
// what failed, and leaves the file as it was until Commit.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "file_save.h"
#include "interrupted_save.h"

namespace ferrolin {

// A system call whose refusal changes nothing of what the save does next; its result is
// taken, as the fortified C library asks, and let go.
inline void IgnoreRefusal(int /*result*/) {}

// Where the bytes go. Each step returns false with errno set when it fails.
class FileSave::Destination {
public:
    virtual ~Destination() = default;
    virtual bool Write(std::string_view bytes) = 0;
    virtual bool Commit() = 0;
};

// Writes all of `bytes`, again after an interruption; false with errno set.
bool WriteAll(int fd, std::string_view bytes);

bool SameFile(const struct stat& a, const struct stat& b);

// The hidden name beside `target` that its new version is written under: ".<name>.XXXXXX",
// the name shortened where the whole would pass the folder's limit on a name's length.
std::string TemporaryPattern(const std::string& target);

// A descriptor written as it stands: the shell's, or a device, FIFO or socket opened here.
class DescriptorWrite final : public FileSave::Destination {
public:
    DescriptorWrite(int fd, bool owned) : fd_(fd), owned_(owned) {}
    ~DescriptorWrite() override {
        if (owned_) {
            close(fd_);
        }
    }
    bool Write(std::string_view bytes) override { return WriteAll(fd_, bytes); }
    bool Commit() override {
        if (!owned_) {
            return true;
        }
        owned_ = false;
        return close(fd_) == 0;
    }

private:
    int fd_;
    bool owned_;
};

// A regular file's new version in a temporary file beside it, removed again unless Commit
// renamed it into place.
class Replacement final : public FileSave::Destination {
public:
    // 0, or the errno of what failed; `folderRefused` says the folder would not take the
    // temporary file.
    int Open(const std::string& target, const struct stat* original, bool& folderRefused) {
        target_ = target;
        // A read-only file stays as it is, although its folder would let a rename replace it.
        if (original != nullptr && access(target_.c_str(), W_OK) != 0) {
            return errno;
        }
        temporary_ = TemporaryPattern(target_);
        fd_ = guard_.MakeTemporary(temporary_, O_CLOEXEC);
        if (fd_ < 0) {
            folderRefused = errno == EACCES || errno == EPERM;
            return errno;
        }
        created_ = true;
        mode_t mode = 0644;
        if (original != nullptr) {
            // The owner first: a change of owner clears the set-ID bits. Only root may give
            // a file away; another user keeps the group where they belong to it, and
            // otherwise the file becomes theirs.
            // Either may be refused (a group the user is not in): the file is saved all the
            // same, as the user's own.
            if (geteuid() == 0) {
                IgnoreRefusal(fchown(fd_, original->st_uid, original->st_gid));
            } else if (original->st_gid != getegid()) {
                IgnoreRefusal(fchown(fd_, static_cast<uid_t>(-1), original->st_gid));
            }
            mode = original->st_mode & 07777;
        }
        return fchmod(fd_, mode) == 0 ? 0 : errno;
    }
    ~Replacement() override {
        if (fd_ >= 0) {
            close(fd_);
        }
        if (created_ && !committed_) {
            unlink(temporary_.c_str());
        }
        guard_.Forget();
    }

    bool Write(std::string_view bytes) override { return WriteAll(fd_, bytes); }

    bool Commit() override {
        if (fsync(fd_) != 0) {
            return false;
        }
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
            return false;
        }
        committed_ = true;
        guard_.Forget();
        return true;
    }

private:
    std::string target_;
    std::string temporary_;
    InterruptedSaveGuard guard_;
    int fd_ = -1;
    bool created_ = false;
    bool committed_ = false;
};

// A regular file rewritten where it stands, for a folder that takes no new file. The bytes
// are held until Commit, which has the file system reserve their length before the first
// byte of the file changes.
class InPlaceRewrite final : public FileSave::Destination {
public:
    int Open(const std::string& target, const struct stat& original) {
        fd_ = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            return errno;
        }
        struct stat opened {};
        if (fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode) || !SameFile(opened, original)) {
            return EAGAIN;  // it changed since it was looked at: leave it alone
        }
        originalSize_ = opened.st_size;
        return 0;
    }
    ~InPlaceRewrite() override {
        if (fd_ >= 0) {
            close(fd_);
        }
    }

    bool Write(std::string_view bytes) override {
        bytes_.append(bytes);
        return true;
    }

    bool Commit() override {
        const auto length = static_cast<off_t>(bytes_.size());
        if (length > originalSize_) {
            if (const int error = posix_fallocate(fd_, 0, length); error != 0) {
                // As it was, should the size have grown; the save has failed either way.
                IgnoreRefusal(ftruncate(fd_, originalSize_));
                errno = error;
                return false;
            }
        }
        std::size_t written = 0;
        while (written < bytes_.size()) {
            const ssize_t n = pwrite(fd_, bytes_.data() + written, bytes_.size() - written,
                                     static_cast<off_t>(written));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                errno = n == 0 ? EIO : errno;
                return false;
            }
            written += static_cast<std::size_t>(n);
        }
        if (ftruncate(fd_, length) != 0 || fsync(fd_) != 0) {
            return false;
        }
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

private:
    int fd_ = -1;
    off_t originalSize_ = 0;
    std::string bytes_;
};

}  // namespace ferrolin

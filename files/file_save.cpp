#include "file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "errors/error.h"
#include "errors/error_message.h"

namespace ferrolin {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The descriptor that `path` names by the system's own aliases, if it is one of them.
// Resolving these through the file system would reach the file behind the descriptor (or
// fail, for a pipe), and a save must not replace that file.
std::optional<int> DescriptorNamedBy(std::string_view path) {
    if (path == "/dev/stdin") {
        return 0;
    }
    if (path == "/dev/stdout") {
        return 1;
    }
    if (path == "/dev/stderr") {
        return 2;
    }
    for (std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (path.substr(0, folder.size()) != folder) {
            continue;
        }
        const std::string_view digits = path.substr(folder.size());
        int fd = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
        if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size()) {
            return fd;
        }
    }
    return std::nullopt;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file that a replacement replaces: the target of a symbolic link, else the path itself.
std::string ResolvedTarget(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        std::vector<char> resolved(PATH_MAX + 1);
        if (realpath(path.c_str(), resolved.data()) != nullptr) {
            return resolved.data();
        }
    }
    return path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

// A regular file's new version in a temporary file beside it, removed again unless Commit
// renamed it into place.
class FileSave::Replacement {
public:
    // False when it cannot be made.
    bool Open(const std::string& path) {
        target_ = ResolvedTarget(path);
        // A read-only file stays as it is, although its folder would let a rename replace it.
        if (access(target_.c_str(), F_OK) == 0 && access(target_.c_str(), W_OK) != 0) {
            return false;
        }
        // Hidden beside the target and named after it, until the rename puts it in place.
        const std::string name = target_.substr(target_.rfind('/') + 1);
        temporary_ = FolderOf(target_) + "/." + name + ".XXXXXX";
        fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            return false;
        }
        created_ = true;
        struct stat original {};
        const mode_t mode = stat(target_.c_str(), &original) == 0 ? original.st_mode & 07777 : 0644;
        return fchmod(fd_, mode) == 0;
    }
    ~Replacement() {
        if (fd_ >= 0) {
            close(fd_);
        }
        if (created_ && !committed_) {
            unlink(temporary_.c_str());
        }
    }

    int Descriptor() const { return fd_; }

    bool Commit() {
        if (fsync(fd_) != 0) {
            return false;
        }
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
            return false;
        }
        committed_ = true;
        return true;
    }

private:
    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    bool created_ = false;
    bool committed_ = false;
};

FileSave::FileSave(const std::string& path) : path_(path) {
    if (const auto fd = DescriptorNamedBy(path)) {
        descriptor_ = *fd;
        return;
    }
    struct stat target {};
    const bool exists = stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) {
        Fail();
    }
    // The file that `>` or `>>` already opened as standard output: keep what they did.
    struct stat output {};
    if (exists && fstat(STDOUT_FILENO, &output) == 0 && SameFile(target, output)) {
        descriptor_ = STDOUT_FILENO;
        return;
    }
    if (exists && !S_ISREG(target.st_mode)) {
        OpenInPlace();
        return;
    }
    replacement_ = std::make_unique<Replacement>();
    if (!replacement_->Open(path)) {
        Fail();
    }
}

// A device, FIFO or socket: never created nor truncated, written as it stands.
void FileSave::OpenInPlace() {
    descriptor_ = open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) {
        Fail();
    }
    ownsDescriptor_ = true;
    struct stat opened {};
    if (fstat(descriptor_, &opened) != 0 || S_ISREG(opened.st_mode) || S_ISDIR(opened.st_mode)) {
        Fail();  // it changed since it was looked at: leave it alone
    }
}

FileSave::~FileSave() {
    if (ownsDescriptor_) {
        close(descriptor_);
    }
}

void FileSave::Fail() const { throw Error(UnableToWrite(path_)); }

void FileSave::Write(std::string_view bytes) {
    const int fd = replacement_ ? replacement_->Descriptor() : descriptor_;
    if (!WriteAll(fd, bytes)) {
        Fail();
    }
}

void FileSave::Commit() {
    if (replacement_) {
        if (!replacement_->Commit()) {
            Fail();
        }
        return;
    }
    if (ownsDescriptor_) {
        ownsDescriptor_ = false;
        if (close(descriptor_) != 0) {
            Fail();
        }
    }
}

void SaveFileBytes(const std::string& path, std::string_view bytes) {
    FileSave save(path);
    save.Write(bytes);
    save.Commit();
}

}  // namespace ferrolin

/*
 * Reads a file whole into a string, and replaces a file by way of a temporary one beside it. A
 * FileReplacement is constructed, written to zero or more times and then committed once, because
 * Commit closes the descriptor that Write needs. The nested Temporary owns both that descriptor
 * and the file on disk, so an exception at a later step unwinds through its destructor, which
 * cleans up. SaveFileBytes runs the whole sequence for bytes already in memory.
 */
#include "file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "properties/numbers/error.h"

namespace ferrolin {
namespace {

// Loops because write may take fewer bytes than it was given: if 4096 of 10000 go out, the next
// call starts at offset 4096 with 5904 left. Empty input succeeds without a call.
bool WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too; carrying on without progress could loop for ever.
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The file that a save replaces: the target of a symbolic link, else the path itself.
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

// Closes the descriptor and removes the temporary file unless the save went through.
class FileReplacement::Temporary {
public:
    // mkostemp replaces the trailing XXXXXX inside path_ itself, so afterwards path_ is the real
    // file name that Commit renames and the destructor unlinks.
    explicit Temporary(std::string pathTemplate) : path_(std::move(pathTemplate)) {
        fd_ = mkostemp(path_.data(), O_CLOEXEC);
        // Kept apart from fd_, which Close resets: a file closed but not renamed must still be
        // removed.
        created_ = fd_ >= 0;
    }
    ~Temporary() {
        if (fd_ >= 0) {
            close(fd_);
        }
        if (created_ && !kept_) {
            unlink(path_.c_str());
        }
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    const std::string& Path() const { return path_; }
    bool Close() {
        const int fd = fd_;
        // Cleared before closing, so the destructor cannot close the same number again after it
        // may have been reused for another file.
        fd_ = -1;
        return close(fd) == 0;
    }
    void Keep() { kept_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool kept_ = false;
};

std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16 * 1024];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, n);
    }
    // fread returns 0 both at the end of the file and on an error, so the stream is asked which it
    // was, before fclose ends it.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

FileReplacement::FileReplacement(const std::string& path)
    : path_(path), target_(ResolvedTarget(path)) {
    // A read-only file stays as it is, although its folder would let a rename replace it.
    if (access(target_.c_str(), F_OK) == 0 && access(target_.c_str(), W_OK) != 0) {
        Fail();
    }
    // Hidden beside the target and named after it, until the rename puts it in place.
    const std::string name = target_.substr(target_.rfind('/') + 1);
    temporary_ = std::make_unique<Temporary>(FolderOf(target_) + "/." + name + ".XXXXXX");
    struct stat original {};
    // mkostemp creates the file with mode 0600, so without the fchmod below a save would narrow
    // the permissions. The mask 07777 drops the file-type bits of st_mode.
    const mode_t mode = stat(target_.c_str(), &original) == 0 ? original.st_mode & 07777 : 0644;
    if (!temporary_->IsOpen() || fchmod(temporary_->Descriptor(), mode) != 0) {
        Fail();
    }
}

FileReplacement::~FileReplacement() = default;

void FileReplacement::Fail() const { throw Error("Unable to write to " + path_); }

void FileReplacement::Write(std::string_view bytes) {
    if (!WriteAll(temporary_->Descriptor(), bytes)) {
        Fail();
    }
}

void FileReplacement::Commit() {
    // The order matters: the data is synced and the descriptor closed without error before the
    // rename exposes the new file under the target's name. The first failing step skips the rest.
    if (fsync(temporary_->Descriptor()) != 0 || !temporary_->Close() ||
        std::rename(temporary_->Path().c_str(), target_.c_str()) != 0) {
        Fail();
    }
    temporary_->Keep();
}

void SaveFileBytes(const std::string& path, const std::string& bytes) {
    FileReplacement replacement(path);
    replacement.Write(bytes);
    replacement.Commit();
}

}  // namespace ferrolin

#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "properties/numbers/error.h"

namespace ferrolin {

void StandardOutput::Write(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        throw Error("Unable to write to standard output");
    }
}

void StandardOutput::Finish() {
    if (std::fflush(stdout) != 0) {
        throw Error("Unable to write to standard output");
    }
}

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {
    const std::size_t slash = path_.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path_.substr(0, slash);
    temporary_ = folder + "/." + path_.substr(slash + 1) + ".XXXXXX";
    std::vector<char> name(temporary_.begin(), temporary_.end());
    name.push_back('\0');
    descriptor_ = mkstemp(name.data());
    if (descriptor_ < 0) {
        temporary_.clear();
        Fail();
    }
    temporary_ = name.data();
    // A new file gets the permissions a plain creation would give it.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor_, 0666 & ~mask);
}

AtomicFile::~AtomicFile() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
    }
}

void AtomicFile::Fail() { throw Error("Unable to write to " + path_); }

void AtomicFile::Write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(descriptor_, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            Fail();
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void AtomicFile::Commit() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (fsync(descriptor) != 0 || close(descriptor) != 0 ||
        std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        Fail();
    }
    temporary_.clear();
}

}  // namespace ferrolin

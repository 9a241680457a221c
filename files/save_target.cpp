#include "save_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <vector>

namespace ferrolin {
namespace {

// As the kernel counts them before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

// The kernel's rule for a link in a sticky world-writable folder such as /tmp: it is
// followed only by its owner, or where the folder's owner owns the link too. Another
// user's link there is a trap laid for whoever writes through it.
bool MayFollow(const std::string& link, const struct stat& linkInfo) {
    struct stat folder {};
    if (stat(ContainingFolder(link).c_str(), &folder) != 0) {
        return false;
    }
    const bool trapFolder = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !trapFolder || linkInfo.st_uid == geteuid() || linkInfo.st_uid == folder.st_uid;
}

std::optional<std::string> LinkTarget(const std::string& link, const struct stat& info) {
    std::vector<char> text(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    for (;;) {
        const ssize_t n = readlink(link.c_str(), text.data(), text.size());
        if (n < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(n) < text.size()) {
            return std::string(text.data(), static_cast<std::size_t>(n));
        }
        text.resize(text.size() * 2);  // it grew since it was measured
    }
}

}  // namespace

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

std::string ContainingFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::optional<SaveTarget> FindSaveTarget(const std::string& path) {
    std::string current = path;
    for (int links = 0;; ++links) {
        // Resolving these through the file system would reach the file behind the
        // descriptor (or fail, for a pipe), and a save must not replace that file.
        if (const auto fd = DescriptorNamedBy(current)) {
            return SaveTarget{fd, {}};
        }
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                return std::nullopt;
            }
            // Nothing there yet: the file is to be made, in a folder that must exist.
            struct stat folder {};
            if (stat(ContainingFolder(current).c_str(), &folder) != 0) {
                return std::nullopt;
            }
            if (!S_ISDIR(folder.st_mode)) {
                errno = ENOTDIR;
                return std::nullopt;
            }
            return SaveTarget{std::nullopt, current};
        }
        if (!S_ISLNK(info.st_mode)) {
            return SaveTarget{std::nullopt, current};
        }
        if (links == kMaxLinks) {
            errno = ELOOP;
            return std::nullopt;
        }
        if (!MayFollow(current, info)) {
            errno = EACCES;
            return std::nullopt;
        }
        const auto target = LinkTarget(current, info);
        if (!target) {
            return std::nullopt;
        }
        if (target->empty()) {
            errno = ENOENT;
            return std::nullopt;
        }
        current = target->front() == '/' ? *target : ContainingFolder(current) + "/" + *target;
    }
}

}  // namespace ferrolin

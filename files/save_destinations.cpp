/*
 * Helpers for the destinations: a loop that carries on after partial writes, an identity test, and
 * a temporary name in the target's own folder, so that the later rename stays within one folder.
 */
#include "save_destinations.h"

#include <climits>

#include "save_target.h"

namespace ferrolin {

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n == 0) {
            errno = EIO;  // the system took nothing and said nothing
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string TemporaryPattern(const std::string& target) {
    const std::string folder = ContainingFolder(target);
    std::string name = target.substr(target.rfind('/') + 1);
    const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
    // The two dots and XXXXXX take 8 characters, so a limit of 255 leaves 247 for the name.
    const std::size_t room = static_cast<std::size_t>(limit > 8 ? limit : NAME_MAX) - 8;
    if (name.size() > room) {
        std::size_t cut = room;
        // Steps back over UTF-8 continuation bytes: with room 247 and a two-byte character at 246
        // and 247, the cut moves to 246.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut;  // not inside a character of several bytes
        }
        name.resize(cut);
    }
    return (folder == "/" ? std::string() : folder) + "/." + name + ".XXXXXX";
}

}  // namespace ferrolin

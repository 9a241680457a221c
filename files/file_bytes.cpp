/*
 * Reads to the end through the one descriptor that OpenRegularFile checked, so the bytes and the
 * identity come from the same file even if the path is replaced meanwhile. An empty file gives an
 * empty string, not nullopt.
 */
#include "file_bytes.h"

#include <unistd.h>

#include <cerrno>

namespace ferrolin {

std::optional<std::string> ReadFileBytes(const std::string& path, int* reason,
                                         FileIdentity* identity) {
    const OpenedFile file = OpenRegularFile(path);
    int failure = file.reason;
    std::string bytes;
    if (file.descriptor >= 0) {
        char buffer[16 * 1024];
        for (;;) {
            const ssize_t n = read(file.descriptor, buffer, sizeof buffer);
            if (n > 0) {
                bytes.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                // Kept before close can change errno; the bytes read so far are then dropped.
                failure = errno;
                break;
            }
        }
        close(file.descriptor);
    }
    if (failure != 0) {
        if (reason != nullptr) {
            *reason = failure;
        }
        return std::nullopt;
    }
    if (identity != nullptr) {
        *identity = file.identity;
    }
    return bytes;
}

}  // namespace ferrolin

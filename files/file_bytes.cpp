#include "file_bytes.h"

#include <cerrno>
#include <cstdio>

namespace ferrolin {

std::optional<std::string> ReadFileBytes(const std::string& path, int* reason) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        if (reason != nullptr) {
            *reason = errno;
        }
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16 * 1024];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, n);
    }
    const bool failed = std::ferror(file) != 0;
    const int readErrno = errno;
    std::fclose(file);
    if (failed) {
        if (reason != nullptr) {
            *reason = readErrno != 0 ? readErrno : EIO;
        }
        return std::nullopt;
    }
    return bytes;
}

}  // namespace ferrolin

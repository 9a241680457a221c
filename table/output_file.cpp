/*
 * Writes to C's buffered stdout and throws SaveError on a short write; a failure may show only at
 * the flush, so Finish belongs after the last Write.
 */
#include "output_file.h"

#include <cerrno>
#include <cstdio>

namespace ferrolin {

void StandardOutput::Write(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        throw SaveError("standard output", errno);
    }
}

void StandardOutput::Finish() {
    if (std::fflush(stdout) != 0) {
        throw SaveError("standard output", errno);
    }
}

}  // namespace ferrolin

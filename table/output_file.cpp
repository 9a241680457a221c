#include "output_file.h"

#include <cstdio>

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

}  // namespace ferrolin

#include "output_file.h"

#include <cstdio>

#include "errors/error.h"
#include "errors/error_message.h"

namespace ferrolin {

void StandardOutput::Write(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        throw Error(UnableToWrite("standard output"));
    }
}

void StandardOutput::Finish() {
    if (std::fflush(stdout) != 0) {
        throw Error(UnableToWrite("standard output"));
    }
}

}  // namespace ferrolin

/*
 * The program's own reason is tested first because strerror has text only for errno values, which
 * are never negative.
 */
#include "read_reason.h"

#include <cstring>

namespace ferrolin {

std::string ReasonText(int reason) {
    return reason == kNotRegularFile ? "not a regular file" : std::strerror(reason);
}

std::string UnableToRead(const std::string& path, int reason) {
    return "Unable to read " + path + ": " + ReasonText(reason);
}

}  // namespace ferrolin

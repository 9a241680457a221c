// Why a file could not be read: the system's reason, or the program's own refusal of
// what is not a regular file.
#pragma once

#include <string>

namespace ferrolin {

// The reason a reader gives for a device, a FIFO or a socket: such a file is never read,
// since it may never end (/dev/zero), never begin (a FIFO without a writer) or read as
// anything at all (/dev/urandom). No errno value is negative.
inline constexpr int kNotRegularFile = -1;

// The reason as the user reads it: "not a regular file", or the system's text for an
// errno value ("Is a directory").
std::string ReasonText(int reason);

// The window's message for a file it could not read: "Unable to read <path>: <reason>".
std::string UnableToRead(const std::string& path, int reason);

}  // namespace ferrolin

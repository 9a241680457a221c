// Reading a whole file.
#pragma once

#include <optional>
#include <string>

#include "file_reading.h"

namespace ferrolin {

// The file's bytes, or nothing when it cannot be opened or read or is not a regular file
// (OpenRegularFile); then `reason`, where given, takes why (errors/read_reason.h). Where
// given, `identity` takes the file's as it was opened.
std::optional<std::string> ReadFileBytes(const std::string& path, int* reason = nullptr,
                                         FileIdentity* identity = nullptr);

}  // namespace ferrolin

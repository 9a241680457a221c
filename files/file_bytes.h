// Reading a whole file.
#pragma once

#include <optional>
#include <string>

namespace ferrolin {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

}  // namespace ferrolin

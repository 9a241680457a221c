// Reading a whole file.
#pragma once

#include <optional>
#include <string>

namespace ferrolin {

// The file's bytes, or nothing when it cannot be opened or read; then `reason`, where
// given, takes the system's reason (an errno value).
std::optional<std::string> ReadFileBytes(const std::string& path, int* reason = nullptr);

}  // namespace ferrolin

// Whole-file reading, and saving that never leaves a half-written file.
#pragma once

#include <optional>
#include <string>

namespace ferrolin {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces the file's contents with `bytes`: they are written to a temporary file in the
// same folder, flushed and synced, and renamed over the original, whose permissions they
// take over. A symbolic link is followed, so the link stays and its target is replaced.
// On any failure the original is untouched, the temporary file is removed, and
// Error("Unable to write to <path>") is thrown.
void SaveFileBytes(const std::string& path, const std::string& bytes);

}  // namespace ferrolin

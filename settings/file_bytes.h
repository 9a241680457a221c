// Whole-file reading, and saving that never leaves a half-written file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ferrolin {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// A new version of a file, written a piece at a time into a temporary file in the same
// folder, then flushed, synced and renamed over the original by Commit; it takes over the
// original's permissions (0644 for a new file). A symbolic link is followed, so the link
// stays and its target is replaced; a read-only file is not replaced. Until Commit, and
// after any failure, the original is untouched, a version not committed is removed again,
// and a failure throws Error("Unable to write to <path>").
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    class Temporary;
    [[noreturn]] void Fail() const;

    std::string path_;    // as the caller named it, for the message
    std::string target_;  // the file replaced
    std::unique_ptr<Temporary> temporary_;
};

// Replaces the file's contents with `bytes`, as one FileReplacement.
void SaveFileBytes(const std::string& path, const std::string& bytes);

}  // namespace ferrolin

// The largest data files a table holds, written once in the temporary folder for the
// benchmarks that load them.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/large_data_files.h"

inline constexpr int kLines = kLargeFileLines;
inline constexpr int kFields = kLargeFileFields;

// `text` in the temporary folder as `name`; its path.
inline std::string WriteTemporaryFile(const char* name, const std::string& text) {
    const std::string file = (std::filesystem::temp_directory_path() / name).string();
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    return file;
}

// The most text a table can hold, every line the same.
inline const std::string& WorstCaseFile() {
    static const std::string path = WriteTemporaryFile("ferrolin-bench-worst.txt", WorstCaseText());
    return path;
}

// As many cells, each computing numbers of its own.
inline const std::string& DistinctRowsFile() {
    static const std::string path =
        WriteTemporaryFile("ferrolin-bench-distinct.txt", DistinctRowsText());
    return path;
}

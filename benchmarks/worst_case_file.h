// The largest data file a table holds, made once in the temporary folder for the
// benchmarks that load it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

inline constexpr int kLines = 32767;
inline constexpr int kFields = 21;
inline constexpr int kLineLength = 160;

// 32767 lines of 160 characters, 21 fields each ended by "/", the last byte of each line
// being its LF: the most text a table can hold.
inline const std::string& WorstCaseFile() {
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "ferrolin-bench-worst.txt").string();
        std::string line;
        for (int f = 0; f < kFields; ++f) {
            const int width = (kLineLength - 1) / kFields - 1 + (f < (kLineLength - 1) % kFields);
            line += std::string(static_cast<std::size_t>(width), static_cast<char>('0' + f % 10));
            line += '/';
        }
        line.resize(kLineLength - 1, 'x');
        line += '\n';
        std::FILE* out = std::fopen(file.c_str(), "wb");
        for (int i = 0; i < kLines; ++i) {
            std::fwrite(line.data(), 1, line.size(), out);
        }
        std::fclose(out);
        return file;
    }();
    return path;
}

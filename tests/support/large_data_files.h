// The two largest data files a table holds, as text: for the tests that pin the whole
// table's bytes and for the benchmarks. Standard C++, so that both can include it.
#pragma once

#include <algorithm>
#include <string>

inline constexpr int kLargeFileLines = 32767;
inline constexpr int kLargeFileFields = 21;
inline constexpr int kLargeFileLineLength = 160;

// 32767 lines of 160 characters, 21 fields each ended by "/", the last byte of each line
// being its LF: the most text a table can hold. Every line is the same.
inline std::string WorstCaseText() {
    std::string line;
    for (int f = 0; f < kLargeFileFields; ++f) {
        const int width = (kLargeFileLineLength - 1) / kLargeFileFields - 1 +
                          (f < (kLargeFileLineLength - 1) % kLargeFileFields);
        line += std::string(static_cast<std::size_t>(width), static_cast<char>('0' + f % 10));
        line += '/';
    }
    line.resize(kLargeFileLineLength - 1, 'x');
    line += '\n';
    std::string text;
    text.reserve(line.size() * kLargeFileLines);
    for (int i = 0; i < kLargeFileLines; ++i) {
        text += line;
    }
    return text;
}

// The same size as the worst case, every row with walls and a diameter of its own: no two
// cells of the table compute the same numbers.
inline std::string DistinctRowsText() {
    std::string text;
    for (int i = 0; i < kLargeFileLines; ++i) {
        std::string line = std::to_string(i) + "\"/" + std::to_string(i % 1000) + "/" +
                           std::to_string(100 + i) + "." + std::to_string(i % 97) + "/";
        for (int f = 3; f < kLargeFileFields; ++f) {
            line += std::to_string(f) + "." + std::to_string(i % 89) + "/";
        }
        line.resize(std::min<std::size_t>(line.size(), kLargeFileLineLength - 1));
        text += line + '\n';
    }
    return text;
}

// The report's short-text helpers: texts of at most 255 characters, widths 0 to 255.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ferrolin {

inline constexpr std::size_t kMaxShortText = 255;

// S cut to its first N characters, or S followed by copies of C up to N characters.
std::string PadRight(std::string_view s, std::size_t n, char c);
// N copies of C.
std::string FillString(std::size_t n, char c);
// The first N characters of S, or S itself when it is no longer.
std::string LeftPart(std::string_view s, std::size_t n);
// LeftPart(S, N) after enough copies of C to make N characters: S at the right end, its
// right end cut when it is too long.
std::string RightAlign(std::string_view s, std::size_t n, char c);

}  // namespace ferrolin

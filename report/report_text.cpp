/*
 * Builds fixed-width text from short pieces, clamping both texts and widths to the same limit, so
 * oversized arguments are cut instead of failing.
 */
#include "report_text.h"

#include <algorithm>

namespace ferrolin {
namespace {

// Every argument and result is a short text.
std::string_view Short(std::string_view s) { return s.substr(0, kMaxShortText); }
std::size_t Width(std::size_t n) { return std::min(n, kMaxShortText); }

}  // namespace

std::string PadRight(std::string_view s, std::size_t n, char c) {
    n = Width(n);
    std::string result(Short(s).substr(0, n));
    result.resize(n, c);
    return result;
}

std::string FillString(std::size_t n, char c) { return PadRight({}, n, c); }

std::string LeftPart(std::string_view s, std::size_t n) {
    return std::string(Short(s).substr(0, Width(n)));
}

std::string RightAlign(std::string_view s, std::size_t n, char c) {
    const std::string left = LeftPart(s, n);
    // The subtraction cannot wrap below zero, since LeftPart returns at most Width(n) characters:
    // "6.02" in 8 leaves 4 to fill.
    return FillString(Width(n) - left.size(), c) + left;
}

}  // namespace ferrolin

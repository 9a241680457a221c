/*
 * Turns a settings text into a 32-bit integer in one pass: blanks, sign and prefix are stripped
 * from the front, then the remaining characters must all be digits of the chosen base. The value
 * is gathered in 64 bits and checked after each digit, so it cannot overflow before it is refused.
 */
#include "integer_rule.h"

namespace ferrolin {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::size_t HexPrefixLength(std::string_view s) {
    if (s.starts_with("0x") || s.starts_with("0X")) {
        return 2;
    }
    if (s.starts_with("$") || s.starts_with("x") || s.starts_with("X")) {
        return 1;
    }
    return 0;
}

}  // namespace

std::int32_t ProfileInteger(std::string_view text, std::int32_t fallback) {
    // Spaces alone are skipped, not tabs, and a trailing space is no digit, so "12 " gives the
    // fallback.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    const std::size_t prefix = HexPrefixLength(text);
    const std::uint64_t base = prefix > 0 ? 16 : 10;
    // A decimal value may reach 2^31 only as its negative; a pattern fills 32 bits.
    const std::uint64_t limit = prefix > 0 ? UINT32_MAX : (negative ? 2147483648ULL : INT32_MAX);
    text.remove_prefix(prefix);
    // Reached by an empty text, a lone sign or a bare prefix such as "$".
    if (text.empty()) {
        return fallback;
    }
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        const int digit = HexDigit(c);
        // HexDigit also knows letters, so the base check is what refuses "1a" as decimal: a is 10,
        // not below 10.
        if (digit < 0 || static_cast<std::uint64_t>(digit) >= base) {
            return fallback;
        }
        magnitude = magnitude * base + static_cast<std::uint64_t>(digit);
        if (magnitude > limit) {
            return fallback;
        }
    }
    auto pattern = static_cast<std::uint32_t>(magnitude);
    if (negative) {
        pattern = 0U - pattern;  // two's complement, as the 32-bit pattern wraps
    }
    // "0xFFFFFFFF" becomes -1, and "-2147483648" negates 0x80000000 to itself, the lowest value.
    return static_cast<std::int32_t>(pattern);
}

}  // namespace ferrolin

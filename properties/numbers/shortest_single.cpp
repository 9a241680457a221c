// The number formats' two texts that are no rounding of their own: the shortest decimal
// of a single and a decimal written with the locale's separator. A file of their own, so
// that the rounding formats' code is compiled as it was without them.
#include <array>
#include <charconv>

#include "number_formats.h"

namespace ferrolin {

std::string ShortestSingle(float value, char decimalSeparator) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return WithDecimalSeparator(std::string(text.data(), result.ptr), decimalSeparator);
}

std::string ShortestFixedSingle(float value, char decimalSeparator) {
    // Room for the widest: 39 digits of the largest single, or 45 decimals of the least.
    std::array<char, 64> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return WithDecimalSeparator(std::string(text.data(), result.ptr), decimalSeparator);
}

std::string WithDecimalSeparator(std::string text, char decimalSeparator) {
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        }
    }
    return text;
}

}  // namespace ferrolin

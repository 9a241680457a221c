#include "exact_decimal.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace ferrolin {
namespace {

void StripTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
}

}  // namespace

DecimalDigits ExactDecimal(Extended value) {
    DecimalDigits result;
    value = std::fabs(value);
    if (value == 0) {
        return result;
    }
    // The lowest set bit of a 64-bit significand lies at most 64 places below the leading
    // one, so that many fractional digits (and never fewer than 0) hold the value exactly.
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    const int fractionDigits = std::max(0, std::numeric_limits<Extended>::digits - binaryExponent);

    // Room for every integer digit (log10 2 < 0.30103), the point, the fraction and the NUL.
    const int integerDigits = binaryExponent > 0 ? binaryExponent * 30103 / 100000 + 1 : 1;
    std::vector<char> text(static_cast<std::size_t>(integerDigits + fractionDigits) + 8);
    const int size =
        std::min(std::snprintf(text.data(), text.size(), "%.*Lf", fractionDigits, value),
                 static_cast<int>(text.size()) - 1);

    // The point printf writes depends on the C locale; it is found as the one non-digit.
    std::string all;
    std::size_t integerPart = std::string::npos;
    for (int i = 0; i < size; ++i) {
        const char c = text[static_cast<std::size_t>(i)];
        if (c >= '0' && c <= '9') {
            all += c;
        } else {
            integerPart = all.size();
        }
    }
    if (integerPart == std::string::npos) {
        integerPart = all.size();
    }
    const std::size_t first = all.find_first_not_of('0');  // value is not zero: one exists
    result.digits = all.substr(first);
    result.pointPosition = static_cast<int>(integerPart) - static_cast<int>(first);
    StripTrailingZeros(result.digits);
    return result;
}

}  // namespace ferrolin

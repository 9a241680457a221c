#include "number_formats.h"

#include <algorithm>
#include <cstdlib>

#include "leading_digits.h"

namespace ferrolin {
namespace {

constexpr int kLengthDecimals = 2;
constexpr int kLengthSignificant = 7;
constexpr int kLengthFixedLimitDigits = 7;  // below 10 000 000: fixed notation

// The digit at `index` of the rounded value (counted from its first significant digit),
// or "0" past its last one.
char DigitAt(const DecimalDigits& value, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < value.digits.size()
               ? value.digits[static_cast<std::size_t>(index)]
               : '0';
}

std::string ExponentDigits(int power, int minimumDigits) {
    std::string digits = std::to_string(std::abs(power));
    if (static_cast<int>(digits.size()) < minimumDigits) {
        digits.insert(0, static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    }
    return digits;
}

// Infinities and NaN never reach a format from a calculation; they are written the way
// the platform's own conversion writes them rather than as digits.
bool NonFinite(Extended value, std::string& text) {
    if (std::isnan(value)) {
        text = "NAN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-INF" : "INF";
    } else {
        return false;
    }
    return true;
}

std::string ExponentFormat(Extended value, int significant, int exponentDigits, char separator) {
    std::string text;
    if (NonFinite(value, text)) {
        return text;
    }
    // The digit after the last kept one decides the rounding; none past it matters.
    const DecimalDigits rounded =
        RoundSignificant(LeadingDigits(value, significant + 1), significant);
    if (!rounded.IsZero() && value < 0) {
        text += '-';
    }
    text += DigitAt(rounded, 0);
    text += separator;
    for (int i = 1; i < significant; ++i) {
        text += DigitAt(rounded, i);
    }
    const int power = rounded.IsZero() ? 0 : rounded.pointPosition - 1;
    text += 'E';
    text += power < 0 ? '-' : '+';
    text += ExponentDigits(power, exponentDigits);
    return text;
}

}  // namespace

std::string LengthFormat(Extended value, char decimalSeparator) {
    std::string text;
    if (NonFinite(value, text)) {
        return text;
    }
    const DecimalDigits leading = LeadingDigits(value, kLengthSignificant + 1);
    const int significant = std::min(kLengthSignificant, leading.pointPosition + kLengthDecimals);
    const DecimalDigits rounded = RoundSignificant(leading, significant);
    if (!rounded.IsZero() && value < 0) {
        text += '-';
    }

    if (rounded.pointPosition > kLengthFixedLimitDigits) {
        text += DigitAt(rounded, 0);
        if (rounded.digits.size() > 1) {
            text += decimalSeparator;
            text += rounded.digits.substr(1);
        }
        text += 'E';
        text += ExponentDigits(rounded.pointPosition - 1, 2);
        return text;
    }

    if (rounded.pointPosition <= 0) {
        text += '0';  // below 1, zero included
    }
    for (int i = 0; i < rounded.pointPosition; ++i) {
        text += DigitAt(rounded, i);
    }
    text += decimalSeparator;
    for (int i = 0; i < kLengthDecimals; ++i) {
        text += DigitAt(rounded, rounded.pointPosition + i);
    }
    return text;
}

std::string ScientificFormat(Extended value, char decimalSeparator) {
    return ExponentFormat(value, 3, 1, decimalSeparator);
}

std::string DensityFormat(Extended value, char decimalSeparator) {
    return ExponentFormat(value, 4, 2, decimalSeparator);
}

}  // namespace ferrolin

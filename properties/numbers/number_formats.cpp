#include "number_formats.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "leading_digits.h"

namespace ferrolin {
namespace {

constexpr int kLengthDecimals = 2;
constexpr int kLengthSignificant = 7;
constexpr int kLengthFixedLimitDigits = 7;  // below 10 000 000: fixed notation

// A value rounded to a count of significant digits, halves up in magnitude:
// value = 0.d1 d2 ... x 10^PointPosition().
class RoundedDigits {
public:
    // Rounds the `count` leading digits of a value to `significant` of them (fewer than
    // `count`). A rounding may carry into a new leading digit. A count of 0 keeps nothing
    // left of the first digit, so the result is zero or, when it rounds up, one unit of the
    // place just before the first digit; fewer than 0 keep nothing at all.
    RoundedDigits(const LeadingDigits& leading, int count, int significant) {
        if (leading.IsZero() || significant < 0) {
            return;
        }
        const std::uint64_t unit = PowerOfTen(count - significant);
        std::uint64_t kept = (leading.digits + unit / 2) / unit;
        pointPosition_ = leading.pointPosition;
        if (kept == PowerOfTen(significant)) {
            ++pointPosition_;  // carried: 0.1 x 10^(point + 1)
        }
        for (; kept != 0 && kept % 10 == 0; kept /= 10) {
        }
        for (; kept != 0; kept /= 10) {
            digits_[size_++] = static_cast<char>('0' + kept % 10);
        }
        std::reverse(digits_.begin(), digits_.begin() + size_);
        if (size_ == 0) {
            pointPosition_ = 0;
        }
    }

    bool IsZero() const { return size_ == 0; }
    int PointPosition() const { return pointPosition_; }
    // The digits without trailing zeros.
    std::string_view Digits() const { return {digits_.data(), static_cast<std::size_t>(size_)}; }
    // The digit at `index` counted from the first significant one, or "0" past the last.
    char At(int index) const { return index >= 0 && index < size_ ? digits_[index] : '0'; }

private:
    std::array<char, kMaxLeadingDigits + 1> digits_{};
    int size_ = 0;
    int pointPosition_ = 0;
};

// The value's text, a character at a time, in a buffer long enough for any of the formats.
class Text {
public:
    void Add(char c) { text_[size_++] = c; }
    void Add(std::string_view text) {
        for (const char c : text) {
            Add(c);
        }
    }
    // |power|'s digits, with leading zeros up to `minimumDigits`.
    void AddExponent(int power, int minimumDigits) {
        std::array<char, 8> digits{};
        int size = 0;
        for (int magnitude = std::abs(power); magnitude != 0 || size < minimumDigits;
             magnitude /= 10) {
            digits[static_cast<std::size_t>(size++)] = static_cast<char>('0' + magnitude % 10);
        }
        while (size > 0) {
            Add(digits[static_cast<std::size_t>(--size)]);
        }
    }
    std::string String() const { return {text_.data(), size_}; }

private:
    std::array<char, 48> text_{};
    std::size_t size_ = 0;
};

// Infinities and NaN never reach a format from a calculation; they are written the way
// the platform's own conversion writes them rather than as digits.
std::string NonFiniteText(Extended value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

std::string ExponentFormat(Extended value, int significant, int exponentDigits, char separator) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    // The digit after the last kept one decides the rounding; none past it matters.
    const RoundedDigits rounded(LeadingDigitsOf(value, significant + 1), significant + 1,
                                significant);
    Text text;
    if (!rounded.IsZero() && value < 0) {
        text.Add('-');
    }
    text.Add(rounded.At(0));
    text.Add(separator);
    for (int i = 1; i < significant; ++i) {
        text.Add(rounded.At(i));
    }
    const int power = rounded.IsZero() ? 0 : rounded.PointPosition() - 1;
    text.Add('E');
    text.Add(power < 0 ? '-' : '+');
    text.AddExponent(power, exponentDigits);
    return text.String();
}

}  // namespace

std::string LengthFormat(Extended value, char decimalSeparator) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    constexpr int kCount = kLengthSignificant + 1;
    const LeadingDigits leading = LeadingDigitsOf(value, kCount);
    const int significant = std::min(kLengthSignificant, leading.pointPosition + kLengthDecimals);
    const RoundedDigits rounded(leading, kCount, significant);
    Text text;
    if (!rounded.IsZero() && value < 0) {
        text.Add('-');
    }
    const int point = rounded.PointPosition();

    if (point > kLengthFixedLimitDigits) {
        text.Add(rounded.At(0));
        if (rounded.Digits().size() > 1) {
            text.Add(decimalSeparator);
            text.Add(rounded.Digits().substr(1));
        }
        text.Add('E');
        text.AddExponent(point - 1, 2);
        return text.String();
    }

    if (point <= 0) {
        text.Add('0');  // below 1, zero included
    }
    for (int i = 0; i < point; ++i) {
        text.Add(rounded.At(i));
    }
    text.Add(decimalSeparator);
    for (int i = 0; i < kLengthDecimals; ++i) {
        text.Add(rounded.At(point + i));
    }
    return text.String();
}

std::string ScientificFormat(Extended value, char decimalSeparator) {
    return ExponentFormat(value, 3, 1, decimalSeparator);
}

std::string DensityFormat(Extended value, char decimalSeparator) {
    return ExponentFormat(value, 4, 2, decimalSeparator);
}

}  // namespace ferrolin

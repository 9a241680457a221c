#include "number_formats.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <string_view>

#include "leading_digits.h"

namespace ferrolin {
namespace {

constexpr int kLengthDecimals = 2;
constexpr int kFineLengthDecimals = 3;
constexpr int kLengthSignificant = 7;
constexpr int kLengthFixedLimitDigits = 7;  // below 10 000 000: fixed notation

// A value rounded to a count of significant digits, halves up in magnitude:
// |value| ~ digits x 10^scale, digits below 10^significant.
struct Rounded {
    std::uint64_t digits = 0;
    int scale = 0;
};

// Rounds the `count` leading digits of a value to `significant` of them (fewer than
// `count`). A count of 0 keeps nothing left of the first digit, so the result is zero or,
// when it rounds up, one unit of the place just before the first digit; fewer than 0 keep
// nothing at all.
Rounded RoundLeading(const LeadingDigits& leading, int count, int significant) {
    if (leading.IsZero() || significant < 0) {
        return {};
    }
    const std::uint64_t unit = PowerOfTen(count - significant);
    Rounded rounded{(leading.digits + unit / 2) / unit, leading.pointPosition - significant};
    if (significant > 0 && rounded.digits == PowerOfTen(significant)) {
        rounded.digits /= 10;  // 9.99 carried into 10.0: one place up
        ++rounded.scale;
    }
    return rounded;
}

// The count of decimal digits of `value`, 1 for zero: from its bit length, as
// 1233 / 4096 is just above log10 2, then one comparison.
int DigitCount(std::uint64_t value) {
    value |= 1;  // 10^k for k > 0 is even, so this moves no value across one
    const int estimate = ((64 - std::countl_zero(value)) * 1233) >> 12;
    return estimate + (value >= PowerOfTen(estimate) ? 1 : 0);
}

// Writes the decimal digits of `value`, at least `minimumDigits` of them (leading zeros
// filling in), so that they end just before `end`, and returns where they start. Two digits
// at a time, as the divisions are what this costs.
char* DigitsBefore(char* end, std::uint64_t value, int minimumDigits) {
    static constexpr std::string_view kPairs =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char* first = end;
    for (; value >= 100; value /= 100) {
        const auto pair = static_cast<std::size_t>(value % 100) * 2;
        *--first = kPairs[pair + 1];
        *--first = kPairs[pair];
    }
    if (value >= 10) {
        const auto pair = static_cast<std::size_t>(value) * 2;
        *--first = kPairs[pair + 1];
        *--first = kPairs[pair];
    } else {
        *--first = static_cast<char>('0' + value);
    }
    while (end - first < minimumDigits) {
        *--first = '0';
    }
    return first;
}

// The value's text, in a buffer long enough for any of the formats.
class Text {
public:
    void Add(char c) { text_[size_++] = c; }
    void Add(std::string_view text) {
        std::copy(text.begin(), text.end(), text_.begin() + static_cast<std::ptrdiff_t>(size_));
        size_ += text.size();
    }
    // The decimal digits of `value`, at least one, with leading zeros up to `minimumDigits`,
    // written in place from their last.
    void AddDigits(std::uint64_t value, int minimumDigits) {
        const auto count = static_cast<std::size_t>(std::max(DigitCount(value), minimumDigits));
        DigitsBefore(text_.data() + size_ + count, value, minimumDigits);
        size_ += count;
    }
    std::string String() const { return {text_.data(), size_}; }
    void AppendTo(std::string& out) const { out.append(text_.data(), size_); }

private:
    // Only the characters added are ever read, so it starts uninitialised.
    std::array<char, 48> text_;
    std::size_t size_ = 0;
};

// Infinities and NaN never reach a format from a calculation; they are written the way
// the platform's own conversion writes them rather than as digits.
std::string_view NonFiniteText(Extended value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

void WriteExponentForm(Text& text, Extended value, int significant, int exponentDigits,
                       char separator) {
    if (!std::isfinite(value)) {
        text.Add(NonFiniteText(value));
        return;
    }
    // The digit after the last kept one decides the rounding; none past it matters.
    const Rounded rounded =
        RoundLeading(LeadingDigitsOf(value, significant + 1), significant + 1, significant);
    if (rounded.digits != 0 && value < 0) {
        text.Add('-');
    }
    const std::uint64_t unit = PowerOfTen(significant - 1);
    text.AddDigits(rounded.digits / unit, 1);
    text.Add(separator);
    text.AddDigits(rounded.digits % unit, significant - 1);
    const int power = rounded.digits == 0 ? 0 : rounded.scale + significant - 1;
    text.Add('E');
    text.Add(power < 0 ? '-' : '+');
    text.AddDigits(static_cast<std::uint64_t>(std::abs(power)), exponentDigits);
}

// Fixed notation with `decimals` decimals from the value's count of their units (of
// hundredths for two).
void WriteFixed(Text& text, std::uint64_t units, int decimals, bool negative, char separator) {
    if (units != 0 && negative) {
        text.Add('-');
    }
    const std::uint64_t perUnit = PowerOfTen(decimals);
    text.AddDigits(units / perUnit, 1);
    if (decimals > 0) {
        text.Add(separator);
        text.AddDigits(units % perUnit, decimals);
    }
}

// The length format with `decimals` decimals: two for the window's lengths, three for the
// finer inch lengths, none to five for the flow's figures.
void WriteLength(Text& text, Extended value, int decimals, char decimalSeparator) {
    if (!std::isfinite(value)) {
        text.Add(NonFiniteText(value));
        return;
    }
    // Below 10^(7 - decimals) the seven significant digits reach past the last decimal, so
    // the text is the value rounded to that decimal: by the digit after it, halves up.
    // (Below 100 000 for two decimals.)
    constexpr std::uint64_t kFinerUnitsLimit = 100'000'000;
    if (const std::optional<std::uint64_t> finer = ScaledFloorOf(value, decimals + 1);
        finer && *finer < kFinerUnitsLimit) {
        WriteFixed(text, (*finer + 5) / 10, decimals, value < 0, decimalSeparator);
        return;
    }

    constexpr int kCount = kLengthSignificant + 1;
    const LeadingDigits leading = LeadingDigitsOf(value, kCount);
    const int significant = std::min(kLengthSignificant, leading.pointPosition + decimals);
    Rounded rounded = RoundLeading(leading, kCount, significant);
    const int point = rounded.digits == 0 ? 0 : DigitCount(rounded.digits) + rounded.scale;

    if (point > kLengthFixedLimitDigits) {
        if (value < 0) {
            text.Add('-');
        }
        for (; rounded.digits % 10 == 0; rounded.digits /= 10) {
            ++rounded.scale;
        }
        const std::uint64_t unit = PowerOfTen(DigitCount(rounded.digits) - 1);
        text.AddDigits(rounded.digits / unit, 1);
        if (unit > 1) {
            text.Add(decimalSeparator);
            text.AddDigits(rounded.digits % unit, DigitCount(unit) - 1);
        }
        text.Add('E');
        text.AddDigits(static_cast<std::uint64_t>(point - 1), 2);
        return;
    }

    // At most `decimals` decimals are kept, so the value is a whole number of their units.
    WriteFixed(text, rounded.digits * PowerOfTen(rounded.scale + decimals), decimals, value < 0,
               decimalSeparator);
}

constexpr int kScientificDigits = 3;
constexpr int kScientificExponentDigits = 1;
constexpr int kDensityDigits = 4;
constexpr int kDensityExponentDigits = 2;

}  // namespace

std::string LengthFormat(Extended value, char decimalSeparator) {
    Text text;
    WriteLength(text, value, kLengthDecimals, decimalSeparator);
    return text.String();
}

std::string FineLengthFormat(Extended value, char decimalSeparator) {
    Text text;
    WriteLength(text, value, kFineLengthDecimals, decimalSeparator);
    return text.String();
}

std::string ScientificFormat(Extended value, char decimalSeparator) {
    Text text;
    WriteExponentForm(text, value, kScientificDigits, kScientificExponentDigits, decimalSeparator);
    return text.String();
}

std::string DensityFormat(Extended value, char decimalSeparator) {
    Text text;
    WriteExponentForm(text, value, kDensityDigits, kDensityExponentDigits, decimalSeparator);
    return text.String();
}

void AppendLengthFormat(std::string& out, Extended value, char decimalSeparator) {
    Text text;
    WriteLength(text, value, kLengthDecimals, decimalSeparator);
    text.AppendTo(out);
}

void AppendFineLengthFormat(std::string& out, Extended value, char decimalSeparator) {
    Text text;
    WriteLength(text, value, kFineLengthDecimals, decimalSeparator);
    text.AppendTo(out);
}

std::string DecimalsFormat(Extended value, int decimals, char decimalSeparator) {
    Text text;
    WriteLength(text, value, decimals, decimalSeparator);
    return text.String();
}

void AppendDecimalsFormat(std::string& out, Extended value, int decimals, char decimalSeparator) {
    Text text;
    WriteLength(text, value, decimals, decimalSeparator);
    text.AppendTo(out);
}

void AppendScientificFormat(std::string& out, Extended value, char decimalSeparator) {
    Text text;
    WriteExponentForm(text, value, kScientificDigits, kScientificExponentDigits, decimalSeparator);
    text.AppendTo(out);
}

}  // namespace ferrolin

#include "text_to_number.h"

#include <locale.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "powers.h"

namespace ferrolin {
namespace {

constexpr int kExponentReadLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void ThrowInvalid(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw Error(message);
}

// An accepted text, in its parts.
struct Decimal {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;  // signed
};

std::optional<Decimal> Parse(std::string_view text, char decimalSeparator) {
    Decimal decimal;
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto digitsFrom = [&](std::size_t start) {
        while (i < n && IsDigit(text[i])) {
            ++i;
        }
        return text.substr(start, i - start);
    };
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        decimal.negative = text[i++] == '-';
    }
    decimal.integerDigits = digitsFrom(i);
    bool haveMantissa = !decimal.integerDigits.empty();
    if (i < n && text[i] == decimalSeparator) {
        ++i;
        haveMantissa = true;  // a lone separator stands for 0
        decimal.fractionDigits = digitsFrom(i);
    }
    if (!haveMantissa) {
        return std::nullopt;
    }
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negative = text[i++] == '-';
        }
        int exponent = 0;
        while (i < n && IsDigit(text[i])) {
            if (exponent >= kExponentReadLimit) {
                return std::nullopt;
            }
            exponent = exponent * 10 + (text[i++] - '0');
        }
        decimal.exponent = negative ? -exponent : exponent;
    }
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i != n) {
        return std::nullopt;
    }
    return decimal;
}

// 10^k for k = 0 to 27, all exact in extended: 5^27 still fits 64 bits.
constexpr int kMaxExactPower = 27;
constexpr auto kExactPowers = PowersOf<Extended, kMaxExactPower + 1>(10);

// A decimal of at most 19 significant digits and a power of ten up to 10^27 either way is
// one exact integer times or divided by one exact power: a single extended operation,
// rounded once to nearest, gives the correctly rounded value. Other decimals give nothing.
std::optional<Extended> OneOperation(const Decimal& decimal) {
    std::uint64_t digits = 0;
    int significant = 0;
    for (const std::string_view part : {decimal.integerDigits, decimal.fractionDigits}) {
        for (const char c : part) {
            if (digits == 0 && c == '0') {
                continue;
            }
            if (++significant > 19) {
                return std::nullopt;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    const int power = decimal.exponent - static_cast<int>(decimal.fractionDigits.size());
    Extended value = 0;
    if (digits != 0) {
        if (power < -kMaxExactPower || power > kMaxExactPower) {
            return std::nullopt;
        }
        const Extended whole = static_cast<Extended>(digits);
        value = power >= 0 ? whole * kExactPowers[static_cast<std::size_t>(power)]
                           : whole / kExactPowers[static_cast<std::size_t>(-power)];
    }
    return decimal.negative ? -value : value;
}

// strtold follows LC_NUMERIC, which a GUI program sets from the user's environment. The
// text handed to it is always written with ".", so it is read under the C locale.
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Any other decimal, by the C library's correctly rounded conversion.
std::optional<Extended> LibraryConversion(const Decimal& decimal) {
    std::string plain;
    plain.reserve(decimal.integerDigits.size() + decimal.fractionDigits.size() + 16);
    if (decimal.negative) {
        plain += '-';
    }
    plain += '0';  // strtold needs a digit before the point: "." and "-." stand for 0
    plain += decimal.integerDigits;
    plain += '.';
    plain += decimal.fractionDigits;
    plain += 'e';
    plain += std::to_string(decimal.exponent);
    char* end = nullptr;
    const Extended value = strtold_l(plain.c_str(), &end, CLocale());
    if (end != plain.c_str() + plain.size() || std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool IsDecimalText(std::string_view text, char decimalSeparator) {
    return Parse(text, decimalSeparator).has_value();
}

Extended TextToNumber(std::string_view text, char decimalSeparator) {
    const std::optional<Decimal> decimal = Parse(text, decimalSeparator);
    if (!decimal) {
        ThrowInvalid(text);
    }
    std::optional<Extended> value = OneOperation(*decimal);
    if (!value) {
        value = LibraryConversion(*decimal);
    }
    if (!value) {
        ThrowInvalid(text);
    }
    return *value;
}

}  // namespace ferrolin

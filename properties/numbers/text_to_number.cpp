#include "text_to_number.h"

#include <locale.h>

#include <cstdlib>
#include <string>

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

// strtold follows LC_NUMERIC, which a GUI program sets from the user's environment. The
// text handed to it is always written with ".", so it is read under the C locale.
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

Extended TextToNumber(std::string_view text, char decimalSeparator) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') {
        ++i;
    }

    // The accepted number is copied into a plain C-locale text for strtold.
    std::string plain;
    plain.reserve(n + 8);
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        plain += text[i++];
    }
    plain += '0';  // strtold needs a digit before the point: "." and "-." stand for 0

    bool haveMantissa = false;
    while (i < n && IsDigit(text[i])) {
        plain += text[i++];
        haveMantissa = true;
    }
    if (i < n && text[i] == decimalSeparator) {
        ++i;
        plain += '.';
        haveMantissa = true;  // a lone separator stands for 0
        while (i < n && IsDigit(text[i])) {
            plain += text[i++];
        }
    }
    if (!haveMantissa) {
        ThrowInvalid(text);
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
                ThrowInvalid(text);
            }
            exponent = exponent * 10 + (text[i++] - '0');
        }
        plain += negative ? "e-" : "e";
        plain += std::to_string(exponent);
    }

    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i != n) {
        ThrowInvalid(text);
    }

    char* end = nullptr;
    const Extended value = strtold_l(plain.c_str(), &end, CLocale());
    if (end != plain.c_str() + plain.size() || std::isinf(value)) {
        ThrowInvalid(text);
    }
    return value;
}

}  // namespace ferrolin

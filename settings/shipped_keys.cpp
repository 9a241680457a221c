/*
 * Rewrites INI text held in memory so that its numbers use the wanted decimal separator, and
 * completes a user's settings with the shipped keys they lack. The two functions that take a whole
 * text list its keys with ProfileKeyNames, read each value, pass it through PointNumberInLocale
 * and store the outcome with WriteProfileString. LocaleNumberWithPoint goes the opposite way for a
 * single value.
 */
#include "shipped_keys.h"

#include "errors/error.h"
#include "profile_text.h"
#include "properties/numbers/text_to_number.h"

namespace ferrolin {

std::string PointNumberInLocale(std::string text, char decimalSeparator) {
    if (decimalSeparator == '.' || text.find('.') == std::string::npos) {
        return text;
    }
    try {
        // The result is discarded: the call is here only to throw for text that is no number. With
        // ',' as separator "0.125" becomes "0,125", while a text that TextToNumber refuses comes
        // back unchanged.
        TextToNumber(text, '.');
    } catch (const Error&) {
        return text;  // no number: kept as written, for the reader to refuse or take as text
    }
    for (char& c : text) {
        c = c == '.' ? decimalSeparator : c;
    }
    return text;
}

std::string LocaleNumberWithPoint(std::string text, char decimalSeparator) {
    if (decimalSeparator == '.' || text.find(decimalSeparator) == std::string::npos) {
        return text;
    }
    try {
        TextToNumber(text, decimalSeparator);
    } catch (const Error&) {
        return text;  // no number: kept as written, for the reader to refuse or take as text
    }
    for (char& c : text) {
        c = c == decimalSeparator ? '.' : c;
    }
    return text;
}

std::string SectionNumbersInLocale(std::string text, std::string_view section,
                                   char decimalSeparator) {
    // The key list is a vector of its own strings, made once before the first pass, so assigning
    // to text inside the loop leaves it valid.
    for (const auto& [in, key] : ProfileKeyNames(text)) {
        if (!SameName(in, section)) {
            continue;
        }
        if (const auto value = ReadProfileString(text, in, key)) {
            if (std::string inLocale = PointNumberInLocale(*value, decimalSeparator);
                inLocale != *value) {
                text = WriteProfileString(text, in, key, inLocale);
            }
        }
    }
    return text;
}

std::string WithShippedKeys(std::string_view user, std::string_view shipped,
                            char decimalSeparator) {
    std::string text(user);
    for (const auto& [section, key] : ProfileKeyNames(shipped)) {
        if (ReadProfileString(text, section, key)) {
            continue;  // the user's, or a key the shipped file repeats
        }
        if (const auto value = ReadProfileString(shipped, section, key)) {
            text = WriteProfileString(text, section, key,
                                      PointNumberInLocale(*value, decimalSeparator));
        }
    }
    return text;
}

}  // namespace ferrolin

// Number conversion and the three formats on any text: a refused text has the exact
// message, and every format of an accepted value reads back to within half a unit of its
// last digit; the first digits the formats round from are those of the exact expansion.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "errors/error.h"
#include "properties/numbers/exact_decimal.h"
#include "properties/numbers/leading_digits.h"
#include "properties/numbers/number_formats.h"
#include "properties/numbers/text_to_number.h"

namespace {

using ferrolin::Extended;

bool OnlyNumberCharacters(const std::string& text, char separator) {
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || c == separator || c == 'E' || c == '+' || c == '-')) {
            return false;
        }
    }
    return !text.empty();
}

// Reads a format back and checks it lies within `unit` / 2 of the value, allowing for
// the extended rounding of the text read back.
void CheckReadsBack(const std::string& text, Extended value, Extended unit, char separator) {
    if (!OnlyNumberCharacters(text, separator)) {
        std::abort();
    }
    const Extended back = ferrolin::TextToNumber(text, separator);
    const Extended slack = std::fabs(value) * 0x1p-60L + std::fabs(back) * 0x1p-60L;
    if (std::fabs(back - value) > unit / 2 + slack) {
        std::abort();
    }
}

// The power of ten after the "E" of an exponent form.
int Power(const std::string& text) { return std::atoi(text.c_str() + text.find('E') + 1); }

// The formats' quick first digits are the whole exact expansion's, cut. Far from 1 they
// are that expansion by construction, and it is long: those values are left out.
void CheckLeadingDigits(Extended value) {
    if (std::fabs(value) > 1e320L || (value != 0 && std::fabs(value) < 1e-320L)) {
        return;
    }
    const ferrolin::DecimalDigits exact = ferrolin::ExactDecimal(value);
    for (int count = 1; count <= ferrolin::kMaxLeadingDigits; ++count) {
        const ferrolin::LeadingDigits leading = ferrolin::LeadingDigitsOf(value, count);
        std::string expected = exact.digits.substr(0, static_cast<std::size_t>(count));
        if (!exact.IsZero()) {
            expected.resize(static_cast<std::size_t>(count), '0');
        }
        const std::string digits = leading.IsZero() ? "" : std::to_string(leading.digits);
        if (digits != expected || leading.pointPosition != exact.pointPosition) {
            std::abort();
        }
    }
}

void CheckFormats(Extended value, char separator) {
    if (!std::isfinite(value)) {
        return;
    }
    CheckLeadingDigits(value);
    const std::string scientific = ferrolin::ScientificFormat(value, separator);
    CheckReadsBack(scientific, value, std::pow(10.0L, Power(scientific) - 2), separator);
    const std::string density = ferrolin::DensityFormat(value, separator);
    CheckReadsBack(density, value, std::pow(10.0L, Power(density) - 3), separator);

    const std::string length = ferrolin::LengthFormat(value, separator);
    // Two decimals, or fewer places where only seven digits are significant.
    const Extended magnitude = std::fabs(value);
    const Extended unit = magnitude < 1e5L
                              ? 0.01L
                              : std::pow(10.0L, std::floor(std::log10(magnitude * 1.0000001L)) - 6);
    CheckReadsBack(length, value, std::max(unit, 0.01L), separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char separator = data[0] % 2 == 0 ? '.' : ',';
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // Any value the bytes spell as a significand and a power of two, also far outside
    // what a text gives.
    if (text.size() >= 10) {
        std::uint64_t significand = 0;
        std::int16_t exponent = 0;
        std::memcpy(&significand, text.data(), sizeof significand);
        std::memcpy(&exponent, text.data() + 8, sizeof exponent);
        CheckFormats(std::ldexp(static_cast<Extended>(significand), exponent % 16000), separator);
    }

    Extended value = 0;
    try {
        value = ferrolin::TextToNumber(text, separator);
    } catch (const ferrolin::Error& error) {
        if (error.Message() != "'" + text + "' is not a valid floating point value") {
            std::abort();
        }
        return 0;
    }
    CheckFormats(value, separator);
    try {
        CheckFormats(ferrolin::checked::ToSingle(value), separator);
    } catch (const ferrolin::Error& error) {
        if (error.Message() != "Floating point overflow") {
            std::abort();
        }
    }
    return 0;
}

#include "leading_digits.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "exact_decimal.h"

namespace ferrolin {
namespace {

__extension__ typedef unsigned __int128 Wide;  // GCC and Clang have it on x86-64

// 5^k up to the largest that fits 128 bits.
constexpr int kMaxFivePower = 55;
constexpr std::array<Wide, kMaxFivePower + 1> kFivePowers = [] {
    std::array<Wide, kMaxFivePower + 1> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) {
        powers[k] = powers[k - 1] * 5;
    }
    return powers;
}();

constexpr std::array<std::uint64_t, kMaxLeadingDigits + 2> kTenPowers = [] {
    std::array<std::uint64_t, kMaxLeadingDigits + 2> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) {
        powers[k] = powers[k - 1] * 10;
    }
    return powers;
}();

int BitLength(Wide x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 128 - std::countl_zero(high)
                     : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// floor(m * 2^e * 10^t), where every step of it fits 128 bits. 10^t = 5^t * 2^t, so the
// power of two left over is 2^(e + t); a floor of a floor by a positive whole divisor is
// the floor of the whole quotient, which lets the divisions come one after the other.
std::optional<Wide> ScaledFloor(std::uint64_t m, int e, int t) {
    const int twos = e + t;
    const int fives = t >= 0 ? t : -t;
    if (fives > kMaxFivePower || twos <= -128) {
        return std::nullopt;
    }
    const Wide five = kFivePowers[static_cast<std::size_t>(fives)];
    Wide scaled = m;
    if (t >= 0) {
        if (BitLength(scaled) + BitLength(five) > 128) {
            return std::nullopt;
        }
        scaled *= five;
    }
    if (twos >= 0) {
        if (BitLength(scaled) + twos > 128) {
            return std::nullopt;
        }
        scaled <<= twos;
    }
    if (t < 0) {
        scaled /= five;
    }
    if (twos < 0) {
        scaled >>= -twos;
    }
    return scaled;
}

// The digits by 128-bit arithmetic, or nothing where the value lies too far from 1 for it.
std::optional<LeadingDigits> FastLeadingDigits(Extended value, int count) {
    // The x87 format: a 64-bit significand with its leading bit, then sign and a 15-bit
    // biased exponent; a zero exponent marks a denormal, read as if it were 1.
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8,
                sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    int exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
    const int zeros = std::countr_zero(significand);
    significand >>= zeros;
    exponent += zeros;

    // |value| lies in [2^(top - 1), 2^top), so its point position is the one of 2^(top - 1),
    // or one more. 78913 / 2^18 is log10 2 closely enough for these exponents.
    const int top = exponent + (64 - std::countl_zero(significand));
    if (top < -1000 || top > 1000) {
        return std::nullopt;
    }
    const int point = (((top - 1) * 78913) >> 18) + 1;
    const std::optional<Wide> scaled = ScaledFloor(significand, exponent, count - point);
    if (!scaled || *scaled < PowerOfTen(count - 1) || *scaled >= PowerOfTen(count + 1)) {
        return std::nullopt;
    }
    LeadingDigits result{static_cast<std::uint64_t>(*scaled), point};
    if (result.digits >= PowerOfTen(count)) {
        result.digits /= 10;  // the floor of the floor: still the cut expansion
        ++result.pointPosition;
    }
    return result;
}

}  // namespace

std::uint64_t PowerOfTen(int k) { return kTenPowers[static_cast<std::size_t>(k)]; }

LeadingDigits LeadingDigitsOf(Extended value, int count) {
    if (value == 0) {
        return {};
    }
    if (std::optional<LeadingDigits> fast = FastLeadingDigits(value, count)) {
        return *fast;
    }
    const DecimalDigits exact = ExactDecimal(value);
    LeadingDigits result{0, exact.pointPosition};
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        result.digits =
            result.digits * 10 + (index < exact.digits.size() ? exact.digits[index] - '0' : 0);
    }
    return result;
}

}  // namespace ferrolin

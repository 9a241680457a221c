#include "leading_digits.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "exact_decimal.h"
#include "powers.h"

namespace ferrolin {
namespace {

__extension__ typedef unsigned __int128 Wide;  // GCC and Clang have it on x86-64

// 5^k up to the largest that fits 128 bits.
constexpr int kMaxFivePower = 55;
constexpr auto kFivePowers = PowersOf<Wide, kMaxFivePower + 1>(5);

int BitLength(std::uint64_t x) { return 64 - std::countl_zero(x); }

int BitLength(Wide x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 64 + BitLength(high) : BitLength(static_cast<std::uint64_t>(x));
}

// floor(m * 2^e * 10^t), where every step of it fits an Unsigned. 10^t = 5^t * 2^t, so the
// power of two left over is 2^(e + t); a floor of a floor by a positive whole divisor is
// the floor of the whole quotient, which lets the divisions come one after the other.
template <typename Unsigned>
std::optional<Unsigned> ScaledFloor(std::uint64_t m, int e, int t) {
    constexpr int kBits = sizeof(Unsigned) * 8;
    const int twos = e + t;
    const int fives = t >= 0 ? t : -t;
    if (fives > kMaxFivePower) {
        return std::nullopt;
    }
    const Wide fivePower = kFivePowers[static_cast<std::size_t>(fives)];
    if (BitLength(fivePower) > kBits) {
        return std::nullopt;
    }
    const auto five = static_cast<Unsigned>(fivePower);
    Unsigned scaled = m;
    if (t >= 0) {
        if (BitLength(scaled) + BitLength(five) > kBits) {
            return std::nullopt;
        }
        scaled *= five;
    }
    if (twos >= 0) {
        if (BitLength(scaled) + twos > kBits) {
            return std::nullopt;
        }
        scaled <<= twos;
    }
    if (t < 0) {
        scaled /= five;
    }
    if (twos < 0) {
        scaled = -twos < kBits ? scaled >> -twos : 0;
    }
    return scaled;
}

// In 64 bits where that is enough, as for every single of a table; else in 128.
std::optional<Wide> ScaledFloor(std::uint64_t m, int e, int t) {
    if (const std::optional<std::uint64_t> narrow = ScaledFloor<std::uint64_t>(m, e, t)) {
        return *narrow;
    }
    return ScaledFloor<Wide>(m, e, t);
}

// A finite, nonzero value as significand * 2^exponent, the significand odd.
struct Binary {
    std::uint64_t significand;
    int exponent;
};

Binary BinaryOf(Extended value) {
    // The x87 format: a 64-bit significand with its leading bit, then sign and a 15-bit
    // biased exponent; a zero exponent marks a denormal, read as if it were 1.
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8,
                sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    const int zeros = std::countr_zero(significand);
    return {significand >> zeros, (biased == 0 ? 1 : biased) - 16383 - 63 + zeros};
}

// The digits by integer arithmetic, or nothing where the value lies too far from 1 for it.
std::optional<LeadingDigits> FastLeadingDigits(Extended value, int count) {
    const auto [significand, exponent] = BinaryOf(value);
    // |value| lies in [2^(top - 1), 2^top), so its point position is the one of 2^(top - 1),
    // or one more. 78913 / 2^18 is log10 2 closely enough for these exponents.
    const int top = exponent + BitLength(significand);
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

std::optional<std::uint64_t> ScaledFloorOf(Extended value, int power) {
    if (value == 0) {
        return 0;
    }
    const auto [significand, exponent] = BinaryOf(value);
    const std::optional<Wide> scaled = ScaledFloor(significand, exponent, power);
    if (!scaled || *scaled > std::numeric_limits<std::uint64_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(*scaled);
}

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

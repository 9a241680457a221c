// The first digits of an extended value's exact decimal expansion, without writing the
// whole expansion out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "extended.h"

namespace ferrolin {

inline constexpr int kMaxLeadingDigits = 18;

// |value|'s exact decimal expansion cut after its first `count` digits, as one integer of
// `count` digits, zeros filling in where the expansion is shorter: |value| lies in
// [digits, digits + 1) x 10^(pointPosition - count). Zero has digits 0 at point 0.
struct LeadingDigits {
    std::uint64_t digits = 0;
    int pointPosition = 0;

    bool IsZero() const { return digits == 0; }
};

// `value` must be finite and `count` in 1 to kMaxLeadingDigits. Rounding these to fewer
// than `count` digits gives what rounding the whole expansion gives: no digit past the one
// after the last kept decides a rounding.
LeadingDigits LeadingDigitsOf(Extended value, int count);

// floor(|value| x 10^power) for a finite value, where 128-bit integers find it and it fits
// 64 bits; nothing otherwise.
std::optional<std::uint64_t> ScaledFloorOf(Extended value, int power);

inline constexpr std::array<std::uint64_t, kMaxLeadingDigits + 2> kPowersOfTen = [] {
    std::array<std::uint64_t, kMaxLeadingDigits + 2> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) {
        powers[k] = powers[k - 1] * 10;
    }
    return powers;
}();

// 10^k for k = 0 to kMaxLeadingDigits + 1.
inline std::uint64_t PowerOfTen(int k) { return kPowersOfTen[static_cast<std::size_t>(k)]; }

}  // namespace ferrolin

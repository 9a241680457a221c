// The first digits of an extended value's exact decimal expansion, without writing the
// whole expansion out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "extended.h"
#include "powers.h"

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

inline constexpr auto kPowersOfTen = PowersOf<std::uint64_t, kMaxLeadingDigits + 2>(10);

// 10^k for k = 0 to kMaxLeadingDigits + 1.
inline std::uint64_t PowerOfTen(int k) { return kPowersOfTen[static_cast<std::size_t>(k)]; }

}  // namespace ferrolin

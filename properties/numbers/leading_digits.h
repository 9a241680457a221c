// The first digits of an extended value's exact decimal expansion, without writing the
// whole expansion out.
#pragma once

#include <cstdint>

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

// 10^k for k = 0 to kMaxLeadingDigits + 1.
std::uint64_t PowerOfTen(int k);

}  // namespace ferrolin

// Extended-precision arithmetic with the faults raised as errors.
//
// Every calculation runs in the x87 80-bit format (64-bit significand) and stores its
// results as IEEE singles. The three faults that matter, invalid operation, division by
// zero and overflow, stop the calculation with the messages below; underflow and inexact
// results pass silently. The operands here are always finite, so each fault is decided
// from the operands and the result of its own operation.
#pragma once

#include <cmath>
#include <limits>

#include "errors/error.h"

namespace ferrolin {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the 80-bit extended format (x86 with GCC or Clang)");
static_assert(std::numeric_limits<float>::is_iec559, "float must be IEEE single");

using Extended = long double;

// The extended value nearest to pi, and pi/64 as an exact constant of its own.
inline constexpr Extended kPi = 0xC90FDAA22168C235p-62L;
inline constexpr Extended kPiOver64 = 0xC90FDAA22168C235p-68L;

inline constexpr const char* kOverflowMessage = "Floating point overflow";
inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";

namespace checked {

inline Extended Finite(Extended result) {
    if (std::isinf(result)) {
        throw Error(kOverflowMessage);
    }
    if (std::isnan(result)) {
        throw Error(kInvalidOperationMessage);
    }
    return result;
}

inline Extended Add(Extended a, Extended b) { return Finite(a + b); }
inline Extended Sub(Extended a, Extended b) { return Finite(a - b); }
inline Extended Mul(Extended a, Extended b) { return Finite(a * b); }

inline Extended Div(Extended a, Extended b) {
    if (b == 0) {
        throw Error(a == 0 || std::isnan(a) ? kInvalidOperationMessage : kDivisionByZeroMessage);
    }
    return Finite(a / b);
}

inline Extended Sqrt(Extended x) {
    if (x < 0) {  // -0 is not below 0: its root is -0, as IEEE gives it
        throw Error(kInvalidOperationMessage);
    }
    return Finite(std::sqrt(x));
}

// Of 0 the logarithm is minus infinity, a division by zero; of a negative number it is
// undefined.
inline Extended LogDomain(Extended x) {
    if (x < 0) {
        throw Error(kInvalidOperationMessage);
    }
    if (x == 0) {
        throw Error(kDivisionByZeroMessage);
    }
    return x;
}
inline Extended Log10(Extended x) { return Finite(std::log10(LogDomain(x))); }
inline Extended Ln(Extended x) { return Finite(std::log(LogDomain(x))); }

// Only positive bases come here: a power of a negative base is an invalid operation, of 0
// one with a negative exponent a division by zero.
inline Extended Pow(Extended base, Extended exponent) {
    if (base < 0) {
        throw Error(kInvalidOperationMessage);
    }
    if (base == 0 && exponent < 0) {
        throw Error(kDivisionByZeroMessage);
    }
    return Finite(std::pow(base, exponent));
}

// Rounds to the nearest single (ties to even); a value beyond the largest finite single
// after that rounding is an overflow. Tiny values become denormals or zero, silently.
inline float ToSingle(Extended x) {
    // Halfway between the largest single and 2^128: from here on, rounding goes to
    // infinity (the largest single's significand is odd), so the value does not fit.
    constexpr Extended kFirstOverflow = 0x1.ffffffp127L;
    if (std::fabs(Finite(x)) >= kFirstOverflow) {
        throw Error(kOverflowMessage);
    }
    return static_cast<float>(x);
}

}  // namespace checked
}  // namespace ferrolin

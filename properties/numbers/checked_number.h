// An extended-precision number whose every operation is checked, so that a formula reads as
// a formula: (D - t) * pi * t * 1000 * density is the mass per metre, each operator one
// rounded x87 operation, left to right as C++ groups them, each fault thrown as the Error
// the checked functions of extended.h throw.
#pragma once

#include <compare>
#include <concepts>

#include "extended.h"

namespace ferrolin {

class CheckedNumber {
public:
    constexpr CheckedNumber() = default;

    // Exact integers come in unasked: every integer of 64 bits or fewer is an extended
    // number exactly.
    template <std::integral Integer>
    constexpr CheckedNumber(Integer value)  // NOLINT(google-explicit-constructor)
        : value_(static_cast<Extended>(value)) {}

    // An extended number, such as an L literal or one of the constants, only when asked for.
    explicit constexpr CheckedNumber(Extended value) : value_(value) {}

    // Built-in floating point never slips in: `x * 25.4` would take the double nearest 25.4,
    // and a stored single enters through Stored().
    CheckedNumber(double) = delete;
    CheckedNumber(float) = delete;

    constexpr Extended Value() const { return value_; }

    friend CheckedNumber operator+(CheckedNumber a, CheckedNumber b) {
        return CheckedNumber(checked::Add(a.value_, b.value_));
    }
    friend CheckedNumber operator-(CheckedNumber a, CheckedNumber b) {
        return CheckedNumber(checked::Sub(a.value_, b.value_));
    }
    friend CheckedNumber operator*(CheckedNumber a, CheckedNumber b) {
        return CheckedNumber(checked::Mul(a.value_, b.value_));
    }
    friend CheckedNumber operator/(CheckedNumber a, CheckedNumber b) {
        return CheckedNumber(checked::Div(a.value_, b.value_));
    }

    // Comparisons are exact: nothing rounds, and nothing can fault between finite numbers.
    friend bool operator==(CheckedNumber a, CheckedNumber b) { return a.value_ == b.value_; }
    friend auto operator<=>(CheckedNumber a, CheckedNumber b) { return a.value_ <=> b.value_; }

private:
    Extended value_ = 0;
};

// A stored single, exactly, as an operand.
inline CheckedNumber Stored(float value) { return CheckedNumber(static_cast<Extended>(value)); }

// The value rounded to the nearest single, to be stored; one beyond the largest single is
// an overflow.
inline float Single(CheckedNumber value) { return checked::ToSingle(value.Value()); }

// The square root, correctly rounded; of a negative number an invalid operation.
inline CheckedNumber Sqrt(CheckedNumber value) {
    return CheckedNumber(checked::Sqrt(value.Value()));
}

// The logarithms and the power, as the C library gives them in extended precision (not
// correctly rounded, but the same bits on every run); a result out of range or undefined
// is the fault it would be of an operation.
inline CheckedNumber Log10(CheckedNumber value) {
    return CheckedNumber(checked::Log10(value.Value()));
}
inline CheckedNumber Ln(CheckedNumber value) { return CheckedNumber(checked::Ln(value.Value())); }
inline CheckedNumber Pow(CheckedNumber base, CheckedNumber exponent) {
    return CheckedNumber(checked::Pow(base.Value(), exponent.Value()));
}

// The constants of the calculation as operands.
inline constexpr CheckedNumber kPiNumber{kPi};
inline constexpr CheckedNumber kPiOver64Number{kPiOver64};

}  // namespace ferrolin

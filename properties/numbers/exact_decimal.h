// The exact decimal expansion of an extended value.
#pragma once

#include <string>

#include "extended.h"

namespace ferrolin {

// value = 0.d1 d2 d3 ... x 10^pointPosition, digits without leading or trailing zeros;
// zero has no digits.
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;

    bool IsZero() const { return digits.empty(); }
};

// The exact decimal expansion of |value|, which must be finite. Every binary fraction ends
// in decimal, so no rounding takes place.
DecimalDigits ExactDecimal(Extended value);

}  // namespace ferrolin

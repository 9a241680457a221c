// The first digits of an extended value's exact decimal expansion, without writing the
// whole expansion out.
#pragma once

#include "exact_decimal.h"

namespace ferrolin {

inline constexpr int kMaxLeadingDigits = 18;

// ExactDecimal(value) cut after its first `count` digits (1 to kMaxLeadingDigits), trailing
// zeros dropped; the point position is the exact one. Rounding this to fewer than `count`
// digits gives what rounding the whole expansion gives, because RoundSignificant looks at
// no digit past the one after the last kept.
DecimalDigits LeadingDigits(Extended value, int count);

}  // namespace ferrolin

// The exact definitions of the units the program converts between, each the extended
// number nearest the decimal, spelled once for the section's chart and the cases alike.
#pragma once

#include "checked_number.h"

namespace ferrolin {

inline constexpr CheckedNumber kMillimetresPerInch{25.4L};
inline constexpr CheckedNumber kMetresPerFoot{0.3048L};
inline constexpr CheckedNumber kKilogramsPerPound{0.45359237L};
inline constexpr CheckedNumber kSquareMillimetresPerSquareInch{645.16L};
inline constexpr CheckedNumber kCubicMetresPerCubicFoot{0.028316846592L};
// kg/mm3 to kg/m3, and the millimetres of a metre cubed.
inline constexpr CheckedNumber kCubicMillimetresPerCubicMetre{1000000000};
// The degrees Rankine of a kelvin, and 0 °C and 0 °F on the absolute scales, K and °R.
inline constexpr CheckedNumber kRankinePerKelvin{1.8L};
inline constexpr CheckedNumber kZeroCelsius{273.15L};
inline constexpr CheckedNumber kZeroFahrenheitInRankine{459.67L};

}  // namespace ferrolin

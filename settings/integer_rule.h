// The way the settings file's integer keys are read.
#pragma once

#include <cstdint>
#include <string_view>

namespace ferrolin {

// Optional leading blanks, an optional sign, then decimal digits within the signed 32-bit
// range, or "$", "x", "X", "0x" or "0X" and hexadecimal digits that fit in 32 bits, taken
// as a 32-bit pattern. Any other text gives `fallback`.
std::int32_t ProfileInteger(std::string_view text, std::int32_t fallback);

}  // namespace ferrolin

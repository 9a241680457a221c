// The SHA-256 digest of a file's bytes, which a calculation sheet names its data file by.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ferrolin {

// FIPS 180-4's SHA-256 of `bytes`.
std::array<std::uint8_t, 32> Sha256(std::string_view bytes);

// The digest in lower-case hexadecimal, 64 digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace ferrolin

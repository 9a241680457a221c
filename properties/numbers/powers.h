// Tables of powers, made at compile time.
#pragma once

#include <array>
#include <cstddef>

namespace ferrolin {

// base^0 to base^(count - 1), each the product of the one before and the base.
template <typename Number, std::size_t count>
constexpr std::array<Number, count> PowersOf(Number base) {
    std::array<Number, count> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < count; ++k) {
        powers[k] = powers[k - 1] * base;
    }
    return powers;
}

}  // namespace ferrolin

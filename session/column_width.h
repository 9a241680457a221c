// The table's column-width rule on every change of the window's size.
#pragma once

#include <cstdint>

namespace ferrolin {

inline constexpr std::int32_t kMinColumnWidth = 35;

// (tableWidth - 40) / columnCount, truncated toward zero, and at least kMinColumnWidth;
// there is no upper bound. A column count below 1 counts as 1: it is 0 only while the
// settings file's count is unread, as after a density that fails to convert.
std::int32_t DefaultColumnWidth(std::int32_t tableWidth, std::int32_t columnCount);

}  // namespace ferrolin

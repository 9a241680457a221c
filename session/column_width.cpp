/*
 * Splits the table's width evenly: 1000 over 12 columns gives 960 / 12 = 80.
 */
#include "column_width.h"

#include <algorithm>

namespace ferrolin {

std::int32_t DefaultColumnWidth(std::int32_t tableWidth, std::int32_t columnCount) {
    return std::max((tableWidth - 40) / std::max(columnCount, std::int32_t{1}), kMinColumnWidth);
}

}  // namespace ferrolin

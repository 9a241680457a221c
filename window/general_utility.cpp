/*
 * Judges only the numbers passed in, querying nothing: 2 with 5.1 passes, 5.0 fails.
 */
#include "general_utility.h"

namespace ferrolin {

bool SupportsDropShadow(int platformId, int majorVersion, int minorVersion) {
    constexpr int kWin32Nt = 2;
    return platformId == kWin32Nt && majorVersion >= 5 && minorVersion >= 1;
}

}  // namespace ferrolin

#include "frame_margins.h"

#include <algorithm>

namespace ferrolin {

QMargins SettledFrameMargins(const QMargins& known, const QMargins& reported) {
    if (reported.left() <= 0 && reported.top() <= 0) {
        return {};
    }
    if (reported.left() == known.left() && reported.top() == known.top()) {
        return known;
    }
    // A frame is never negative; a negative figure here is a resize in flight.
    return {reported.left(), reported.top(), std::max(reported.right(), 0),
            std::max(reported.bottom(), 0)};
}

}  // namespace ferrolin

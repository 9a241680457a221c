#include "window_placement.h"

#include <algorithm>

namespace ferrolin {
namespace {

// The pixels of `main` a window at `at` of `size` covers.
long long Covered(const QRect& main, QPoint at, const QSize& size) {
    const QRect overlap = main.intersected(QRect(at, size));
    return overlap.isEmpty() ? 0 : static_cast<long long>(overlap.width()) * overlap.height();
}

}  // namespace

QPoint PlaceBeside(const QRect& main, const QSize& size, const QRect& screen) {
    // Level with the main window's top, as far as the screen lets it be.
    const int lowest = screen.bottom() + 1 - size.height();
    const int y = std::max(screen.top(), std::min(main.top(), lowest));
    const int right = main.right() + 1;
    if (right + size.width() <= screen.right() + 1) {
        return {right, y};
    }
    const int left = main.left() - size.width();
    if (left >= screen.left()) {
        return {left, y};
    }
    // No room on either side: against the screen's edge where it covers the least.
    const QPoint atRight(std::max(screen.left(), screen.right() + 1 - size.width()), y);
    const QPoint atLeft(screen.left(), y);
    return Covered(main, atRight, size) <= Covered(main, atLeft, size) ? atRight : atLeft;
}

}  // namespace ferrolin

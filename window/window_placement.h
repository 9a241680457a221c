// Where a window that works beside the main one opens: beside it where the screen has room,
// right of it, else left of it, else where it covers the least of it; never off the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ferrolin {

// The top left corner, in screen pixels, of a window of outer size `size` beside the main
// window's outer rectangle `main`, on the screen's available rectangle `screen`.
QPoint PlaceBeside(const QRect& main, const QSize& size, const QRect& screen);

}  // namespace ferrolin

// The frame an X11 window manager has put round a window, read from the X server itself.
#pragma once

#include <QMargins>
#include <optional>

class QWindow;

namespace ferrolin {

// The margins of `window`'s frame as the window manager last set them on the X server
// (_NET_FRAME_EXTENTS), asked for now: Qt keeps the margins it found at the last move or
// resize, and a window manager may change the frame after that, as openbox does on
// maximize. Nothing off X11, or where the window manager sets none.
std::optional<QMargins> CurrentFrameExtents(const QWindow& window);

}  // namespace ferrolin

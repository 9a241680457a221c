// The margins of the window's frame, settled from the figures the platform reports.
#pragma once

#include <QMargins>

namespace ferrolin {

// On X11 the platform derives a frame's right and bottom margins from the frame's size on
// the server less the window's size as last reported to the program. While a move or a
// resize is still on its way the two sizes disagree, and the margins come out wrong by the
// change in flight: a window moved and then shrunk by 200 pixels reads a right margin of
// -200 while the move is handled. The left and top margins are the window's offset within
// its frame and hold in flight, so the frame is taken as changed only when they change, and
// a window at the very corner of its frame (no window manager, or one that draws no frame)
// has no frame at all.
//   known: the margins settled so far; reported: the margins the platform gives now.
QMargins SettledFrameMargins(const QMargins& known, const QMargins& reported);

}  // namespace ferrolin

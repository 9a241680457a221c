// How the table shows a design case: a pale blue behind a wall that holds, a deeper blue
// (and bold text) behind the lightest of its row, orange hatching behind a wall beyond the
// code's formula. Blue against orange stays apart for every common colour-vision
// deficiency, and black text keeps a contrast of at least 10:1 on each.
#pragma once

#include <QRect>

#include "session/design_marks.h"

class QPainter;

namespace ferrolin {

// Paints the background of a cell of `mark` (not None) in `rect`.
void PaintMark(QPainter& painter, const QRect& rect, CellMark mark);

}  // namespace ferrolin

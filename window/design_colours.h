// How the table shows a design case: a pale blue behind a wall that holds, a deeper blue
// (and bold text) behind the lightest of its row, orange hatching behind a wall beyond the
// code's formula, and a dark frame round the lightest pipe of the whole table, which shows
// on any background and without colour. Blue against orange stays apart for every common
// colour-vision deficiency, and black text keeps a contrast of at least 10:1 on each.
#pragma once

#include <QRect>

#include "session/design_marks.h"

class QPainter;

namespace ferrolin {

// Paints the background of a cell of `mark` (not None) in `rect`.
void PaintMark(QPainter& painter, const QRect& rect, CellMark mark);

// Paints the frame of the lightest pipe of the table just inside `rect`.
void PaintTableLightestFrame(QPainter& painter, const QRect& rect);

}  // namespace ferrolin

#include "design_colours.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <algorithm>

namespace ferrolin {
namespace {

// Relative luminances 0.81, 0.49 and 0.42 (the hatching's lines, on white): black text
// reads at 17.2:1, 10.8:1 and, where it crosses a line, 9.3:1.
constexpr QColor kHoldsColour(0xD6, 0xEB, 0xFF);
constexpr QColor kLightestColour(0x7F, 0xBF, 0xFF);
constexpr QColor kBeyondColour(0xE6, 0x9F, 0x00);
// Near black, two pixels wide: it reads against white, both blues and the highlight.
constexpr QColor kTableLightestColour(0x1A, 0x1A, 0x1A);
constexpr int kFrameWidth = 2;

}  // namespace

void PaintMark(QPainter& painter, const QRect& rect, CellMark mark) {
    switch (mark) {
        case CellMark::Holds:
            painter.fillRect(rect, kHoldsColour);
            break;
        case CellMark::Lightest:
            painter.fillRect(rect, kLightestColour);
            break;
        case CellMark::Beyond:
            painter.fillRect(rect, QBrush(kBeyondColour, Qt::BDiagPattern));
            break;
        case CellMark::None:
        case CellMark::NoCheck:
        case CellMark::DoesNot:
        case CellMark::Choked:
            break;
    }
}

}  // namespace ferrolin

namespace ferrolin {

void PaintTableLightestFrame(QPainter& painter, const QRect& rect) {
    const int w = std::min({kFrameWidth, rect.width(), rect.height()});
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), kTableLightestColour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w),
                     kTableLightestColour);
    painter.fillRect(QRect(rect.left(), rect.top(), w, rect.height()), kTableLightestColour);
    painter.fillRect(QRect(rect.right() - w + 1, rect.top(), w, rect.height()),
                     kTableLightestColour);
}

}  // namespace ferrolin

/*
 * Paints a cell in two steps, the highlight and then the clipped text, and measures that same
 * display text for its size hint, with one indent shared by both.
 */
#include "cell_delegate.h"

#include <QPainter>

namespace ferrolin {
namespace {

constexpr int kTextIndent = 2;

}  // namespace

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
    }
    // The clip and pen set below must not leak into the next cell, which is drawn with the same
    // painter.
    painter->save();
    painter->setClipRect(option.rect);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The indent counts on both sides: text 50 wide asks for 54.
    return option.fontMetrics.size(Qt::TextSingleLine, index.data(Qt::DisplayRole).toString()) +
           QSize(2 * kTextIndent, 0);
}

}  // namespace ferrolin

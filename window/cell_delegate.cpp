#include "cell_delegate.h"

#include <QPainter>

namespace ferrolin {
namespace {

constexpr int kTextIndent = 2;
// Layouts kept at most: a file of distinct texts cannot make the cache grow without end.
constexpr qsizetype kMaxLaidOut = 4096;

}  // namespace

const QStaticText& CellDelegate::LaidOut(const QString& text, const QFont& font) const {
    if (font != laidOutFont_ || laidOut_.size() >= kMaxLaidOut) {
        laidOut_.clear();
        laidOutFont_ = font;
    }
    auto found = laidOut_.find(text);
    if (found == laidOut_.end()) {
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);  // a cell's text is never read as markup
        layout.setPerformanceHint(QStaticText::AggressiveCaching);
        layout.prepare(QTransform(), font);
        found = laidOut_.insert(text, layout);
    }
    return *found;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) {
        return;
    }
    const QStaticText& layout = LaidOut(text, painter->font());
    const QRect area = option.rect.adjusted(kTextIndent, 0, 0, 0);
    const QSizeF size = layout.size();
    const QPointF topLeft(area.left(), area.top() + (area.height() - size.height()) / 2);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    if (size.width() <= area.width()) {
        painter->drawStaticText(topLeft, layout);
        return;
    }
    painter->save();
    painter->setClipRect(option.rect);
    painter->drawStaticText(topLeft, layout);
    painter->restore();
}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return option.fontMetrics.size(Qt::TextSingleLine, index.data(Qt::DisplayRole).toString()) +
           QSize(2 * kTextIndent, 0);
}

}  // namespace ferrolin

/*
 * Paints the table's cells in layers: the background of the selection or of the mark, then the
 * frame of the table's lightest cell, then the text. Texts are drawn from layouts kept between
 * paints, in one cache for plain and one for bold, because each cache holds a single font and is
 * emptied when the font changes.
 */
#include "cell_delegate.h"

#include <QPainter>

#include "design_colours.h"
#include "pipe_table_model.h"

namespace ferrolin {
namespace {

constexpr int kTextIndent = 2;
// Layouts kept at most: a file of distinct texts cannot make the cache grow without end.
constexpr qsizetype kMaxLaidOut = 4096;

}  // namespace

const QStaticText& CellDelegate::LaidOut(const QString& text, const QFont& font, Layouts& layouts) {
    // Emptying comes before the lookup, so the entry returned is never one just dropped. A full
    // cache is emptied even when it holds the text asked for.
    if (font != layouts.font || layouts.texts.size() >= kMaxLaidOut) {
        layouts.texts.clear();
        layouts.font = font;
    }
    auto found = layouts.texts.find(text);
    if (found == layouts.texts.end()) {
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);  // a cell's text is never read as markup
        layout.setPerformanceHint(QStaticText::AggressiveCaching);
        // Laid out in the font it will be drawn with, so that size() in paint measures the right
        // text.
        layout.prepare(QTransform(), font);
        found = layouts.texts.insert(text, layout);
    }
    return *found;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    // A marked cell's background shows its state; the selected row keeps its highlight.
    const QVariant marked = index.data(PipeTableModel::kMarkRole);
    const auto mark = marked.isValid() ? static_cast<CellMark>(marked.toInt()) : CellMark::None;
    if (selected) {
        painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
    } else if (mark != CellMark::None) {
        PaintMark(*painter, option.rect, mark);
    }
    if (index.data(PipeTableModel::kTableLightestRole).toBool()) {
        PaintTableLightestFrame(*painter, option.rect);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) {
        return;
    }
    QFont bold;
    if (mark == CellMark::Lightest) {
        // Bold, so that the lightest shows without its colour.
        bold = painter->font();
        bold.setBold(true);
    }
    // The bold font is declared outside the branch above because this reference must outlive it.
    const QFont& font = mark == CellMark::Lightest ? bold : painter->font();
    const QStaticText& layout = LaidOut(text, font, mark == CellMark::Lightest ? bold_ : plain_);
    const QRect area = option.rect.adjusted(kTextIndent, 0, 0, 0);
    const QSizeF size = layout.size();
    const QPointF topLeft(area.left(), area.top() + (area.height() - size.height()) / 2);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // Plain text that fits needs neither clipping nor a change of font, so it skips saving the
    // painter's state. Bold text takes the longer way even when it fits, since its font must be
    // set and then restored.
    if (size.width() <= area.width() && mark != CellMark::Lightest) {
        painter->drawStaticText(topLeft, layout);
        return;
    }
    painter->save();
    painter->setFont(font);
    painter->setClipRect(option.rect);
    painter->drawStaticText(topLeft, layout);
    painter->restore();
}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return option.fontMetrics.size(Qt::TextSingleLine, index.data(Qt::DisplayRole).toString()) +
           QSize(2 * kTextIndent, 0);
}

}  // namespace ferrolin

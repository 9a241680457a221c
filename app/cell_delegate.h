// How a table cell is drawn: its text from the left, clipped at the cell's edge as a
// grid draws it, on the highlight where its row is selected.
#pragma once

#include <QAbstractItemDelegate>

namespace ferrolin {

// Much lighter than the styled delegate, which lays out and elides every cell's text
// through the style: a page of the table is some 700 cells.
class CellDelegate final : public QAbstractItemDelegate {
    Q_OBJECT

public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace ferrolin

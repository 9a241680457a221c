// How a table cell is drawn: its text from the left, clipped at the cell's edge as a
// grid draws it, on the highlight where its row is selected.
#pragma once

#include <QAbstractItemDelegate>
#include <QHash>
#include <QStaticText>

namespace ferrolin {

// Much lighter than the styled delegate, which lays out and elides every cell's text
// through the style: a page of the table is some 700 cells. A pipe table repeats its texts
// from row to row (the same wall thicknesses, "-" for a class a size lacks), so each text
// is laid out once and drawn from its layout after that.
class CellDelegate final : public QAbstractItemDelegate {
    Q_OBJECT

public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Layouts {
        QHash<QString, QStaticText> texts;
        QFont font;  // the font of every layout in texts
    };
    static const QStaticText& LaidOut(const QString& text, const QFont& font, Layouts& layouts);

    // The cells' own font, and the bold of the lightest wall that holds a design case.
    mutable Layouts plain_;
    mutable Layouts bold_;
};

}  // namespace ferrolin

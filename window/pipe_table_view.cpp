/*
 * Sets up a read-only grid of fixed-size sections and replaces part of QTableView's keyboard and
 * corner behaviour. SetPipeModel connects the model and brings the headers into line with it;
 * until then UpdateFixedCells does nothing and the corner paints as Qt's plain button. Key moves
 * pass through moveCursor, which either picks a new row or scrolls and leaves the current cell
 * alone. The corner lies outside the model's cells, so its text is painted through an event
 * filter.
 */
#include "pipe_table_view.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include "cell_delegate.h"
#include "pipe_table_model.h"

namespace ferrolin {

PipeTableView::PipeTableView(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The view does not take ownership of a delegate, so the parent is what deletes it.
    setItemDelegate(new CellDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Fixed sizes keep showing and scrolling free of per-row work, however long the file.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(false);
        header->setSectionsClickable(false);
    }
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // A style's own minimum section size can exceed the sizes wanted here; one pixel keeps it from
    // enlarging rows or narrow columns.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setFixedHeight(kRowHeight + 1);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The corner where the two headers meet shows the size column's heading.
    corner_ = findChild<QAbstractButton*>();
    // Qt has no accessor for this button, so it is found by type among the view's children. That
    // relies on Qt's inner structure, hence the null checks wherever it is used.
    if (corner_ != nullptr) {
        corner_->installEventFilter(this);
    }
}

void PipeTableView::SetPipeModel(PipeTableModel* model) {
    pipeModel_ = model;
    // setModel also gives the view a fresh selection model, so a custom one has to be installed
    // after this call.
    setModel(model);
    UpdateFixedCells();
}

void PipeTableView::UpdateFixedCells() {
    if (pipeModel_ == nullptr) {
        return;
    }
    // Set again here: a change of the view's font resets the row height to the font's.
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setVisible(pipeModel_->HasHeaderRow());
    verticalHeader()->setVisible(pipeModel_->HasHeaderColumn());
    if (corner_ != nullptr) {
        // The model's change signals do not reach the corner button, so it is repainted by hand.
        corner_->update();
    }
}

void PipeTableView::SetDefaultColumnWidth(int width) {
    horizontalHeader()->setDefaultSectionSize(width);
    verticalHeader()->setFixedWidth(width);
}

bool PipeTableView::event(QEvent* event) {
    // The base class goes first, so its viewport and scroll bars are already laid out when Resized
    // is heard.
    const bool handled = QTableView::event(event);
    if (event->type() == QEvent::Resize) {
        emit Resized();
    }
    return handled;
}

QModelIndex PipeTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    // Home and End count as row moves when Ctrl is held; without it they fall through to the
    // scrolling below.
    const bool rowMove = cursorAction == MoveUp || cursorAction == MoveDown ||
                         cursorAction == MovePageUp || cursorAction == MovePageDown ||
                         ((cursorAction == MoveHome || cursorAction == MoveEnd) &&
                          (modifiers & Qt::ControlModifier));
    if (rowMove) {
        const QModelIndex moved = QTableView::moveCursor(cursorAction, modifiers);
        // Qt keeps the column when it changes row, so the result is moved to model column 0: Down
        // from row 4, column 6 gives (5, 6), then (5, 0). An invalid index, as from an empty
        // table, is passed on unchanged.
        return moved.isValid() ? model()->index(moved.row(), 0) : moved;
    }
    QScrollBar* bar = horizontalScrollBar();
    switch (cursorAction) {
        case MoveLeft:
            // Returning the current index tells the view that nothing moved, so the selection
            // stays while the grid scrolls.
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return current;
        case MoveRight:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return current;
        case MoveHome:
            bar->setValue(bar->minimum());
            return current;
        case MoveEnd:
            bar->setValue(bar->maximum());
            return current;
        default:
            return QTableView::moveCursor(cursorAction, modifiers);
    }
}

bool PipeTableView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && event->type() == QEvent::Paint && pipeModel_ != nullptr) {
        QStylePainter painter(corner_);
        QStyleOptionHeader option;
        option.initFrom(corner_);
        // A heading, drawn like the others, not like the disabled button it sits on.
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Active);
        option.rect = corner_->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.text = pipeModel_->CornerText();
        painter.drawControl(QStyle::CE_Header, option);
        // Reporting the paint as handled stops the button from drawing itself over the heading.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

}  // namespace ferrolin

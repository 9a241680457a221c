#include "summary_line.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <algorithm>

#include "clipboard_text.h"

namespace ferrolin {

SummaryLine::SummaryLine(QWidget* panel, int left, int top) : QLabel(panel) {
    setTextFormat(Qt::PlainText);
    // It can be selected and copied, with the mouse and the keyboard.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    move(left, top);
    adjustSize();
    panel->installEventFilter(this);  // its width bounds the line
}

void SummaryLine::SetLine(const QString& line) {
    line_ = line;
    // A screen reader reads the line by its name, which is always the whole text.
    setAccessibleName(line);
    Fit();
}

void SummaryLine::Fit() {
    const int available = parentWidget()->contentsRect().right() - x() - contentsMargins().left() -
                          contentsMargins().right();
    const QFontMetrics metrics = fontMetrics();
    const QString shown = metrics.horizontalAdvance(line_) <= available
                              ? line_
                              : metrics.elidedText(line_, Qt::ElideRight, std::max(available, 0));
    if (text() != shown) {
        setText(shown);
    }
    adjustSize();  // its width follows what it shows
}

QString SummaryLine::SelectedLine() const {
    if (!hasSelectedText()) {
        return {};
    }
    const int start = selectionStart();
    const QString selected = selectedText();
    if (text() != line_ && start + selected.size() == text().size()) {
        return line_.mid(start);
    }
    return selected;
}

bool SummaryLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        Fit();
    }
    return QLabel::eventFilter(watched, event);
}

// The label's own menu, but its Copy copies from the whole text.
void SummaryLine::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction("&Copy", this, [this] { PutOnClipboard(SelectedLine()); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutVisibleInContextMenu(true);
    copy->setEnabled(hasSelectedText());
    QAction* all = menu.addAction("Select All", this,
                                  [this] { setSelection(0, static_cast<int>(text().size())); });
    all->setShortcut(QKeySequence::SelectAll);
    all->setShortcutVisibleInContextMenu(true);
    menu.exec(event->globalPos());
}

}  // namespace ferrolin

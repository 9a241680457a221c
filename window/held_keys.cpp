/*
 * Keeps the set of keys pressed in one window, and swallows an auto-repeat whose key is not in it.
 */
#include "held_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ferrolin {

HeldKeyFilter::HeldKeyFilter(QWidget& window) : QObject(&window), window_(window) {
    // A filter on the window alone would miss keys its focused child accepts.
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowDeactivate) {
        downHere_.clear();  // their releases go to the window that has the focus now
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Tested before the set changes: a repeat may arrive as release and press pairs, and its
    // release would otherwise erase a key still held.
    if (key->isAutoRepeat()) {
        return !downHere_.contains(key->key());
    }
    if (event->type() == QEvent::KeyPress) {
        downHere_.insert(key->key());
    } else {
        downHere_.erase(key->key());
    }
    return false;
}

}  // namespace ferrolin

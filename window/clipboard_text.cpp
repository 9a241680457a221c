/*
 * Writes the text to the ordinary clipboard first, then to the selection only if the platform says
 * it has one.
 */
#include "clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ferrolin {

void PutOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->supportsSelection()) {
        clipboard->setText(text, QClipboard::Selection);
    }
}

}  // namespace ferrolin

// A key held down while a window opens goes on repeating into the window that now has the
// focus: Ctrl+E opens the design window, and an E still held after Ctrl is let go would type
// "e" into its first box, choosing "EN 13480-3" in the Code box. The filter lets a key's
// repeats act in its window only where the key went down in it.
#pragma once

#include <QObject>
#include <set>

class QWidget;

namespace ferrolin {

class HeldKeyFilter final : public QObject {
public:
    // Watches the key events of `window` and its children, from the application's filter;
    // owned by the window, and gone with it.
    explicit HeldKeyFilter(QWidget& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    // The keys that went down in the window and are not up yet.
    std::set<int> downHere_;
};

}  // namespace ferrolin

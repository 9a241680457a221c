#include "outer_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "frame_margins.h"
#include "x11_frame_extents.h"

namespace ferrolin {

OuterFrame::OuterFrame(QWidget& window, QSize minimum)
    : QObject(&window), window_(window), minimum_(minimum) {
    ApplyMinimum();
    window_.installEventFilter(this);
}

// The frame's margins are known only once the window is shown, and on X11 may arrive later
// still: they are settled again whenever the window is shown, moves or changes its size.
bool OuterFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && (event->type() == QEvent::Show || event->type() == QEvent::Move ||
                                event->type() == QEvent::Resize)) {
        SyncMargins();
    }
    return QObject::eventFilter(watched, event);
}

// The margins are those of the normal state: a maximized or minimized window has a frame of
// its own, and while its state changes the figures are caught in flight. When the margins
// are first known, an outer size that was set is kept (a designed size is a client size and
// stays one); after that the window manager has the window's size, and nothing here
// resizes it.
void OuterFrame::SyncMargins() {
    if (window_.windowState() != Qt::WindowNoState) {
        return;
    }
    const QWindow* handle = window_.windowHandle();
    const QMargins margins =
        SettledFrameMargins(margins_, handle ? handle->frameMargins() : QMargins());
    if (margins == margins_) {
        return;
    }
    const QSize outer = window_.size().grownBy(margins_).shrunkBy(margins);
    margins_ = margins;
    ApplyMinimum();
    if (!sized_) {
        sized_ = true;
        window_.resize(widthGiven_ ? outer.width() : window_.width(),
                       heightGiven_ ? outer.height() : window_.height());
    }
}

void OuterFrame::ApplyMinimum() { window_.setMinimumSize(minimum_.shrunkBy(margins_)); }

// A maximized window is saved with its maximized rectangle, in the frame of that state as
// the window system has it now: right after a maximize the margins Qt keeps may still be
// the normal frame's. A minimized window is saved with the rectangle it has when restored.
QRect OuterFrame::OuterRect() const {
    if (window_.isMaximized() || window_.isFullScreen()) {
        const QWindow* handle = window_.windowHandle();
        if (const auto extents = handle ? CurrentFrameExtents(*handle) : std::nullopt) {
            return window_.geometry().marginsAdded(*extents);
        }
        return window_.frameGeometry();
    }
    return (window_.isMinimized() ? window_.normalGeometry() : window_.geometry())
        .marginsAdded(margins_);
}

std::int32_t OuterFrame::FrameLeft() const { return OuterRect().left(); }
std::int32_t OuterFrame::FrameWidth() const { return OuterRect().width(); }
std::int32_t OuterFrame::FrameTop() const { return OuterRect().top(); }

bool OuterFrame::PositionKnown() const {
    return !QGuiApplication::platformName().startsWith("wayland");
}
std::int32_t OuterFrame::FrameHeight() const { return OuterRect().height(); }

void OuterFrame::SetFrameLeft(std::int32_t value) { window_.move(value, window_.pos().y()); }
void OuterFrame::SetFrameTop(std::int32_t value) { window_.move(window_.pos().x(), value); }

void OuterFrame::SetFrameWidth(std::int32_t value) {
    widthGiven_ = true;
    window_.resize(std::max(value, minimum_.width()) - margins_.left() - margins_.right(),
                   window_.height());
}

void OuterFrame::SetFrameHeight(std::int32_t value) {
    heightGiven_ = true;
    window_.resize(window_.width(),
                   std::max(value, minimum_.height()) - margins_.top() - margins_.bottom());
}

}  // namespace ferrolin

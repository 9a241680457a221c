// A top-level widget's outer rectangle, border and title bar included, as the settings
// file keeps it, and the minimum on that outer size.
#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

#include "settings/access_settings.h"

class QWidget;

namespace ferrolin {

class OuterFrame final : public QObject, public WindowFrame {
    Q_OBJECT

public:
    // Watches `window` from now on; `minimum` is an outer size.
    OuterFrame(QWidget& window, QSize minimum);

    std::int32_t FrameLeft() const override;
    std::int32_t FrameWidth() const override;
    std::int32_t FrameTop() const override;
    std::int32_t FrameHeight() const override;
    void SetFrameLeft(std::int32_t value) override;
    void SetFrameWidth(std::int32_t value) override;
    void SetFrameTop(std::int32_t value) override;
    void SetFrameHeight(std::int32_t value) override;
    // Not on Wayland, where no window learns where it stands.
    bool PositionKnown() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect OuterRect() const;
    void SyncMargins();
    void ApplyMinimum();

    QWidget& window_;
    const QSize minimum_;
    QMargins margins_;          // of the window's frame in the normal state, as last settled
    bool sized_ = false;        // the outer size was kept when the margins were first known
    bool widthGiven_ = false;   // an outer width was set, and is kept when the margins change
    bool heightGiven_ = false;  // the same for the height
};

}  // namespace ferrolin

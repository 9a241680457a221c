// A window frame that only holds its four numbers.
#pragma once

#include "settings/access_settings.h"

struct FakeFrame final : ferrolin::WindowFrame {
    // The designed frame, kept where a read stops before the frame keys.
    std::int32_t left = 342, width = 741, top = 153, height = 609;

    std::int32_t FrameLeft() const override { return left; }
    std::int32_t FrameWidth() const override { return width; }
    std::int32_t FrameTop() const override { return top; }
    std::int32_t FrameHeight() const override { return height; }
    void SetFrameLeft(std::int32_t v) override { left = v; }
    void SetFrameWidth(std::int32_t v) override { width = v; }
    void SetFrameTop(std::int32_t v) override { top = v; }
    void SetFrameHeight(std::int32_t v) override { height = v; }
    bool positionKnown = true;
    bool PositionKnown() const override { return positionKnown; }
};

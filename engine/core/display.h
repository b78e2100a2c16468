// What the game knows of the screen. Positions are in pixels from the bottom left of the picture.
#pragma once

#include "engine/core/run_state.h"
#include "engine/math/math.h"

namespace Daub {

struct Display {
    // Kept up to date by whoever shows the picture.
    Vec2i size{540, 960};
    float dpi = 0;  // 0 when unknown
    int refreshRate = 60;
    Margin safeInsets;

    // Set by the game, obeyed by the window.
    int targetFrameRate = 60;
    bool verticalSync = true;

    static Display& Current() { return RunState<Display>(); }

    float Width() const { return static_cast<float>(size.x); }
    float Height() const { return static_cast<float>(size.y); }
    Rect SafeArea() const {
        const Vec2 min{safeInsets.left, safeInsets.bottom};
        return {min, Vec2(size) - min - Vec2(safeInsets.right, safeInsets.top)};
    }
};

}  // namespace Daub

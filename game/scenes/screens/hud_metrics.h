// Where things sit around the maze, for the layouts that share the screen's edges.
#pragma once

#include "engine/math/math.h"
#include "game/scenes/kit/theme.h"

namespace Daub::Hud {

// Two rows along the top: round buttons on the left, counters on the right.
inline constexpr float ROW_HEIGHT = 72;
inline constexpr float ROW_PITCH = 80;

// How far down from the top of the safe area the rows and the titles under them reach: the tails of the bonus level's
// ribbon lowest.
inline constexpr float TOP_BAND = 224;

// The inset from the top left corner of the round button in that column and row.
inline Vec2 CornerSlot(int column, int row) {
    return Theme::SCREEN_MARGIN + ROW_PITCH * Vec2(column, row);
}

}  // namespace Daub::Hud

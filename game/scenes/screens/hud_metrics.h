// Where things sit around the maze, for the layouts that share the screen's edges and for the room that they leave
// the maze.
#pragma once

#include "engine/math/math.h"
#include "game/scenes/kit/theme.h"

namespace Daub::Hud {

// Two rows along the top: round buttons on the left, counters on the right.
inline constexpr float ROW_HEIGHT = 72;
inline constexpr float ROW_PITCH = 80;

// How far down from the top of the safe area the first row, and both rows, reach.
inline constexpr float FIRST_ROW_REACH = Theme::SCREEN_MARGIN + ROW_HEIGHT;
inline constexpr float ROWS_REACH = FIRST_ROW_REACH + ROW_PITCH;

// The home screen's words under the level's label, from the top of the safe area.
inline constexpr float START_WORDS_Y = 96;
inline const Vec2 START_WORDS_SIZE{184, 88};

// The bonus level's ribbon, from the top of the safe area; its tails hang lower, to BONUS_RIBBON_REACH.
inline constexpr float BONUS_RIBBON_Y = 112;
inline const Vec2 BONUS_RIBBON_SIZE{400, 88};
inline constexpr float BONUS_RIBBON_REACH = 224;

// The challenge's ribbon, from the bottom of the safe area.
inline constexpr float CHALLENGE_RIBBON_Y = 136;
inline const Vec2 CHALLENGE_RIBBON_SIZE{400, 72};

// The home screen's feature buttons, and how high above the bottom of the safe area their bar is laid out.
inline const Vec2 FEATURE_SIZE{120, 112};
inline constexpr float FEATURE_BAR_Y = Theme::AD_BAR_HEIGHT + 12;

// The inset from the top left corner of the round button in that column and row.
inline Vec2 CornerSlot(int column, int row) {
    return Theme::SCREEN_MARGIN + ROW_PITCH * Vec2(column, row);
}

}  // namespace Daub::Hud

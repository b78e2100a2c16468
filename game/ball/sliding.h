// The rules of a move: how a swipe is read, and where the ball comes to rest.
#pragma once

#include "game/levels/maze_map.h"

namespace Daub {

enum class Direction { NONE, LEFT, RIGHT, UP, DOWN };

// One cell in that direction.
Vec2i StepOf(Direction direction);

// `drag` is in pixels with y upward. NONE while it is too short.
Direction ReadSwipe(Vec2 drag, float screenWidth);

// The last cell before the next wall; `from` itself when the way is blocked.
Vec2i SlideTarget(const MazeMap& map, Vec2i from, Direction direction);

}  // namespace Daub

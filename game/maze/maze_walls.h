// Lays out the wall blocks of a maze and the ring of blocks around it. A block has the side faces "Left", "Right",
// "Back" and "Front" as its children, and each of those a "Corner" that rounds it off at its counter-clockwise end.
#pragma once

#include "game/levels/maze_map.h"

namespace Daub {

class SceneObject;

inline constexpr float WALL_BODY_HEIGHT = 0.6F;

// The blocks come from the LevelPool.
void BuildWalls(const MazeMap& map, SceneObject& parent);

}  // namespace Daub

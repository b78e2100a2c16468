// Finds a shortest way to paint what is left of a maze.
#pragma once

#include <optional>
#include <string>

#include "game/levels/maze_map.h"

namespace Daub {

// The moves as the letters L, R, U and D; nothing when some unpainted cell can no longer be reached.
std::optional<std::string> SolveMaze(const MazeMap& map, Vec2i ball);

}  // namespace Daub

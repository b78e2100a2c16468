// The cells of a maze, and where they stand in the world: one unit each, centred on the origin, row 0 farthest along
// +z.
#pragma once

#include <vector>

#include "game/levels/grid.h"

namespace Daub {

using MazeMap = Grid<int>;

namespace Cell {
inline constexpr int FLOOR = 0;
inline constexpr int WALL = 1;
inline constexpr int PAINTED = 2;
// Floor too.
inline constexpr int START = 5;
}  // namespace Cell

// Everything outside the grid is wall.
bool IsWall(const MazeMap& map, Vec2i cell);
// The cells that are not walls, in the grid's order.
std::vector<Vec2i> FloorCells(const MazeMap& map);
// The centre of a cell, which may lie outside the grid.
Vec3 CellToWorld(Vec2i mapSize, Vec2i cell, float height);

}  // namespace Daub

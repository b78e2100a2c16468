/*
 * Tells walls from floor and turns grid cells into world positions.
 */
#include "game/levels/maze_map.h"

namespace Daub {

bool IsWall(const MazeMap& map, Vec2i cell) {
    return !map.Contains(cell) || map[cell] == Cell::WALL;
}

std::vector<Vec2i> FloorCells(const MazeMap& map) {
    std::vector<Vec2i> cells;
    map.ForEachCell([&](Vec2i cell) {
        if (!IsWall(map, cell)) cells.push_back(cell);
    });
    return cells;
}

Vec3 CellToWorld(Vec2i mapSize, Vec2i cell, float height) {
    // In a 4 by 3 maze, cell (0, 0) gives (-1.5, -1), so it stands at x -1.5, z +1.
    const Vec2 fromCenter = Vec2(cell) + 0.5F - Vec2(mapSize) * 0.5F;
    return {fromCenter.x, height, -fromCenter.y};
}

}  // namespace Daub

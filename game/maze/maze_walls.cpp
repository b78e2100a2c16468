#include "game/maze/maze_walls.h"

#include "game/maze/level_pool.h"

namespace Daub {
namespace {

struct Faces {
    bool left = true;
    bool right = true;
    bool back = true;
    bool front = true;
};

Faces FacesTowardFloor(const MazeMap& map, Vec2i cell) {
    const auto isOpen = [&](int dx, int dy) { return !IsWall(map, cell + Vec2i(dx, dy)); };
    return {.left = isOpen(-1, 0), .right = isOpen(1, 0), .back = isOpen(0, -1), .front = isOpen(0, 1)};
}

void OptimizeWall(SceneObject& wall, Faces faces) {
    wall.Child("Left").SetActive(faces.left);
    wall.Child("Right").SetActive(faces.right);
    wall.Child("Back").SetActive(faces.back);
    wall.Child("Front").SetActive(faces.front);
}

}  // namespace

void BuildWalls(const MazeMap& map, SceneObject& parent) {
    const Vec2i size = map.Size();
    const auto addBlock = [&](Vec2i cell, Faces faces) {
        SceneObject& wall = LevelPool::instance->GetWall(parent);
        wall.SetPosition(CellToWorld(size, cell, WALL_BODY_HEIGHT / 2));
        wall.SetLocalScale({1, WALL_BODY_HEIGHT, 1});
        OptimizeWall(wall, faces);
    };

    map.ForEachCell([&](Vec2i cell) {
        if (IsWall(map, cell)) addBlock(cell, FacesTowardFloor(map, cell));
    });
    for (int y = -1; y <= size.y; ++y) {
        for (const int x : {-1, size.x}) addBlock({x, y}, {.back = false, .front = false});
    }
    for (int x = -1; x <= size.x; ++x) {
        for (const int y : {size.y, -1}) addBlock({x, y}, {});
    }
}

}  // namespace Daub

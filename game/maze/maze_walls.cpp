#include "game/maze/maze_walls.h"

#include <array>

#include "engine/render/mesh_renderer.h"
#include "game/maze/level_pool.h"
#include "game/maze/wall_merging.h"

namespace Daub {
namespace {

struct Side {
    const char* name;
    Vec2i toward;
};
// Each side ends at the corner that it shares with the next.
constexpr std::array<Side, 4> SIDES{{{"Front", {0, 1}}, {"Right", {1, 0}}, {"Back", {0, -1}}, {"Left", {-1, 0}}}};

// Which of the SIDES a block has.
using Faces = std::array<bool, SIDES.size()>;
constexpr Faces ALL_FACES{true, true, true, true};
constexpr Faces LEFT_AND_RIGHT{false, true, false, true};

Faces FacesTowardFloor(const MazeMap& map, Vec2i cell) {
    Faces faces{};
    for (size_t i = 0; i < SIDES.size(); ++i) faces[i] = !IsWall(map, cell + SIDES[i].toward);
    return faces;
}

// Of the faces that a block has, only those that are `open` to the floor can be seen and are worth drawing.
void OptimizeWall(SceneObject& wall, Faces faces, Faces open) {
    for (size_t i = 0; i < SIDES.size(); ++i) {
        SceneObject& face = wall.Child(SIDES[i].name);
        face.SetActive(faces[i]);
        face.Get<MeshRenderer>().SetEnabled(open[i]);
        face.Child("Corner").SetActive(open[i] && open[(i + 1) % SIDES.size()]);
    }
}

}  // namespace

void BuildWalls(const MazeMap& map, SceneObject& parent) {
    const Vec2i size = map.Size();
    const auto addBlock = [&](Vec2i cell, Faces faces) {
        SceneObject& wall = LevelPool::instance->GetWall(parent);
        wall.SetPosition(CellToWorld(size, cell, WALL_BODY_HEIGHT / 2));
        wall.SetLocalScale({1, WALL_BODY_HEIGHT, 1});
        OptimizeWall(wall, faces, FacesTowardFloor(map, cell));
    };

    map.ForEachCell([&](Vec2i cell) {
        if (IsWall(map, cell)) addBlock(cell, FacesTowardFloor(map, cell));
    });
    for (int y = -1; y <= size.y; ++y) {
        for (const int x : {-1, size.x}) addBlock({x, y}, LEFT_AND_RIGHT);
    }
    for (int x = -1; x <= size.x; ++x) {
        for (const int y : {size.y, -1}) addBlock({x, y}, ALL_FACES);
    }
    MergeWalls(parent);
}

}  // namespace Daub

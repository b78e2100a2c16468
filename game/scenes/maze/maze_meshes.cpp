#include "game/scenes/maze/maze_meshes.h"

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/meshes.h"
#include "game/maze/decoration_layout.h"
#include "game/maze/maze_walls.h"

namespace Daub::MazeMeshes {
namespace {

// A point of a wall's cross-section.
struct ProfilePoint {
    float outward;
    // In the world.
    float height;
    // Of the normal, from straight up.
    float slope;
    Color shade;
};

// From the bottom up. The top point matches the block's top in every way, because the border's blocks show faces that
// lie buried in their neighbours and would otherwise draw a line there.
constexpr ProfilePoint WALL_PROFILE[] = {
    {WALL_LIP, GROUND_HEIGHT, 90, {0.86F, 0.84F, 0.96F}},
    {WALL_LIP, WALL_BODY_HEIGHT - WALL_LIP, 72, {1, 0.98F, 1}},
    {WALL_LIP * 0.68F, WALL_BODY_HEIGHT - WALL_LIP * 0.28F, 36, Colors::WHITE},
    {0, WALL_BODY_HEIGHT, 0, Colors::WHITE},
};

// A point of the front edge's course: straight along the block and then around its right corner. Where the wall goes
// on, that quarter turn is buried in the next block.
struct CoursePoint {
    float x;
    float turn;
};
constexpr CoursePoint WALL_COURSE[] = {{-0.5F, 0}, {0.5F, 0}, {0.5F, 45}, {0.5F, 90}};

constexpr float TILE_DEPTH = 0.55F;
constexpr Color TILE_FOOT{0.5F, 0.45F, 0.6F};

constexpr Color GEM_LIGHT = Color::Hex(0xF0C8FF);
constexpr Color GEM_BASE = Color::Hex(0xC45CFF);
constexpr Color GEM_SHADE = Color::Hex(0x9B3BEA);
constexpr int GEM_FACETS = 6;

// Lays the texture on from above, one repeat to a cell.
std::shared_ptr<Mesh> WithTextureFromAbove(Mesh mesh) {
    for (MeshVertex& vertex : mesh.vertices) vertex.uv = {vertex.position.x + 0.5F, 0.5F - vertex.position.z};
    return Share(std::move(mesh));
}

}  // namespace

std::shared_ptr<Mesh> WallTop() {
    return MeshBuilder().Add(Meshes::Plane(), {.position = {0, 0.5F, 0}}).Build();
}

std::shared_ptr<Mesh> WallSide(float heading) {
    Mesh side;
    for (const ProfilePoint& point : WALL_PROFILE) {
        for (const auto& [x, turn] : WALL_COURSE) {
            const Vec3 out{std::sin(Radians(turn)), 0, -std::cos(Radians(turn))};
            const Vec3 normal = out * std::sin(Radians(point.slope)) + Vec3(0, std::cos(Radians(point.slope)), 0);
            side.vertices.push_back({Vec3(x, point.height, -0.5F) + out * point.outward, normal, {}, point.shade});
        }
    }
    AddGridTriangles(side, 0, std::size(WALL_COURSE));
    const MeshPlacement inBlockUnits{
        .position = {0, -0.5F, 0}, .rotation = {0, heading, 0}, .scale = {1, 1 / WALL_BODY_HEIGHT, 1}};
    return WithTextureFromAbove(MeshBuilder().Add(side, inBlockUnits).Merged());
}

std::shared_ptr<Mesh> FloorTile() {
    // The sides are lit like the top, so that none shows as a line between two tiles at rest.
    Mesh tile = Meshes::Plane();
    const auto firstSideVertex = static_cast<uint32_t>(tile.vertices.size());
    const Vec2 corners[] = {{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {-0.5F, 0.5F}, {-0.5F, -0.5F}};
    for (const Vec2 corner : corners) {
        tile.vertices.push_back({.position = {corner.x, -TILE_DEPTH, corner.y}, .color = TILE_FOOT});
    }
    for (const Vec2 corner : corners) tile.vertices.push_back({.position = {corner.x, 0, corner.y}});
    AddGridTriangles(tile, firstSideVertex, std::size(corners));
    return WithTextureFromAbove(std::move(tile));
}

std::shared_ptr<Mesh> Gem() {
    const Mesh cut = Meshes::Lathe({{0, -0.6F}, {0.6F, 0.1F}, {0.34F, 0.42F}, {0, 0.42F}}, GEM_FACETS);
    return Share(Meshes::PaintedByFace(Meshes::Faceted(cut), [](Vec3 center) {
        if (center.y > 0.4F) return GEM_LIGHT;
        const auto facet = static_cast<int>((std::atan2(center.x, center.z) + PI) / (2 * PI) * GEM_FACETS);
        return (center.y > 0.1F ? GEM_BASE : GEM_SHADE).Lighter(facet % 2 == 0 ? 0.18F : 0);
    }));
}

std::shared_ptr<Mesh> Key() {
    const Mesh tooth = Meshes::RoundedBox({0.19F, 0.085F, 0.09F}, 0.03F, 1);
    return MeshBuilder()
        .Add(Meshes::Torus(0.14F, 0.062F, 16, 8), {.position = {0, 0.22F, 0}, .rotation = {90, 0, 0}})
        .Add(Meshes::RoundedBox({0.11F, 0.52F, 0.11F}, 0.045F, 1), {.position = {0, -0.16F, 0}})
        .Add(tooth, {.position = {0.1F, -0.34F, 0}})
        .Add(tooth, {.position = {0.08F, -0.2F, 0}})
        .Build();
}

}  // namespace Daub::MazeMeshes

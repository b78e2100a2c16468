#include "game/scenes/maze/maze_meshes.h"

#include <span>

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/meshes.h"
#include "game/maze/decoration_layout.h"
#include "game/maze/maze_walls.h"

namespace Daub::MazeMeshes {
namespace {

// A point of an edge's cross-section. Sections are given from the bottom up, or from the outside in.
struct SectionPoint {
    float outward;
    float height;
    // Of the normal, from straight up.
    float slope;
    Color shade;
};

// A point of the line that an edge follows, counter-clockwise as seen from above.
struct CoursePoint {
    Vec2 position;
    // Of the outward direction, from -z toward +x.
    float turn;
};

// Shade that is merely darker looks grey on a light slab; this leans toward violet.
constexpr Color SIDE_SHADE{1.04F, 0.98F, 1.16F};
constexpr Color FOOT_SHADE{0.9F, 0.84F, 1.08F};

// One strip with blended normals looks round at this size, and a large maze has hundreds of them. It meets the top at
// an angle, or the edge would be a blur from close by.
constexpr SectionPoint WALL_SECTION[] = {
    {WALL_LIP, -0.1F, 90, FOOT_SHADE},
    {WALL_LIP, WALL_BODY_HEIGHT - WALL_LIP * 0.8F, 60, SIDE_SHADE},
    {0, WALL_BODY_HEIGHT, 42, SIDE_SHADE},
};
constexpr Vec2 FRONT_RIGHT{0.5F, -0.5F};
constexpr CoursePoint SIDE_COURSE[] = {{{-0.5F, -0.5F}, 0}, {FRONT_RIGHT, 0}};
constexpr CoursePoint CORNER_COURSE[] = {{FRONT_RIGHT, 0}, {FRONT_RIGHT, 45}, {FRONT_RIGHT, 90}};

// It flares toward the ground, or the camera above would see nothing of the slab's thickness.
constexpr SectionPoint RIM_SECTION[] = {
    {0.4F, GROUND_HEIGHT, 88, FOOT_SHADE},
    {0.4F, GROUND_HEIGHT + 0.25F, 80, FOOT_SHADE},
    {0.22F, WALL_BODY_HEIGHT - 0.2F, 68, SIDE_SHADE},
    {0.17F, WALL_BODY_HEIGHT - 0.07F, 44, Colors::WHITE},
    {0.09F, WALL_BODY_HEIGHT - 0.01F, 18, Colors::WHITE},
    {0, WALL_BODY_HEIGHT, 0, Colors::WHITE},
};

// The innermost point lies under the slab, so the middle needs no filling.
constexpr SectionPoint SHADOW_SECTION[] = {
    {1, 0, 0, Colors::WHITE.WithAlpha(0)},         {0.78F, 0, 0, Colors::WHITE.WithAlpha(0.03F)},
    {0.55F, 0, 0, Colors::WHITE.WithAlpha(0.13F)}, {0.32F, 0, 0, Colors::WHITE.WithAlpha(0.25F)},
    {0, 0, 0, Colors::WHITE.WithAlpha(0.32F)},
};

constexpr int SLAB_CORNER_STEPS = 5;

constexpr Color GEM_LIGHT = Color::Hex(0xF0C8FF);
constexpr Color GEM_BASE = Color::Hex(0xC45CFF);
constexpr Color GEM_SHADE = Color::Hex(0x9B3BEA);
constexpr int GEM_FACETS = 6;

Mesh Sweep(std::span<const SectionPoint> section, std::span<const CoursePoint> course, float outwardScale = 1) {
    Mesh mesh;
    for (const SectionPoint& point : section) {
        for (const auto& [position, turn] : course) {
            const Vec3 out{std::sin(Radians(turn)), 0, -std::cos(Radians(turn))};
            const Vec3 normal = out * std::sin(Radians(point.slope)) + Vec3(0, std::cos(Radians(point.slope)), 0);
            const Vec3 onCourse{position.x, point.height, position.y};
            mesh.vertices.push_back({onCourse + out * point.outward * outwardScale, normal, {}, point.shade});
        }
    }
    AddGridTriangles(mesh, 0, course.size());
    return mesh;
}

std::vector<CoursePoint> CourseAround(Vec2 size) {
    std::vector<CoursePoint> course;
    float turn = 0;
    for (const Vec2 corner : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
        for (int step = 0; step <= SLAB_CORNER_STEPS; ++step) {
            course.push_back({corner * size * 0.5F, turn + 90 * static_cast<float>(step) / SLAB_CORNER_STEPS});
        }
        turn += 90;
    }
    course.push_back(course.front());
    return course;
}

// Lays the texture on from above, one repeat to a cell, for a shape of that many cells.
std::shared_ptr<Mesh> WithTextureFromAbove(Mesh mesh, Vec2 size = Vec2(1)) {
    for (MeshVertex& vertex : mesh.vertices) vertex.uv = size * 0.5F + Vec2(vertex.position.x, -vertex.position.z);
    return Share(std::move(mesh));
}

std::shared_ptr<Mesh> WallEdge(std::span<const CoursePoint> course, float heading) {
    const MeshPlacement inBlockUnits{
        .position = {0, -0.5F, 0}, .rotation = {0, heading, 0}, .scale = {1, 1 / WALL_BODY_HEIGHT, 1}};
    return WithTextureFromAbove(MeshBuilder().Add(Sweep(WALL_SECTION, course), inBlockUnits).Merged());
}

// A larger slab is seen from farther away, and needs a wider rim to look as soft.
float RimScale(Vec2 size) {
    return std::min(0.55F + 0.085F * size.x, 1.45F);
}

}  // namespace

std::shared_ptr<Mesh> WallTop() {
    return MeshBuilder().Add(Meshes::Plane(), {.position = {0, 0.5F, 0}}).Build();
}

std::shared_ptr<Mesh> WallSide(float heading) {
    return WallEdge(SIDE_COURSE, heading);
}

std::shared_ptr<Mesh> WallCorner(float heading) {
    return WallEdge(CORNER_COURSE, heading);
}

std::shared_ptr<Mesh> SlabRim(Vec2 size) {
    return WithTextureFromAbove(Sweep(RIM_SECTION, CourseAround(size), RimScale(size)), size);
}

std::shared_ptr<Mesh> SlabShadow(Vec2 size) {
    return Share(Sweep(SHADOW_SECTION, CourseAround(size), RimScale(size)));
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

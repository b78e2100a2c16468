#include "game/scenes/maze/slab_shadow.h"

#include "engine/mesh/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"
#include "game/levels/level_generator.h"

namespace Daub {
namespace {

struct Ring {
    float distance;
    float alpha;
};
// From the outside in. The innermost lies under the slab, so the middle needs no filling.
constexpr Ring RINGS[] = {{1.25F, 0}, {1, 0.025F}, {0.75F, 0.11F}, {0.5F, 0.22F}, {0, 0.3F}};
// Of the innermost ring, from the edge of the maze's cells.
constexpr float OUTSET = 0.45F;
constexpr int CORNER_STEPS = 4;
constexpr int RING_POINTS = 4 * (CORNER_STEPS + 1);

// Counter-clockwise around a rectangle, at a distance from it.
Vec3 RingPoint(Vec2 halfSize, float distance, int index) {
    const int corner = index / (CORNER_STEPS + 1);
    const float angle = Radians(90 * static_cast<float>(index - corner) / CORNER_STEPS);
    const Vec2 side{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1};
    const Vec2 point = halfSize * side + Vec2(std::cos(angle), std::sin(angle)) * distance;
    return {point.x, 0, point.y};
}

}  // namespace

void SlabShadow::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &SlabShadow::OnInit);
}

void SlabShadow::OnInit() {
    const Vec2 halfSize = Vec2(LevelGenerator::instance->GetCurrentLevelSize()) * 0.5F + OUTSET;
    Mesh mesh;
    for (const auto& [distance, alpha] : RINGS) {
        for (int i = 0; i <= RING_POINTS; ++i) {
            mesh.vertices.push_back(
                {.position = RingPoint(halfSize, distance, i % RING_POINTS), .color = Colors::WHITE.WithAlpha(alpha)});
        }
    }
    AddGridTriangles(mesh, 0, RING_POINTS + 1);
    Object().Get<MeshRenderer>().mesh = Share(std::move(mesh));
}

}  // namespace Daub

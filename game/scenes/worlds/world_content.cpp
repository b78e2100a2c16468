/*
 * Supplies the road map with the game's own content: wall and floor materials tied to colour
 * slots, a segment template, and a function that makes decorations. MakeDecoration turns a scenery
 * name into a template node with a soft shadow as its child.
 */
#include "game/scenes/worlds/world_content.h"

#include "engine/mesh/meshes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "framework/core/pools/reusable_object.h"
#include "game/scenes/maze/maze_materials.h"
#include "game/scenes/road_map/road_map_segment.h"
#include "game/scenes/worlds/scenery.h"

namespace Daub {

namespace {

// The places in a world's "extraColors".
constexpr int WALL_COLOR = 0;
// These indices must agree with the order of the colours in the world's data.
constexpr int FLOOR_COLOR = 1;

// Most faces of the scenery are turned from the sun, and would look dull beside the flat ground.
constexpr Color SCENERY_TINT{1.12F, 1.12F, 1.1F};

// Darkest under the piece, and gone at its rim.
std::shared_ptr<Mesh> ContactShadow() {
    constexpr float RADIUS = 0.74F;
    constexpr float OPACITY = 0.17F;
    const Mesh disc = Meshes::Lathe({{RADIUS, 0}, {RADIUS * 0.8F, 0}, {RADIUS * 0.5F, 0}, {0, 0}}, 18);
    return Share(Meshes::Painted(disc, [](Vec3 at) {
        // Full strength up to half the radius, then a smooth fall to zero. At 0.8 of the radius
        // inward is 0.4 and the curve gives 0.352, an opacity of about 0.06. The disc's inner
        // rings give the curve points to be sampled at.
        const float inward = Clamp01(2 * (1 - glm::length(at) / RADIUS));
        return Colors::WHITE.WithAlpha(OPACITY * inward * inward * (3 - 2 * inward));
    }));
}

SceneObject* MakeDecoration(std::string_view name) {
    const std::shared_ptr<Mesh> mesh = BuildScenery(name);
    // An unknown name yields null, not an empty decoration.
    if (!mesh) return nullptr;
    const auto& matt = OncePerRun([] { return Materials::Lit(SCENERY_TINT); });
    const auto& shadow = OncePerRun([] { return ContactShadow(); });
    return &Node(std::string(name),
                 {Node("Shadow").Position({0, 0.01F, 0}).With<MeshRenderer>(shadow, MazeMaterials::GroundShadow())})
                .With<MeshRenderer>(mesh, matt)
                .With<ReusableObject>()
                .MakeTemplate();
}

}  // namespace

RoadMapManager::Content WorldContent() {
    return {
        .extraMaterials = {{.material = MazeMaterials::Wall(), .index = WALL_COLOR},
                           {.material = MazeMaterials::Floor(), .index = FLOOR_COLOR}},
        .roadMapChunkTemplate = RoadMapSegment().MakeTemplate(),
        .makeDecorationTemplate = MakeDecoration,
    };
}

}  // namespace Daub

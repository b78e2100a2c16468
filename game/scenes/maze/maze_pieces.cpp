/*
 * Describes a wall block, a floor tile, a gem and the key as node trees, with the shapes from
 * MazeMeshes. The first three become templates that go into LevelPool, each with a pool size. The
 * key stays outside the pool: its layout is returned, and the playfield makes the template for the
 * maze's builder. The gem's burst and the key's twinkle start from the same sparkle settings and
 * then add their own emission.
 */
#include "game/scenes/maze/maze_pieces.h"

#include "engine/mesh/meshes.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sprite_atlas.h"
#include "game/maze/gem_controller.h"
#include "game/maze/key_controller.h"
#include "game/maze/level_pool.h"
#include "game/maze/moving_object.h"
#include "game/scenes/maze/maze_materials.h"
#include "game/scenes/maze/maze_meshes.h"

namespace Daub {
namespace {

// Enough for the largest maze and the largest bonus level.
constexpr int WALL_POOL_SIZE = 340;
constexpr int FLOOR_POOL_SIZE = 300;
constexpr int GEM_POOL_SIZE = 72;

constexpr Color GOLD = Color::Hex(0xFFD23F);
constexpr Color GEM_SPARK = Color::Hex(0xE3A8FF);

Node WallLayout() {
    // The heading is baked into the vertices of both meshes, so the nodes need no rotation. Each
    // side brings the corner at its right end, and four sides thus close all four corners.
    const auto side = [](const char* name, float heading) {
        const Node corner = Node("Corner").With<MeshRenderer>(MazeMeshes::WallCorner(heading), MazeMaterials::Wall());
        return Node(name, {corner}).With<MeshRenderer>(MazeMeshes::WallSide(heading), MazeMaterials::Wall());
    };
    // A wall has nine renderers: the top, four sides and four corners. One more part here means up
    // to 340 more in the pool.
    return Node("Wall", {side("Left", 90), side("Right", 270), side("Back", 180), side("Front", 0)})
        .With<MeshRenderer>(MazeMeshes::WallTop(), MazeMaterials::Wall())
        .With<ReusableObject>();
}

Node FloorLayout() {
    return Node("Floor", {Node("Body").With<MeshRenderer>(Share(Meshes::Plane()), MazeMaterials::Floor())})
        .With<MovingObject>()
        .With<ReusableObject>();
}

void SetUpSparkles(ParticleSystem& sparkles) {
    sparkles.sprite = FindSprite("sparkle");
    // Grows from 0.3 to full size in the first quarter of its life, then shrinks to nothing. A
    // twinkle that lives 0.9 seconds peaks at about 0.23.
    sparkles.sizeOverLife = Curve({{0, 0.3F, 6}, {0.25F, 1}, {1, 0}});
    sparkles.spin = {-120, 120};
    // Has to hold the whole gem burst of 6. The key needs less: 3 a second, living 0.9 seconds
    // each, makes about 3 at a time.
    sparkles.maxParticles = 8;
}

void SetUpGemBurst(ParticleSystem& burst) {
    SetUpSparkles(burst);
    burst.looping = false;
    burst.bursts = {{.time = 0, .count = 6}};
    burst.shape = {.kind = EmitterShape::Kind::CONE, .radius = 0.3F, .angle = 45, .rotation = {-90, 0, 0}};
    burst.lifetime = {0.45F, 0.75F};
    burst.startSpeed = {7, 12};
    burst.startSize = {0.6F, 1.1F};
    burst.drag = 4;
    burst.randomColors = {Colors::WHITE, GEM_SPARK};
}

void SetUpKeyTwinkle(ParticleSystem& twinkle) {
    SetUpSparkles(twinkle);
    twinkle.ratePerSecond = 3;
    twinkle.shape = {.kind = EmitterShape::Kind::CIRCLE, .radius = 0.4F, .rotation = {-90, 0, 0}};
    twinkle.lifetime = 0.9F;
    twinkle.startSpeed = 0.1F;
    twinkle.startSize = {0.25F, 0.42F};
    twinkle.startColor = GOLD.Lighter(0.7F);
}

Node GemLayout() {
    // The effect starts inactive, or its burst at time 0 would be due as soon as the gem appears.
    // It is the model's sibling, so hiding the model alone leaves it visible.
    return Node("Gem",
                {
                    Node("Model").With<MeshRenderer>(MazeMeshes::Gem(), Materials::Glossy()).Rotation({-28, 0, 0}),
                    Node("CollectEffect").Set<ParticleSystem>(SetUpGemBurst).Inactive(),
                })
        .With<GemController>();
}

}  // namespace

Node LevelPoolLayout() {
    return Node("LevelPool").Set<LevelPool>([](LevelPool& pool) {
        pool.pooledTemplates = {{WallLayout().MakeTemplate(), WALL_POOL_SIZE},
                                {FloorLayout().MakeTemplate(), FLOOR_POOL_SIZE},
                                {GemLayout().MakeTemplate(), GEM_POOL_SIZE}};
    });
}

Node KeyLayout() {
    // The mesh stands upright in the xy plane. The 72 degrees below lay it almost flat, so the
    // camera above sees its outline, while the glow lies fully flat 0.15 beneath it.
    const Node model = Node("Model").With<MeshRenderer>(MazeMeshes::Key(), Materials::Glossy(GOLD));
    const Node glow = Node("Glow").With<SpriteRenderer>(FindSprite("glow"), GOLD.WithAlpha(0.55F), Vec2(1.1F));
    return Node("Key",
                {
                    Node(model).Position({0, 0.1F, 0}).Rotation({72, 0, -40}),
                    Node(glow).Position({0, -0.05F, 0}).Rotation({90, 0, 0}),
                    Node("Twinkle").Set<ParticleSystem>(SetUpKeyTwinkle).Position({0, 0.45F, 0}),
                })
        .With<KeyController>();
}

}  // namespace Daub

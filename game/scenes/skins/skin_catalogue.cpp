/*
 * Turns a pack name and a skin id into a function that makes the skin's scene object, or into an
 * empty one for an unknown pair. The lookup just compares ids; meshes are built and textures
 * painted when the returned function runs. A ball skin is a mesh with a renderer and a rotation
 * controller; a wall skin is a slab with a visible sample and an inactive renderer that carries
 * the maze's material. RequireBallSkins checks the configuration alone and makes no template.
 */
#include "game/scenes/skins/skin_catalogue.h"

#include "engine/config/config.h"
#include "engine/core/run_state.h"
#include "engine/core/startup_error.h"
#include "engine/mesh/meshes.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/world_text.h"
#include "framework/skins/skins_config.h"
#include "game/ball/ball_label.h"
#include "game/ball/ball_skin_rotation_controller.h"
#include "game/scenes/maze/maze_materials.h"
#include "game/scenes/skins/ball_models.h"
#include "game/scenes/skins/ball_painter.h"
#include "game/scenes/skins/wall_patterns.h"
#include "game/scenes/toy_colors.h"

namespace Daub {

namespace {

using MakeTemplate = UnlockableSkin::MakeTemplate;

// Just in front of the surface.
constexpr float COUNTER_REACH = 0.56F;
constexpr Color PLAIN_SAMPLE = Color::Hex(0xFFF3D1);

Node Ball(std::string_view id, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, float roll) {
    return Node(std::string(id)).With<MeshRenderer>(mesh, material).With<BallSkinRotationController>(Vec3(0), roll);
}

Node PaintedBall(std::string_view id, std::shared_ptr<Mesh> mesh, float roll) {
    // One glossy material serves all painted balls, so their colours have to come from the mesh.
    const auto& lacquer = OncePerRun([] { return Materials::Glossy(); });
    return Ball(id, std::move(mesh), lacquer, roll);
}

Node CounterBall() {
    const auto mesh = BallPainter(ToyColors::RED).Build();
    return PaintedBall("limited-moves", mesh, 0)
        .Child(Node("Text").With<BallLabel>(COUNTER_REACH).Set<WorldText>([](WorldText& text) {
            // One digit fills the ball, and two shrink until they just fit across it.
            text.fontSize = 1;
            // The width of 0.95, just under the ball's diameter, is what makes two digits shrink;
            // the height of 2 leaves room to spare.
            text.minFontSize = 0.5F;
            text.box = {0.95F, 2};
            text.letterSpacing = -0.02F;
            text.weight = 0.04F;
            text.color = Colors::WHITE;
            text.outlineWidth = 0.1F;
            text.outlineColor = ToyColors::COAL;
        }));
}

// The two special ids are tested before the tables, so a row with the same id would never be
// reached.
MakeTemplate FindBall(std::string_view id) {
    if (id == "default") {
        return []() -> SceneObject& {
            return Ball("default", BallPainter(Colors::WHITE).Build(), MazeMaterials::Ball(), 0).MakeTemplate();
        };
    }
    if (id == "limited-moves") return []() -> SceneObject& { return CounterBall().MakeTemplate(); };
    for (const auto& models : {ToyBalls(), CharacterBalls()}) {
        for (const BallModel& model : models) {
            if (model.id != id) continue;
            // The reference stays valid after the loop because it names a row of a static table,
            // not the span. The written return type matters too: a deduced one would drop the
            // reference.
            return
                [&model]() -> SceneObject& { return PaintedBall(model.id, model.build(), model.roll).MakeTemplate(); };
        }
    }
    return nullptr;
}

// A small slab with the pattern laid on from above.
std::shared_ptr<Mesh> SampleBlock() {
    constexpr float CELLS = 1.5F;
    constexpr Color SIDE_SHADE{0.74F, 0.74F, 0.84F};
    Mesh block = Meshes::RoundedBox({1, 0.34F, 1}, 0.1F);
    for (MeshVertex& vertex : block.vertices) {
        // Seen from above, x and z from -0.5 to 0.5 become 0 to 1.5 pattern cells, with v running
        // against z. Height plays no part, so the sides repeat the colours of the slab's edge.
        vertex.uv = Vec2(0.5F + vertex.position.x, 0.5F - vertex.position.z) * CELLS;
        // Shade depends on how far a surface faces up: full white on top, SIDE_SHADE on the sides
        // and below, and a blend over the rounded edges.
        vertex.color = Lerp(SIDE_SHADE, Colors::WHITE, Clamp01(vertex.normal.y));
    }
    return Share(std::move(block));
}

// The maze takes the material of the first renderer, which is never drawn.
SceneObject& WallBlock(std::string_view id, std::shared_ptr<const Texture> walls, std::shared_ptr<Material> sample) {
    const auto& block = OncePerRun([] { return SampleBlock(); });
    // Walls must stay ahead of Sample, or the maze would pick up the sample's material.
    return Node(std::string(id))
        .Child(Node("Walls").With<MeshRenderer>(block, Materials::Lit(Colors::WHITE, std::move(walls))).Inactive())
        .Child(Node("Sample").With<MeshRenderer>(block, std::move(sample)))
        .MakeTemplate();
}

MakeTemplate FindWall(std::string_view id) {
    if (id == "default")
        return []() -> SceneObject& { return WallBlock("default", nullptr, Materials::Lit(PLAIN_SAMPLE)); };
    for (const WallPattern& pattern : WallPatterns()) {
        if (pattern.id != id) continue;
        // Holds a reference to the pattern, which therefore has to outlive the returned function.
        return [&pattern]() -> SceneObject& {
            return WallBlock(pattern.id, PaintWallPattern(pattern),
                             Materials::Lit(Colors::WHITE, PaintWallSample(pattern)));
        };
    }
    return nullptr;
}

}  // namespace

MakeTemplate FindSkinTemplate(std::string_view pack, std::string_view id) {
    if (pack == "ball") return FindBall(id);
    return pack == "maze" ? FindWall(id) : nullptr;
}

void RequireBallSkins() {
    for (const SkinPackConfig& pack : Config<SkinsConfig>().skinPacks) {
        // One matching pack is enough. The id must stay the same as the one FindBall tests for.
        if (pack.id == "ball" && std::ranges::count(pack.customSkins, "limited-moves") > 0) return;
    }
    throw StartupError(R"(skins.json: skinPacks: must hold the pack "ball" with the custom skin "limited-moves")");
}

}  // namespace Daub

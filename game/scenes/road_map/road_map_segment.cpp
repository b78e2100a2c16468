/*
 * Builds one segment of the map as a node tree that can be repeated along z. PathPoint is the one
 * source of the curve: the path's mesh, the pale verge, the buttons and the decoration guides all
 * take their places from it, so they move together when it changes. The flat sheets are stacked by
 * small steps in height, with the buttons standing on top. Each button carries the pieces for all
 * its states at once.
 */
#include "game/scenes/road_map/road_map_segment.h"

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/meshes.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/sprite_atlas.h"
#include "framework/core/random/random.h"
#include "framework/road_map/road_map_chunk.h"
#include "framework/road_map/road_map_level_button.h"
#include "game/scenes/kit/theme.h"
#include "game/scenes/road_map/road_map_layout.h"

namespace Daub {

namespace {

constexpr float GROUND_WIDTH = 3;
constexpr float GRADIENT_DEPTH = 0.25F;
constexpr float PATH_SWING = 0.135F;
constexpr float PATH_WIDTH = 0.058F;
constexpr int PATH_STEPS = 60;
constexpr int GUIDE_COUNT = 20;
// Between the flat things that lie on each other.
constexpr float LAYER = 0.0005F;

// `along` runs from 0 to 1 over the segment, and the path leaves it as it came in.
Vec3 PathPoint(float along) {
    // x is 0 at both ends and in the middle, 0.135 at a quarter and -0.135 at three quarters. The
    // sine has the same slope at 0 and 1, so the next segment joins without a kink.
    return {PATH_SWING * std::sin(2 * PI * along), 0, (along - 0.5F) * RoadMapChunk::DEPTH};
}

void AddPathBand(MeshBuilder& path, float width, Vec3 offset, Color color) {
    // The direction comes from two points just before and after. At the ends one of them lies
    // outside the segment, which is fine because the sine runs on; both ends then get the same
    // direction and their edges meet.
    const auto edge = [&](int step, float side) {
        const float along = static_cast<float>(step) / PATH_STEPS;
        const Vec3 ahead = glm::normalize(PathPoint(along + 0.001F) - PathPoint(along - 0.001F));
        return PathPoint(along) + offset + Vec3(ahead.z, 0, -ahead.x) * (side * width / 2);
    };
    for (int step = 0; step < PATH_STEPS; ++step) {
        path.AddQuad(edge(step, -1), edge(step + 1, -1), edge(step + 1, 1), edge(step, 1), color);
    }
}

std::shared_ptr<Mesh> PathMesh() {
    MeshBuilder path;
    const auto addCourse = [&path](Vec3 offset, Color color) {
        AddPathBand(path, PATH_WIDTH, offset, color);
        // The round end before the first level. Between two segments it is a part of the path.
        path.Add(Meshes::Disc(PATH_WIDTH / 2), {.position = PathPoint(0) + offset, .color = color});
    };
    // The darker course lies one LAYER lower and is shifted toward the viewer, so it shows as the
    // path's thickness wherever the path slants.
    addCourse({0, 0, -0.007F}, Color::Hex(0xE3CFAE));
    addCourse({0, LAYER, 0}, Color::Hex(0xFFF6E0));
    return path.Build();
}

// Lighter and darker patches and a pale verge along the path, which work on the ground of any world.
std::shared_ptr<Mesh> GroundMarksMesh() {
    MeshBuilder marks;
    // A fixed seed gives the same marks on every run. All the scatter calls draw from this one
    // sequence, so changing a count also moves every mark that comes after it.
    Random random(7);
    const auto between = [&random](float from, float to) {
        return Lerp(from, to, static_cast<float>(random.NextDouble()));
    };
    const Mesh disc = Meshes::Disc(1, 20);
    // The disc has a radius of 1, so the sizes are radii. A size of 0.05 gives a patch 0.12 wide
    // and 0.1 deep.
    const auto scatter = [&](int count, Vec2 sizes, Color color) {
        for (int i = 0; i < count; ++i) {
            const float size = between(sizes.x, sizes.y);
            marks.Add(disc, {.position = {between(-0.32F, 0.32F), 0, between(-0.5F, 0.5F)},
                             .scale = {size * 1.2F, 1, size},
                             .color = color});
        }
    };
    scatter(9, {0.03F, 0.07F}, Colors::WHITE.WithAlpha(0.1F));
    scatter(4, {0.03F, 0.06F}, Theme::INK.WithAlpha(0.04F));
    scatter(40, {0.003F, 0.007F}, Colors::WHITE.WithAlpha(0.4F));
    scatter(16, {0.003F, 0.006F}, Theme::INK.WithAlpha(0.1F));
    // At 1.6 times the path's width, about 0.017 shows on either side of it. It is added last, to
    // blend over the patches at the same height.
    AddPathBand(marks, PATH_WIDTH * 1.6F, {0, 0, -0.003F}, Colors::WHITE.WithAlpha(0.2F));
    return marks.Build();
}

// Each state has a mesh of its own colours, so that all its buttons are drawn in one go.
Node Puck(std::string name, float radius, float height, Color color) {
    constexpr float BEVEL = 0.05F;
    // The profile climbs from the foot and turns in to the axis, and leaves the underside open.
    // With a radius of 0.39 and a height of 0.26, the side ends at 0.21 and the top is 0.34 in
    // radius. The height must stay above BEVEL.
    const Mesh puck = Meshes::Lathe(
        {{radius, 0}, {radius, height - BEVEL}, {radius - BEVEL, height}, {radius - BEVEL, height}, {0, height}}, 28);
    // The colour is in the vertices, so one material serves every puck.
    const auto& matt = OncePerRun([] { return Materials::Lit(); });
    return Node(std::move(name)).With<MeshRenderer>(MeshBuilder().Add(puck, {.color = color}).Build(), matt);
}

// Floats towards the camera from the middle of a button's top, so that it is never cut by it.
Node OnTop(std::string name, float height) {
    // At 60 degrees this moves the node about 0.35 up and 0.2 toward -z. That is straight along
    // the view of an orthographic camera with the same tilt, so it looks no different in place or
    // size.
    const Quat facing = FromEuler({ROAD_MAP_TILT, 0, 0});
    return Node(std::move(name))
        .Position(Vec3(0, height, 0) + facing * Vec3(0, 0, -0.4F))
        .Rotation({ROAD_MAP_TILT, 0, 0});
}

Node NumberedTop(std::string name, float radius, float height, Color color) {
    return Puck(std::move(name), radius, height, color)
        .Child(OnTop("Text", height).Set<WorldText>([=](WorldText& text) {
            // Everything follows the radius: at 0.53 the box is about 0.85 wide and the font size
            // 0.61.
            text.fontSize = radius * 1.15F;
            text.minFontSize = radius * 0.4F;
            text.box = Vec2(radius * 1.6F, radius * 2);
            text.weight = 0.03F;
            text.outlineWidth = 0.08F;
            text.outlineColor = Theme::Shade(color).Darker(0.3F);
        }));
}

Node LevelButton() {
    // The height has to match that of the "Locked" puck below. Each bottom is wider and lower than
    // the tops it goes with, and so shows as a rim: 0.62 against 0.53 for the current level.
    const Node lock = OnTop("Lock", 0.2F).With<SpriteRenderer>(FindSprite("glyph-lock"), Theme::SOFT_INK, Vec2(0.42F));
    // clang-format off
    return Node("Button", {
        Node("Bottom", {
            Puck("Finished", 0.47F, 0.12F, Theme::PAPER),
            Puck("Unfinished", 0.43F, 0.1F, Theme::PAPER),
            Puck("Current", 0.62F, 0.14F, Theme::PAPER),
        }),
        Node("Top", {
            Puck("Locked", 0.35F, 0.2F, Theme::MIST).Child(lock),
            NumberedTop("Unlocked", 0.39F, 0.26F, Theme::NEUTRAL),
            NumberedTop("Current", 0.53F, 0.34F, Theme::GO),
        }),
        Node("Circle").Position({0, 0.04F, 0}).Rotation({90, 0, 0}).Scale(1.35F)
            .With<SpriteRenderer>(FindSprite("ring"), Colors::WHITE, Vec2(1)),
    }).With<RoadMapLevelButton>();
    // clang-format on
}

Node Flat(std::string name, std::shared_ptr<Mesh> mesh, Vec3 position, Blend blend = Blend::OPAQUE) {
    // The white material leaves the mesh's own colours as they are. All the sheets share one
    // sorting order, so their heights have to tell them apart.
    return Node(std::move(name))
        .Position(position)
        .With<MeshRenderer>(std::move(mesh), Materials::Unlit(Colors::WHITE, nullptr, blend))
        .Set<MeshRenderer>([](MeshRenderer& renderer) { renderer.sortingOrder = -1; });
}

}  // namespace

// The sheets lie from 1 to 4 LAYER below zero. The path's light course is raised by one, which
// puts it at exactly 0, where the buttons stand. Ground and gradient reach 2 LAYER past the far
// end, and the ground as much past the near one, so that neighbours overlap without a gap.
Node RoadMapSegment() {
    Node buttons("Buttons");
    const Node button = LevelButton();
    // Half a step is left at each end, so the spacing stays even across segments: ten buttons sit
    // at 0.05, 0.15 and so on to 0.95.
    for (int i = 0; i < RoadMapChunk::LEVEL_COUNT; ++i) {
        buttons.Child(Node(button).Position(PathPoint((static_cast<float>(i) + 0.5F) / RoadMapChunk::LEVEL_COUNT)));
    }
    Node guides("DecorationGuides");
    // Both ends count, which makes 21 guides. The last one falls where the next segment has its
    // first.
    for (int i = 0; i <= GUIDE_COUNT; ++i) {
        guides.Child(Node("Guide").Position(PathPoint(static_cast<float>(i) / GUIDE_COUNT)));
    }
    // clang-format off
    return Node("RoadMapChunk", {
        Flat("Ground", Share(Meshes::Plane({GROUND_WIDTH, RoadMapChunk::DEPTH + 4 * LAYER})), {0, -4 * LAYER, 0}),
        Flat("Gradient", Share(Meshes::Plane({GROUND_WIDTH, GRADIENT_DEPTH})),
             {0, -3 * LAYER, (RoadMapChunk::DEPTH - GRADIENT_DEPTH) / 2 + 2 * LAYER}),
        Flat("Marks", GroundMarksMesh(), {0, -2 * LAYER, 0}, Blend::TRANSPARENT),
        Flat("Path", PathMesh(), {0, -LAYER, 0}),
        buttons,
        guides,
        Node("Decorations"),
    }).With<RoadMapChunk>().OnLayer(LayerByName("RoadMap"));
    // clang-format on
}

}  // namespace Daub

/*
 * Builds decorative models out of simple solids, chosen by name. BuildScenery looks the name up in
 * a constant table, hands a fresh MeshBuilder to the function found there, then merges the parts
 * and scales the whole. The piece functions place their parts through small helpers that rest on
 * each other: balls and rocks are lumps, posts are limbs, and a flower is a flat star with a ball.
 * Their measures are in units before that final scale, with y up. Variation comes from positions
 * and fixed angles, not from random numbers.
 */
#include "game/scenes/worlds/scenery.h"

#include <array>

#include "engine/core/run_state.h"
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/meshes.h"
#include "game/scenes/toy_colors.h"

namespace Daub {

namespace {

using namespace ToyColors;

// As large as the pieces can be without reaching the maze.
constexpr float SIZE = 1.12F;

// On the ground or above it, so many degrees around the piece's middle.
Vec3 Around(float degrees, float distance, float height = 0) {
    // Turns a point on the z axis about y, so 0 degrees lies toward +z and 90 toward +x:
    // Around(90, 0.34F, 0.3F) is about (0.34, 0.3, 0). The result is an offset, to be added to the
    // middle when that is not the origin.
    return FromEuler({0, degrees, 0}) * Vec3(0, height, distance);
}

void AddLump(MeshBuilder& model, Vec3 position, Vec3 size, Color color, int subdivisions = 1) {
    // Both spheres are made once and reused. The index is the subdivision count, so only 0 and 1
    // are valid and at() throws for others. The radius of 0.5 makes size the lump's full width,
    // height and depth.
    const auto& lumps = OncePerRun([] { return std::array{Meshes::Icosphere(0.5F, 0), Meshes::Icosphere(0.5F, 1)}; });
    // The turn is taken from the position, so lumps side by side show different facets: x = 0.3
    // gives 120 degrees.
    model.Add(
        lumps.at(subdivisions),
        {.position = position, .rotation = {0, position.x * 400, 0}, .scale = size, .color = color, .faceted = true});
}

// Small balls use the plain 20-sided solid to save triangles. The fruits of the trees, at 0.125,
// get it; the volcano's 0.15 puff gets the subdivided one.
void AddBall(MeshBuilder& model, Vec3 position, float size, Color color) {
    AddLump(model, position, Vec3(size), color, size > 0.13F ? 1 : 0);
}

// The middle is raised by less than half the height, so the rock sinks into the ground and shows
// no gap beneath. At size 0.34 the middle is at 0.051 and the half height 0.119, so it reaches
// from about -0.07 to 0.17.
void AddRock(MeshBuilder& model, Vec3 position, float size, Color color) {
    AddLump(model, position + Vec3(0, size * 0.15F, 0), {size, size * 0.7F, size * 0.85F}, color, 0);
}

// Tapers from one point to another.
void AddLimb(MeshBuilder& model, Vec3 from, Vec3 to, Vec2 radii, Color color, int sides = 6) {
    // The cone stands along y; the quarter turn lays it along z, and LookRotation then points z at
    // the target. The up hint is slightly off the z axis so that neither an upright limb nor one
    // straight along z is parallel to it, which would leave the roll undefined. The two points
    // must differ.
    const Quat turn = LookRotation(to - from, {0.01F, 0.02F, 1}) * FromEuler({90, 0, 0});
    // The cone is centred on its middle, hence the midpoint. radii.x belongs to the first point
    // and radii.y to the second, where 0 gives a sharp tip.
    model.Add(Meshes::Cone(radii.x, glm::distance(from, to), sides, radii.y),
              {.position = (from + to) / 2.0F, .rotation = ToEuler(turn), .color = color, .faceted = true});
}

void AddPost(MeshBuilder& model, Vec3 foot, float height, Vec2 radii, Color color, int sides = 6) {
    AddLimb(model, foot, foot + Vec3(0, height, 0), radii, color, sides);
}

// The outline is drawn upright, and the 90 degrees about x lay it flat. The second angle, taken
// from z, keeps flowers from all pointing the same way.
void AddFlatShape(MeshBuilder& model, const std::vector<Vec2>& outline, Vec3 position, Color color) {
    model.Add(Meshes::Extrude(outline, 0.03F),
              {.position = position, .rotation = {90, position.z * 500, 0}, .color = color});
}

// The heart reaches 0.4 of the radius from the middle, inside the notches at 0.62, so the petals
// stay visible around it.
void AddFlower(MeshBuilder& model, Vec3 position, float radius, Color petals, Color heart) {
    AddFlatShape(model, Meshes::StarOutline(5, radius, radius * 0.62F), position, petals);
    AddBall(model, position + Vec3(0, 0.02F, 0), radius * 0.8F, heart);
}

void Trees(MeshBuilder& model) {
    AddPost(model, {-0.1F, 0, 0.05F}, 0.5F, {0.09F, 0.06F}, BARK);
    AddLump(model, {-0.1F, 0.64F, 0.05F}, {0.74F, 0.6F, 0.74F}, Lerp(GREEN, LIME, 0.15F));
    AddBall(model, {-0.32F, 0.52F, -0.12F}, 0.38F, Lerp(GREEN, PINE, 0.4F));
    AddBall(model, {0.02F, 0.8F, 0.12F}, 0.42F, Lerp(GREEN, LIME, 0.7F));
    // These offsets put the fruits on the skin of the big crown, half sunk into it: with half
    // sizes 0.37 and 0.3, (0.29 / 0.37)² + (0.19 / 0.3)² is about 1. Resizing or moving the crown
    // means moving them too.
    for (const float angle : {10.0F, 95.0F, 165.0F, 235.0F, 300.0F}) {
        AddBall(model, Vec3(-0.1F, 0, 0.05F) + Around(angle, 0.29F, 0.83F), 0.125F, RED);
    }
    AddBall(model, {0.33F, 0.12F, -0.22F}, 0.34F, Lerp(GREEN, PINE, 0.5F));
    AddBall(model, {0.44F, 0.08F, -0.04F}, 0.24F, GREEN);
    AddFlower(model, {0.06F, 0.06F, -0.5F}, 0.09F, SNOW, YELLOW);
    AddFlower(model, {0.38F, 0.06F, 0.36F}, 0.08F, SNOW, YELLOW);
    AddFlower(model, {-0.46F, 0.06F, 0.38F}, 0.07F, PINK, YELLOW);
}

void Island(MeshBuilder& model) {
    AddPost(model, {}, 0.02F, {0.62F, 0.61F}, CYAN.Lighter(0.55F), 11);
    AddPost(model, {}, 0.1F, {0.55F, 0.38F}, SAND, 9);
    // Both trunk limbs meet at the bend, and leaves and nuts hang from the crown point, so moving
    // either point keeps the palm joined.
    const Vec3 bend(-0.02F, 0.42F, 0);
    const Vec3 crown(0.16F, 0.78F, 0.1F);
    AddLimb(model, {-0.12F, 0.05F, -0.06F}, bend, {0.075F, 0.055F}, BARK);
    AddLimb(model, bend, crown, {0.06F, 0.04F}, BARK.Lighter(0.1F));
    // Seven steps of 51.4 degrees close the circle, at 359.8. Each leaf spans 23 degrees to either
    // side, which leaves a gap of about 5 to the next.
    for (int leaf = 0; leaf < 7; ++leaf) {
        const float angle = static_cast<float>(leaf) * 51.4F;
        const Vec3 ridge = crown + Around(angle, 0.24F, 0.09F);
        const Vec3 tip = crown + Around(angle + 6, 0.5F, -0.12F);
        const Vec3 left = crown + Around(angle - 23, 0.25F, 0.01F);
        const Vec3 right = crown + Around(angle + 23, 0.25F, 0.01F);
        const Color color = Lerp(GREEN, leaf % 2 == 0 ? LIME : PINE, 0.35F);
        // A leaf is two quads folded along the raised ridge, the second darker so that the fold
        // shows. Both list their corners in the same turning sense, and must, to face the same
        // way.
        model.AddQuad(crown, left, tip, ridge, color).AddQuad(crown, ridge, tip, right, color.Darker(0.12F));
    }
    for (const float angle : {0.0F, 120.0F, 240.0F}) AddBall(model, crown + Around(angle, 0.05F, 0.04F), 0.11F, BARK);
    AddFlatShape(model, Meshes::StarOutline(5, 0.12F, 0.055F), {-0.3F, 0.11F, -0.22F}, RED.Lighter(0.2F));
    AddRock(model, {-0.38F, 0.04F, 0.24F}, 0.2F, STEEL);
}

void Cactus(MeshBuilder& model) {
    // The profile rises straight and then rounds off over the last stretch as long as the radius,
    // so height must exceed radius. For 0.22 and 0.14 the bends are at 0.08 and 0.178.
    const auto addColumn = [&model](Vec3 foot, float height, float radius, Color color) {
        const Mesh ribs = Meshes::Lathe(
            {{radius, 0}, {radius, height - radius}, {radius * 0.7F, height - radius * 0.3F}, {0, height}}, 12);
        model.Add(
            Meshes::PaintedByFace(
                ribs,
                [](Vec3 at) { return Colors::WHITE.Darker(std::sin(6 * std::atan2(at.z, at.x)) > 0 ? 0 : 0.16F); }),
            {.position = foot, .color = color, .faceted = true});
    };
    addColumn({}, 0.9F, 0.16F, GREEN);
    AddFlower(model, {0, 0.9F, 0}, 0.1F, PINK, YELLOW);
    // Each arm leaves the trunk's axis a little below the elbow and climbs to it. The ball is as
    // wide as the column that stands on it, 0.21 against a radius of 0.105, and so hides the
    // joint.
    for (const Vec3 elbow : {Around(90, 0.34F, 0.3F), Around(255, 0.33F, 0.44F)}) {
        AddLimb(model, {0, elbow.y - 0.06F, 0}, elbow, Vec2(0.085F), GREEN.Darker(0.1F));
        AddBall(model, elbow, 0.21F, GREEN.Darker(0.1F));
        addColumn(elbow, 0.32F, 0.105F, GREEN);
    }
    addColumn(Around(165, 0.42F), 0.22F, 0.14F, Lerp(GREEN, LIME, 0.5F));
    AddFlower(model, Around(165, 0.42F, 0.22F), 0.07F, YELLOW, ORANGE);
    const Color sandstone = Color::Hex(0xD9805A);
    AddRock(model, Around(345, 0.38F), 0.34F, sandstone);
    AddRock(model, Around(25, 0.47F), 0.18F, sandstone.Lighter(0.2F));
}

void Cupcake(MeshBuilder& model) {
    const Vec3 cake(-0.12F, 0, 0);
    AddPost(model, cake, 0.3F, {0.26F, 0.37F}, CYAN, 14);
    AddLump(model, cake + Vec3(0, 0.33F, 0), {0.7F, 0.2F, 0.7F}, BARK);
    const std::array<Color, 4> sprinkles{RED, YELLOW, BLUE, LIME};
    // The rings shrink and climb: radii 0.22, 0.145 and 0.07 at heights 0.42, 0.53 and 0.64. The
    // height step is small enough for them to overlap without gaps.
    for (size_t tier = 0; tier < 3; ++tier) {
        const float radius = 0.22F - 0.075F * static_cast<float>(tier);
        const float height = 0.42F + 0.11F * static_cast<float>(tier);
        model.Add(Meshes::Torus(radius, 0.09F, 12, 6),
                  {.position = cake + Vec3(0, height, 0), .color = tier == 1 ? BLUSH : CREAM, .faceted = true});
        // Seven sprinkles on the lowest ring, four on the next and none on the top one, where the
        // cherry sits. The count is unsigned and would wrap for a fourth tier, so the tier test
        // has to stay.
        for (size_t i = 0; i < 7 - 3 * tier && tier < 2; ++i) {
            const float angle = 360 * static_cast<float>(i) / static_cast<float>(7 - 3 * tier);
            // The offsets 0.04 and 0.075 lie 0.085 from the middle of the tube, just under its
            // surface at 0.09, so half of each sprinkle shows.
            AddBall(model, cake + Around(angle, radius + 0.04F, height + 0.075F), 0.06F, sprinkles[(i + tier) % 4]);
        }
    }
    AddBall(model, cake + Vec3(0, 0.77F, 0), 0.18F, RED);

    const auto addSweet = [&model](Vec3 middle, float angle, Color color) {
        AddBall(model, middle, 0.2F, color);
        // The wrapper's two ends start thin at the middle, inside the ball, and flare out on
        // opposite sides.
        for (const float side : {angle, angle + 180})
            AddLimb(model, middle, middle + Around(side, 0.2F), {0.01F, 0.08F}, SNOW, 5);
    };
    addSweet({0.42F, 0.1F, -0.22F}, 25, VIOLET);
    addSweet({0.3F, 0.1F, 0.38F}, 125, YELLOW);
}

void Snowman(MeshBuilder& model) {
    AddLump(model, {}, {1.2F, 0.14F, 1.05F}, SNOW);
    const auto addFir = [&model](Vec3 foot, float size) {
        for (const float tier : {0.0F, 1.0F, 2.0F}) {
            const Vec3 base = foot + Vec3(0, size * (0.1F + 0.24F * tier), 0);
            const float radius = size * (0.38F - 0.11F * tier);
            // Each tier is a star of boughs, turned against the one below.
            Mesh boughs = Meshes::Cone(radius, size * 0.4F, 14);
            for (MeshVertex& vertex : boughs.vertices) {
                // Seven waves around fourteen sides push every second corner out to 1.16 and pull
                // those between in to 0.84. The tip lies on the axis, where the scaling changes
                // nothing.
                const float reach = 1 + 0.16F * std::cos(7 * std::atan2(vertex.position.x, vertex.position.z));
                vertex.position *= Vec3(reach, 1, reach);
            }
            // One side spans 25.7 degrees, so 26 per tier sets the points of a star over the
            // notches of the one below. The tiers go from PINE through GREEN to a SNOW top.
            model.Add(boughs, {.position = base + Vec3(0, size * 0.2F, 0),
                               .rotation = {0, 26 * tier, 0},
                               .color = tier < 2 ? Lerp(PINE, GREEN, tier) : SNOW,
                               .faceted = true});
        }
    };
    addFir({-0.24F, 0, 0.12F}, 1);
    addFir({0.16F, 0, 0.36F}, 0.6F);

    // The whole figure hangs from the head's position, and 160 degrees is where it looks: the nose
    // points there, the eyes are 35 degrees to either side and the arms 90. The hat leans to 340,
    // straight backward. A new direction has to change all of these.
    const Vec3 head(0.24F, 0.5F, -0.2F);
    const Color packed = Color::Hex(0xF0F6FF);
    AddBall(model, head - Vec3(0, 0.3F, 0), 0.42F, packed);
    model.Add(Meshes::Torus(0.13F, 0.05F, 10, 5),
              {.position = head - Vec3(0, 0.11F, 0), .color = RED, .faceted = true});
    AddBall(model, head, 0.28F, packed);
    AddLimb(model, head, head + Around(160, 0.32F, 0.08F), {0.06F, 0}, ORANGE);
    for (const float side : {-1.0F, 1.0F}) {
        AddBall(model, head + Around(160 + side * 35, 0.11F, 0.085F), 0.05F, COAL);
        AddLimb(model, head - Vec3(0, 0.24F, 0), head + Around(160 + side * 90, 0.36F, -0.08F), Vec2(0.02F), BARK, 4);
    }
    AddLimb(model, head + Around(340, 0.03F, 0.09F), head + Around(340, 0.12F, 0.28F), {0.1F, 0.02F}, BLUE, 8);
    AddBall(model, head + Around(340, 0.12F, 0.28F), 0.08F, YELLOW);
}

void Toadstools(MeshBuilder& model) {
    const auto addToadstool = [&model](Vec3 foot, float size, Color color) {
        // Built at the origin in its own builder, so that stem, cap and spots are leaned, turned
        // and scaled about the foot as one. The lean follows z: -0.44 gives -13.2 degrees.
        MeshBuilder toadstool;
        AddPost(toadstool, {}, 0.55F, {0.18F, 0.12F}, CREAM, 7);
        toadstool.Add(Meshes::Lathe({{0, 0.5F}, {0.5F, 0.5F}, {0.45F, 0.68F}, {0.26F, 0.84F}, {0, 0.9F}}, 10),
                      {.color = color, .faceted = true});
        AddLump(toadstool, {0.03F, 0.88F, 0}, {0.2F, 0.08F, 0.2F}, SNOW);
        // At 0.31 from the axis the cap is about 0.8 high, so spots centred at 0.75 are partly
        // sunk and still stand out.
        for (const float angle : {0.0F, 75.0F, 140.0F, 215.0F, 290.0F})
            AddBall(toadstool, Around(angle, 0.31F, 0.75F), 0.16F, SNOW);
        model.Add(toadstool.Merged(),
                  {.position = foot, .rotation = {foot.z * 30, foot.x * 200, 0}, .scale = Vec3(size)});
    };
    addToadstool({-0.12F, 0, 0.08F}, 0.8F, Color::Hex(0xFF5F8F));
    addToadstool({0.36F, 0, -0.14F}, 0.46F, CYAN);
    addToadstool({0, 0, -0.44F}, 0.3F, YELLOW);
    for (const float angle : {40.0F, 235.0F, 320.0F}) {
        // Three blades share one root and fan out to sharp tips.
        for (const float lean : {-14.0F, 0.0F, 14.0F}) {
            AddLimb(model, Around(angle, 0.42F), Around(angle + lean, 0.58F, 0.2F), {0.035F, 0}, Color::Hex(0x5FE3B0),
                    4);
        }
    }
}

void Crystals(MeshBuilder& model) {
    const Mesh crystal = Meshes::Lathe({{0.12F, 0}, {0.2F, 0.68F}, {0, 1}}, 6);
    // Faces of the tapering point, above 0.68, stay white and the sides below are darkened. The
    // limit repeats the height of the widest ring in the profile, so the two change together.
    const Mesh tipped =
        Meshes::PaintedByFace(crystal, [](Vec3 at) { return Colors::WHITE.Darker(at.y > 0.68F ? 0 : 0.14F); });
    AddRock(model, {}, 0.7F, CREAM);
    model.Add(tipped, {.rotation = {8, 0, 6}, .scale = Vec3(0.95F), .color = VIOLET.Lighter(0.1F), .faceted = true});
    float angle = 0;
    for (const Color color : {PINK, VIOLET, CYAN, VIOLET, PINK}) {
        const float size = 0.66F + 0.08F * std::sin(angle);
        // Tipping by 46 degrees about x and then turning by the angle makes each crystal lean
        // outward, away from the upright one.
        model.Add(tipped, {.position = Around(angle, 0.1F),
                           .rotation = {46, angle, 0},
                           .scale = Vec3(size),
                           .color = color,
                           .faceted = true});
        // The small stones sit halfway between two crystals, 36 being half of the 72 degree step.
        AddBall(model, Around(angle + 36, 0.48F, 0.05F), 0.12F, color.Lighter(0.2F));
        angle += 72;
    }
}

void Volcano(MeshBuilder& model) {
    const Color basalt = Color::Hex(0x8A6C9C);
    // The profile runs up the slope, across the rim and back down to 0.48, which makes a crater
    // for the lava to fill.
    model.Add(Meshes::Lathe({{0.54F, 0}, {0.34F, 0.22F}, {0.21F, 0.56F}, {0.15F, 0.56F}, {0.12F, 0.48F}}, 8),
              {.color = basalt, .faceted = true});
    AddLump(model, {0, 0.53F, 0}, {0.34F, 0.12F, 0.34F}, ORANGE);
    AddBall(model, {0, 0.56F, 0}, 0.17F, YELLOW);
    for (const float angle : {0.0F, 135.0F, 225.0F}) {
        // Two streams end halfway down in a small pool. The one at 0 degrees goes on to the
        // ground, bending at 0.33 out and 0.23 up, close to where the slope itself bends.
        const Vec3 pool = Around(angle, angle > 0 ? 0.33F : 0.5F, angle > 0 ? 0.23F : 0.03F);
        AddLimb(model, Around(angle, 0.17F, 0.55F), Around(angle, 0.33F, 0.23F), {0.06F, 0.04F}, ORANGE, 5);
        if (angle == 0) AddLimb(model, Around(angle, 0.33F, 0.23F), pool, {0.04F, 0.06F}, ORANGE, 5);
        AddBall(model, pool, angle > 0 ? 0.11F : 0.19F, Lerp(ORANGE, YELLOW, 0.5F));
    }
    AddBall(model, {0.2F, 0.74F, 0.1F}, 0.15F, CREAM);
    AddBall(model, {0.35F, 0.84F, 0.14F}, 0.22F, CREAM);
    AddBall(model, {0.45F, 0.86F, 0.02F}, 0.16F, CREAM);
    AddRock(model, Around(100, 0.55F), 0.22F, basalt.Lighter(0.15F));
    AddRock(model, Around(290, 0.56F), 0.16F, basalt.Lighter(0.15F));
}

void Roadworks(MeshBuilder& model) {
    // The cone is three stacked posts. Each starts at the height and radius where the one below
    // ended, 0.17 to 0.125 to 0.085 to 0.04, so a change to one band must carry into the next.
    for (const Vec3 foot : {Vec3(-0.26F, 0, -0.14F), Vec3(0.28F, 0, -0.26F)}) {
        model.Add(Meshes::BevelledBox({0.42F, 0.06F, 0.42F}, 0.02F), {.position = foot, .color = ORANGE.Darker(0.15F)});
        AddPost(model, foot, 0.2F, {0.17F, 0.125F}, ORANGE, 10);
        AddPost(model, foot + Vec3(0, 0.2F, 0), 0.18F, {0.125F, 0.085F}, SNOW, 10);
        AddPost(model, foot + Vec3(0, 0.38F, 0), 0.2F, {0.085F, 0.04F}, ORANGE, 10);
    }
    model.Add(Meshes::BevelledBox(Vec3(0.36F), 0.04F),
              {.position = {0.12F, 0.18F, 0.3F}, .rotation = {0, 25, 0}, .color = YELLOW});
}

struct Piece {
    std::string_view name;
    void (*build)(MeshBuilder&);
};

// The count has to match the list: with fewer entries, the rest would have an empty name and a
// null function.
constexpr std::array<Piece, 9> PIECES{{
    {"trees", Trees},
    {"island", Island},
    {"cactus", Cactus},
    {"cupcake", Cupcake},
    {"snowman", Snowman},
    {"toadstools", Toadstools},
    {"crystals", Crystals},
    {"volcano", Volcano},
    {"roadworks", Roadworks},
}};

}  // namespace

std::shared_ptr<Mesh> BuildScenery(std::string_view name) {
    // Names must match exactly, case included. Nothing is cached, so each successful call builds a
    // new mesh.
    for (const Piece& piece : PIECES) {
        if (piece.name != name) continue;
        MeshBuilder model;
        piece.build(model);
        // A second builder scales the merged piece about the origin, which keeps its foot on y =
        // 0: a height of 0.9 becomes about 1.01.
        return MeshBuilder().Add(model.Merged(), {.scale = Vec3(SIZE)}).Build();
    }
    return nullptr;
}

}  // namespace Daub

/*
 * Builds the meshes of fourteen character balls and offers them as a table of id, build function
 * and roll. A build function starts a BallPainter in the base colour, lays flat markings coat by
 * coat, sticks solid parts onto the surface and ends with Build. Markings that cross within one
 * coat have to share a colour; otherwise NextCoat must come between them. The doughnut is not a
 * sphere, so it goes through MeshBuilder directly. No mesh exists until the function of a row is
 * called.
 */
#include <array>

#include "engine/mesh/meshes.h"
#include "game/scenes/skins/ball_models.h"
#include "game/scenes/skins/ball_painter.h"
#include "game/scenes/toy_colors.h"

namespace Daub {

namespace {

using namespace ToyColors;
using Model = std::shared_ptr<Mesh>;

constexpr auto Face = BallPainter::Face;  // NOLINT(readability-identifier-naming): a function
// Used as factors on positions and turns, so a part written once for the right side also appears
// mirrored on the left.
constexpr std::array<float, 2> SIDES{-1, 1};

// With a radius of 0.5, the scale given to Stick is the part's full size along each axis: a scale
// of 0.3 makes a bead 0.3 across.
Mesh Bead() {
    return Meshes::Sphere(0.5F, 14, 8);
}

// Opens no coat of its own. A caller that wants the cheeks over another marking calls NextCoat
// first, as the penguin does for its white face.
void AddCheeks(BallPainter& ball, Vec2 right, Color color) {
    for (const float side : SIDES) ball.Oval(Face(side * right.x, right.y), {10, 7}, color);
}

Model Ladybird() {
    BallPainter ball(RED);
    ball.Band({1, 0, 0}, 88, 92, COAL).Spot(Face(0, -68), 46, COAL);
    for (const float side : SIDES) {
        ball.Spot(Face(side * 22, 2), 11, COAL).Spot(Face(side * 24, 42), 12, COAL).Spot(Face(side * 54, 10), 13, COAL);
    }
    ball.NextCoat();
    for (const float side : SIDES) ball.Spot(Face(side * 16, -42), 11, SNOW);
    return ball.NextCoat().Eyes({14, -43}, 6, COAL).Build();
}

Model Smiley() {
    BallPainter ball(YELLOW);
    AddCheeks(ball, {42, -8}, ORANGE.Lighter(0.2F));
    // The angles run through 270, the bottom of the circle, which makes a smile: its lowest point
    // is 2 + 30 = 32 degrees below the middle.
    ball.NextCoat().Arc({0, -2}, 30, {205, 335}, 7, COAL);
    return ball.Eyes({19, 14}, 9, COAL).Build();
}

Model Doughnut() {
    constexpr float RING = 0.32F;
    constexpr float TUBE = 0.2F;
    MeshBuilder doughnut;
    doughnut.Add(Meshes::Torus(RING, TUBE, 28, 12), {.color = SAND.Darker(0.08F)});
    Mesh icing = Meshes::Torus(RING - 0.015F, TUBE - 0.02F, 42, 12);
    for (MeshVertex& vertex : icing.vertices) {
        // Seven waves around the ring push the icing's edge in and out by up to 3.5 percent.
        // Height is left alone, so the top stays level for the sprinkles.
        const float drip = 1 + 0.035F * std::sin(7 * std::atan2(vertex.position.z, vertex.position.x));
        vertex.position *= Vec3(drip, 1, drip);
    }
    doughnut.Add(icing, {.position = {0, 0.05F, 0}, .color = PINK});

    const std::array<Color, 4> colors{SNOW, YELLOW, CYAN, LIME};
    const Mesh sprinkle = Meshes::Box({0.1F, 0.03F, 0.035F});
    // Sixteen steps of 22.5 degrees close the circle, alternating between an outer and an inner
    // row. The i / 4 shifts the colours by one after every four sprinkles; without it, the outer
    // row would get just SNOW and CYAN, since its i is even.
    for (size_t i = 0; i < 16; ++i) {
        const float around = 22.5F * static_cast<float>(i);
        const float outward = i % 2 == 0 ? 0.06F : -0.055F;
        doughnut.Add(sprinkle, {.position = FromEuler({0, around, 0}) * Vec3(RING - 0.015F + outward, 0.225F, 0),
                                .rotation = {0, around * 4.3F, 0},
                                .color = colors[(i + i / 4) % colors.size()]});
    }
    return doughnut.Build();
}

Model Bee() {
    BallPainter ball(YELLOW);
    const Vec3 tail = Face(0, 100);
    // The tail lies 100 degrees up, past the upper rim. Measured from there, the last stripe's 84
    // to 100 degrees end at the face's middle, which leaves the lower half of the face free for
    // eyes and mouth.
    ball.Band(tail, 0, 36, COAL).Band(tail, 52, 68, COAL).Band(tail, 84, 100, COAL);
    ball.Arc({0, -36}, 13, {215, 325}, 4, COAL).Eyes({20, -24}, 8, COAL);
    for (const float side : SIDES) {
        ball.Stick(Bead(), Face(side * 40, 26),
                   {.position = {0, 0.07F, 0},
                    .rotation = {0, side * -30, side * 35},
                    .scale = {0.42F, 0.05F, 0.26F},
                    .color = CYAN.Lighter(0.75F)});
    }
    return ball.Build();
}

Model Strawberry() {
    const Vec3 crown = Face(0, 42);
    BallPainter ball(RED);
    // The seeds cover the whole ball, also around the crown, so the leaves must come in a later
    // coat to hide those beneath them.
    for (const Vec3 seed : BallPainter::Scatter(64)) ball.Oval(seed, {2.6F, 4.5F}, CREAM);
    ball.NextCoat().NextCoat().Patch(crown, Meshes::StarOutline(6, 44, 19), GREEN);
    return ball.Stick(Meshes::Cylinder(0.045F, 0.2F, 8), crown, {.color = PINE}).Build();
}

Model Piglet() {
    BallPainter ball(BLUSH);
    AddCheeks(ball, {46, -12}, PINK.Lighter(0.2F));
    const Vec3 nose = Face(0, -14);
    ball.Stick(Meshes::Cone(0.17F, 0.14F, 20, 0.15F), nose, {.scale = {1.2F, 1, 0.9F}, .color = PINK});
    // Nostrils and snout are stuck at the same point, so the nostrils' offsets are measured in the
    // snout's own frame: 0.07 to the side and 0.075 outward.
    for (const float side : SIDES) {
        ball.Stick(Meshes::Disc(0.034F, 10), nose,
                   {.position = {side * 0.07F, 0.075F, 0}, .scale = {1, 1, 1.5F}, .color = RED.Darker(0.4F)});
        ball.Stick(Meshes::Cone(0.16F, 0.26F, 10), Face(side * 44, 52), {.position = {0, 0.07F, 0}, .color = PINK});
    }
    return ball.Eyes({24, 15}, 7.5F, COAL).Build();
}

Model Bomb() {
    const Vec3 neck = Face(38, 48);
    BallPainter ball(Color::Hex(0x3A3C5E));
    // The skull is two overlapping white shapes in one coat. All its parts are moved 4 degrees
    // left, away from the neck: the eye sockets, for example, sit at -14 and 6.
    ball.Spot(Face(-4, -2), 24, SNOW).Oval(Face(-4, -25), {13, 11}, SNOW).NextCoat();
    for (const float side : SIDES) {
        ball.Spot(Face(side * 10 - 4, -4), 6.5F, COAL).Oval(Face(side * 4 - 4, -30), {1.3F, 6}, COAL);
    }
    ball.Stick(Meshes::Cylinder(0.13F, 0.12F, 14), neck, {.color = STEEL});
    ball.Stick(Meshes::Cylinder(0.035F, 0.2F, 6), neck, {.position = {0, 0.08F, 0}, .color = SAND});
    // Called twice at the same place. The smaller yellow star is also the thicker one, 0.07
    // against 0.04, or it would vanish inside the orange star.
    const auto spark = [&](float radius, float depth, Color color) {
        ball.Stick(Meshes::Extrude(Meshes::StarOutline(7, radius, radius / 2), depth), neck,
                   {.position = {0, 0.2F, 0}, .rotation = {35, 38, 0}, .color = color});
    };
    spark(0.15F, 0.04F, ORANGE);
    spark(0.09F, 0.07F, YELLOW);
    return ball.Build();
}

Model Planet() {
    const Vec3 axis = Face(-22, 48);
    BallPainter ball(ORANGE.Lighter(0.15F));
    ball.Band(axis, 0, 20, CREAM)
        .Band(axis, 36, 48, RED.Lighter(0.15F))
        .Band(axis, 58, 70, CREAM)
        .Band(axis, 104, 122, CREAM);
    const auto ring = [&](float radius, float width, Color color) {
        // Placement starts at the surface with y outward, so -0.5, one ball radius, brings the
        // ring back to the ball's centre.
        ball.Stick(Meshes::Torus(radius, width, 36, 6), axis,
                   {.position = {0, -0.5F, 0}, .scale = {1, 0.3F, 1}, .color = color});
    };
    ring(0.65F, 0.06F, VIOLET.Lighter(0.2F));
    ring(0.76F, 0.04F, CYAN);
    // The rings reach far beyond the ball, so the finished model is shrunk as a whole: the ball's
    // radius becomes 0.38, and the outer ring's goes from 0.76 to about 0.58.
    return MeshBuilder().Add(*ball.Build(), {.scale = Vec3(0.76F)}).Build();
}

Model Panda() {
    BallPainter ball(SNOW);
    AddCheeks(ball, {46, -22}, BLUSH);
    for (const float side : SIDES) {
        // The turn changes sign with the side, so the two eye patches lean in opposite directions.
        ball.Oval(Face(side * 25, 6), {14, 18}, COAL, side * 28);
        ball.Arc({side * 7, -24}, 7, {200, 340}, 3, COAL);
        ball.Stick(Bead(), Face(side * 52, 58), {.scale = Vec3(0.3F), .color = COAL});
    }
    ball.Oval(Face(0, -17), {9, 6}, COAL).NextCoat();
    for (const float side : SIDES) ball.Spot(Face(side * 23, 8), 7.5F, SNOW);
    return ball.NextCoat().Eyes({22, 8}, 4.5F, COAL).Build();
}

Model Pufferfish() {
    BallPainter ball(Color::Hex(0xFFB53D));
    // The belly reaches up to -78 + 62 = -16 degrees and the mouth sits at -20, so the mouth needs
    // the coat that follows.
    ball.Spot(Face(0, -78), 62, CREAM).NextCoat();
    const Mesh spine = Meshes::Cone(0.05F, 0.14F, 6);
    for (const Vec3 at : BallPainter::Scatter(56)) {
        // The points are unit directions, so y is the cosine of the angle from the face's middle.
        // The limit of 0.68 keeps spines about 47 degrees away from it, clear of the eye whites,
        // which end near 42.
        if (at.y < 0.68F) ball.Stick(spine, at, {.position = {0, 0.04F, 0}, .color = ORANGE.Darker(0.1F)});
    }
    for (const float side : SIDES) {
        ball.Spot(Face(side * 24, 10), 16, SNOW);
        ball.Stick(Bead(), Face(side * 76, -12),
                   {.position = {0, 0.03F, 0}, .scale = {0.08F, 0.26F, 0.24F}, .color = CYAN});
    }
    ball.Stick(Meshes::Torus(0.065F, 0.04F, 14, 6), Face(0, -20), {.color = RED.Lighter(0.2F)});
    return ball.Spot(Face(0, -20), 6, COAL).NextCoat().Eyes({21, 9}, 9, COAL).Build();
}

Model Pumpkin() {
    const Vec3 stalk = Face(0, 66);
    const Color glow = Color::Hex(0x5A2418);
    BallPainter ball(ORANGE);
    // Ten ribs, 36 degrees apart and 4 wide, each centred on a multiple of 36; the first therefore
    // starts at -2.
    for (int rib = 0; rib < 10; ++rib) {
        const auto from = static_cast<float>(rib * 36 - 2);
        ball.Segment(stalk, from, from + 4, ORANGE.Darker(0.2F));
    }
    ball.NextCoat().Patch(stalk, Meshes::StarOutline(5, 24, 12), GREEN);
    for (const float side : SIDES) ball.Patch(Face(side * 23, 10), Meshes::PolygonOutline(3, 16), glow);
    ball.Arc({0, 12}, 40, {222, 318}, 14, glow).NextCoat();
    // The teeth are squares in the ball's own colour over the mouth's upper edge, so they look
    // like gaps in the glow. That takes a coat after the mouth's.
    for (const float side : SIDES)
        ball.Patch(Face(side * 11, -21), Meshes::PolygonOutline(4, 7), ORANGE, 45 + side * 15);
    return ball.Stick(Meshes::Cone(0.08F, 0.24F, 6, 0.05F), stalk, {.rotation = {0, 0, -15}, .color = PINE}).Build();
}

Model Penguin() {
    const Color coat = Color::Hex(0x35468C);
    BallPainter ball(coat);
    // Belly and both face ovals overlap in one coat, all SNOW, and merge into a single white
    // shape.
    ball.Oval(Face(0, -36), {48, 44}, SNOW);
    for (const float side : SIDES) {
        ball.Oval(Face(side * 19, 10), {23, 27}, SNOW);
        ball.Stick(Bead(), Face(side * 80, -22), {.scale = {0.3F, 0.16F, 0.36F}, .color = coat});
        ball.Stick(Bead(), Face(side * 24, -76), {.scale = {0.22F, 0.18F, 0.14F}, .color = ORANGE});
    }
    AddCheeks(ball.NextCoat(), {32, -12}, BLUSH);
    ball.Stick(Meshes::Cone(0.11F, 0.2F, 10), Face(0, -8),
               {.position = {0, 0.05F, -0.02F}, .rotation = {-35, 0, 0}, .color = ORANGE});
    return ball.Eyes({18, 12}, 7.5F, COAL).Build();
}

Model Robot() {
    BallPainter ball(STEEL);
    ball.Band({0, 0, 1}, 44, 47, STONE);
    // The visor is a straight stroke 36 degrees wide. The spots of radius 18 at its ends, half
    // that width, round it off.
    ball.Stroke([](float t) { return Face(Lerp(-26.0F, 26.0F, t), 8); }, 36, COAL, 8);
    for (const float side : SIDES) {
        ball.Spot(Face(side * 26, 8), 18, COAL);
        ball.Stick(Meshes::Cylinder(0.15F, 0.14F, 14), Face(side * 84, 0), {.color = RED});
    }
    for (const float tooth : {-15.0F, -5.0F, 5.0F, 15.0F}) ball.Oval(Face(tooth, -30), {3, 8}, COAL);
    const Vec3 aerial = Face(0, 66);
    ball.Stick(Meshes::Cylinder(0.025F, 0.2F, 6), aerial, {.color = STONE});
    ball.Stick(Bead(), aerial, {.position = {0, 0.12F, 0}, .scale = Vec3(0.15F), .color = YELLOW});
    return ball.NextCoat().Eyes({22, 8}, 10, CYAN).Build();
}

Model Frog() {
    BallPainter ball(GREEN.Lighter(0.1F));
    ball.Spot(Face(0, -86), 48, LIME.Lighter(0.5F));
    AddCheeks(ball, {46, -6}, BLUSH);
    ball.NextCoat().Arc({0, 24}, 44, {228, 312}, 5, PINE.Darker(0.4F));
    // A complete small ball serves as the eye, built once and stuck on twice. With x at 0, the
    // mirrored pair of Eyes falls on one place and gives a single pupil.
    const Model eye =
        BallPainter(GREEN.Lighter(0.1F)).Spot(Face(0, -8), 52, SNOW).NextCoat().Eyes({0, -10}, 28, COAL).Build();
    for (const float side : SIDES) {
        ball.Spot(Face(side * 6, 4), 2, PINE.Darker(0.4F));
        // The rotation counters the tilt of a place 32 degrees to the side and 40 up, so the
        // pupils look at the camera instead of outward.
        ball.Stick(*eye, Face(side * 32, 40), {.rotation = {-40, 0, side * 32}, .scale = Vec3(0.36F)});
    }
    return ball.Build();
}

// A roll of 0 keeps the faces from turning away. The array's size must match the rows: too many do
// not compile, too few leave default entries in the list.
constexpr std::array<BallModel, 14> MODELS{{
    {"ladybird", Ladybird, 0},
    {"smiley", Smiley, 0},
    {"doughnut", Doughnut, 0},
    {"bee", Bee, 0},
    {"strawberry", Strawberry, 0},
    {"piglet", Piglet, 0},
    {"bomb", Bomb, 0},
    {"planet", Planet, 0},
    {"panda", Panda, 0},
    {"pufferfish", Pufferfish, 0},
    {"pumpkin", Pumpkin, 0},
    {"penguin", Penguin, 0},
    {"robot", Robot, 0},
    {"frog", Frog, 0},
}};

}  // namespace

// The span points at a constant with static storage, so callers may keep references to its rows.
std::span<const BallModel> CharacterBalls() {
    return MODELS;
}

}  // namespace Daub

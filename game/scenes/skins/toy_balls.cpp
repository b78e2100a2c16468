/*
 * Builds the meshes of twelve toy balls and offers them as a table of id, build function and roll.
 * Most are painted on a BallPainter coat by coat, with a new coat wherever one colour covers
 * another. Dice and disco ball are put together from parts in a MeshBuilder, and the jewel is a
 * turned profile painted by facet. Angles passed to the painter are in degrees, while the sine and
 * cosine calls here take radians.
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
// A fifth of a turn per cell, in the same unit as the quarter turn of the dice.
constexpr float ROLL = 0.2F;

Model BeachBall() {
    const Vec3 axis = Face(-14, 18);
    BallPainter ball;
    float from = 0;
    for (const Color color : {RED, SNOW, BLUE, YELLOW, SNOW, GREEN}) {
        // Six slices of 60 degrees close the sphere, so no base colour is needed. The white spots
        // then cover the two poles where the slices meet.
        ball.Segment(axis, from, from + 60, color);
        from += 60;
    }
    return ball.NextCoat().Spot(axis, 15, SNOW).Spot(-axis, 15, SNOW).Build();
}

// A pentagon about each corner of an icosahedron, and a seam along each of its edges.
Model Football() {
    constexpr float NEIGHBOUR_DEGREES = 63.435F;
    std::vector<Vec3> corners{{0, 1, 0}, {0, -1, 0}};
    // The five points 63.435 degrees from the top, together with their opposites and the two
    // poles, make the twelve corners.
    for (const Vec2 offset : Meshes::PolygonOutline(5, NEIGHBOUR_DEGREES)) {
        corners.insert(corners.end(), {Face(offset.x, offset.y), -Face(offset.x, offset.y)});
    }
    BallPainter ball(SNOW);
    for (const Vec3 corner : corners) {
        for (const Vec3 other : corners) {
            // Neighbouring corners have a dot product of about 0.447; the others are at -0.447 or
            // -1. Dropping the negative ones leaves the five neighbours.
            if (other == corner || glm::dot(other, corner) < 0) continue;
            // With t / 2 a seam stops halfway, and the neighbour's own turn lays the other half.
            // The line cuts through the sphere, which does no harm because just the direction of
            // its points counts.
            ball.Stroke([&](float t) { return Lerp(corner, other, t / 2); }, 2.5F, STONE, 4);
        }
    }
    ball.NextCoat();
    for (const Vec3 corner : corners) {
        // Corners lie at heights 1, 0.447, -0.447 and -1, so this picks out the upper ring of
        // five, whose pentagons are turned by half.
        const bool pointsUp = corner.y > 0.9F || corner.y < 0;
        ball.Patch(corner, Meshes::PolygonOutline(5, 22), COAL, pointsUp ? 0 : 180);
    }
    return ball.Build();
}

Model Watermelon() {
    const Vec3 axis = Face(0, 8);
    BallPainter ball(LIME);
    for (int stripe = 0; stripe < 9; ++stripe) {
        const auto from = static_cast<float>(stripe * 40);
        ball.Segment(axis, from, from + 20, PINE, 30);
    }
    // Cream of radius 46 under red of radius 40 leaves a rind 6 degrees wide.
    ball.NextCoat().Spot(axis, 46, CREAM).NextCoat().Spot(axis, 40, Color::Hex(0xFF5468)).NextCoat();
    for (const Vec2 seed : Meshes::PolygonOutline(7, 23)) {
        // The added 8 centres the ring of seeds on the cut. Turning each seed by its own angle
        // points its long axis away from the middle.
        ball.Oval(Face(seed.x, seed.y + 8), {6, 3}, COAL, Degrees(std::atan2(seed.y, seed.x)));
    }
    return ball.Build();
}

Model EightBall() {
    BallPainter ball(COAL);
    ball.Spot(Face(0, 0), 38, SNOW).Spot(Face(0, 180), 38, SNOW).NextCoat();
    // The two rings of the digit touch near the middle: the upper circle ends 2 degrees above it
    // and the lower one 1 degree above. Their strokes overlap there in the same colour.
    return ball.Arc({0, 11}, 9, {0, 360}, 6, COAL).Arc({0, -10}, 11, {0, 360}, 6, COAL).Build();
}

Model Basketball() {
    BallPainter ball(ORANGE);
    const Quat tilt = FromEuler({12, 25, 10});
    for (const Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 0, 1)}) ball.Band(tilt * axis, 87.5F, 92.5F, COAL);
    for (const float side : {-1.0F, 1.0F}) ball.Band(tilt * Vec3(side, 0, 0), 48, 53, COAL);
    return ball.Build();
}

Model Tennis() {
    const auto seam = [](float t) {
        const float angle = t * 2 * PI;
        // The factor 0.917 is about twice the root of 0.7 * 0.3, which keeps the curve on the unit
        // sphere: angle 0 gives (1, 0, 0), and 45 degrees gives about (0.28, 0.92, 0.28). It ends
        // where it starts, so the seam closes.
        const Vec3 point(0.7F * std::cos(angle) + 0.3F * std::cos(3 * angle), 0.917F * std::sin(2 * angle),
                         0.7F * std::sin(angle) - 0.3F * std::sin(3 * angle));
        return FromEuler({10, 15, 0}) * point;
    };
    // The same curve is stroked twice. White of width 8 over green of width 12 leaves a green rim
    // of 2 degrees on both sides.
    return BallPainter(Color::Hex(0xC8E832))
        .Stroke(seam, 12, LIME.Darker(0.1F), 72)
        .NextCoat()
        .Stroke(seam, 8, SNOW, 72)
        .Build();
}

Model Dice() {
    constexpr float SIDE = 0.8F;
    constexpr float PIP_OFFSET = 0.18F;
    // Runs parallel to the list of faces below: entry n turns a pip from the top to face n.
    const std::array<Vec3, 6> turns{{{90, 0, 0}, {180, 0, 0}, {-90, 0, 0}, {0, 0, 90}, {0, 0, 0}, {0, 0, -90}}};
    // The nine places of a face, row by row.
    const std::array<std::string_view, 6> faces{"....o....", "o.......o", "o...o...o",
                                                "o.o...o.o", "o.o.o.o.o", "o.oo.oo.o"};
    MeshBuilder dice;
    dice.Add(Meshes::RoundedBox(Vec3(SIDE), 0.15F, 3), {.color = RED});
    const Mesh pip = Meshes::Disc(0.075F, 14);
    for (size_t face = 0; face < faces.size(); ++face) {
        for (int place = 0; place < 9; ++place) {
            if (faces[face][place] != 'o') continue;
            // Place 5, for example, is column 2 and row 1, which gives an offset of (0.18, 0).
            const Vec2 offset = Vec2(Vec2i(place % 3 - 1, place / 3 - 1)) * PIP_OFFSET;
            // The pip is placed on the top face and then turned with it. The extra 0.004 lifts it
            // off the face, as two surfaces at the same depth would flicker.
            const Vec3 position = FromEuler(turns[face]) * Vec3(offset.x, SIDE / 2 + 0.004F, offset.y);
            dice.Add(pip, {.position = position, .rotation = turns[face]});
        }
    }
    return dice.Build();
}

Model Eyeball() {
    BallPainter ball(SNOW);
    for (const Vec2 way : Meshes::PolygonOutline(9, 1)) {
        const auto vein = [way](float t) {
            // Runs outward from 52 degrees, beyond the iris of 39, to 160 on the back, and sways
            // up to 4 degrees to either side. The sway is zero at the start.
            const Vec2 point = way * Lerp(52.0F, 160.0F, t) + Vec2(way.y, -way.x) * 4.0F * std::sin(t * 18);
            return Face(point.x, point.y);
        };
        ball.Stroke(vein, 2.5F, RED.Lighter(0.2F), 18);
    }
    ball.Spot(Face(0, 0), 39, BLUE.Darker(0.4F)).NextCoat().Spot(Face(0, 0), 34, BLUE).NextCoat();
    ball.Patch(Face(0, 0), Meshes::StarOutline(14, 32, 21), CYAN).NextCoat().Spot(Face(0, 0), 18, COAL).NextCoat();
    return ball.Spot(Face(-11, 12), 7, SNOW).Build();
}

Model Lollipop() {
    BallPainter ball;
    float from = 0;
    for (const Color color : {PINK, SNOW, VIOLET, SNOW, CYAN, SNOW}) {
        // The axis points at the camera and the slices wind by 560 degrees, over one and a half
        // turns, so the face shows a spiral.
        ball.Segment(Face(0, 0), from, from + 60, color, 560);
        from += 60;
    }
    return ball.Build();
}

Model Globe() {
    struct Land {
        Vec2 at;
        Vec2 size;
    };
    BallPainter ball(BLUE);
    float phase = 0;
    // The list's type is written out because nested braces give the loop nothing to deduce it
    // from.
    for (const Land& land : std::initializer_list<Land>{{{-28, 24}, {27, 22}},
                                                        {{-14, -28}, {16, 26}},
                                                        {{44, 8}, {21, 34}},
                                                        {{110, 30}, {32, 26}},
                                                        {{-105, -30}, {26, 30}},
                                                        {{10, -150}, {34, 22}}}) {
        std::vector<Vec2> coast = Meshes::PolygonOutline(36, 1);
        for (Vec2& point : coast) {
            const float angle = std::atan2(point.y, point.x);
            // Two waves bend the unit circle into a coast, and the phase gives each land another
            // shape. The factor stays below 1.32, so the largest radius, 34, remains under 45
            // degrees, within the half of the sphere that Patch can see.
            point *= land.size * (1 + 0.2F * std::sin(3 * angle + phase) + 0.12F * std::sin(5 * angle + 2 * phase));
        }
        ball.Patch(Face(land.at.x, land.at.y), coast, LIME);
        phase += 1.7F;
    }
    const std::vector<Vec2> ice = Meshes::StarOutline(9, 30, 24);
    // 84 up and 96 down are opposite points, so the caps sit on one axis.
    return ball.NextCoat().Patch(Face(0, 84), ice, SNOW).Patch(Face(0, -96), ice, SNOW).Build();
}

Model Disco() {
    constexpr int ROWS = 11;
    constexpr float ROW_DEGREES = 180.0F / ROWS;
    const std::array<Color, 7> glints{STEEL, SNOW, STEEL.Lighter(0.5F), VIOLET.Lighter(0.4F),
                                      STEEL, CYAN, PINK.Lighter(0.4F)};
    const Mesh mirror = Meshes::Plane(Vec2(0.125F));
    MeshBuilder ball;
    ball.Add(Meshes::Sphere(0.48F), {.color = Color::Hex(0x585C8A)});
    size_t glint = 0;
    for (int row = 0; row < ROWS; ++row) {
        const float fromPole = (static_cast<float>(row) + 0.5F) * ROW_DEGREES;
        // Rows shrink with their circumference: 22 mirrors at the middle, 3 next to a pole.
        const int count = static_cast<int>(2 * ROWS * std::sin(Radians(fromPole)));
        for (int i = 0; i < count; ++i) {
            const Quat turn = FromEuler({55, 0, 0}) *
                              FromEuler({fromPole, 360.0F * static_cast<float>(i) / static_cast<float>(count), 0});
            // Moves on by 1 to 4 places among seven, so neighbours in a row never share an entry.
            // The pattern looks random but is the same on each build.
            glint += 1 + static_cast<size_t>(i * i + row) % 4;
            ball.Add(mirror, {.position = turn * Vec3(0, 0.495F, 0),
                              .rotation = ToEuler(turn),
                              .color = glints[glint % glints.size()]});
        }
    }
    return ball.Build();
}

Model Jewel() {
    const Mesh cut =
        Meshes::Lathe({{0, -0.5F}, {0.52F, 0.05F}, {0.52F, 0.13F}, {0.42F, 0.3F}, {0.25F, 0.4F}, {0, 0.4F}}, 8);
    return Share(Meshes::Faceted(Meshes::PaintedByFace(cut, [](Vec3 at) {
        const auto facet = static_cast<int>(std::floor(std::atan2(at.z, at.x) * 4 / PI));
        if (at.y > 0.39F) return CYAN.Lighter(0.7F);
        // Light and dark alternate between the eight sectors and swap above 0.3: an odd sector is
        // light there and dark below. The & 1 also works for the negative sectors that atan2
        // yields.
        return Lerp(BLUE, CYAN.Lighter(0.3F), ((facet & 1) != 0) == (at.y > 0.3F) ? 1.0F : 0.35F);
    })));
}

constexpr std::array<BallModel, 12> MODELS{{
    {"beach-ball", BeachBall, ROLL},
    {"football", Football, ROLL},
    {"watermelon", Watermelon, ROLL},
    {"eight-ball", EightBall, ROLL},
    {"basketball", Basketball, ROLL},
    {"tennis", Tennis, ROLL},
    // A quarter turn a cell always leaves a face up.
    {"dice", Dice, 0.25F},
    {"eyeball", Eyeball, ROLL},
    {"lollipop", Lollipop, ROLL},
    {"globe", Globe, ROLL},
    {"disco", Disco, ROLL},
    {"jewel", Jewel, 0},
}};

}  // namespace

std::span<const BallModel> ToyBalls() {
    return MODELS;
}

}  // namespace Daub

/*
 * Draws the wall patterns as formulas: each pattern function takes a point of the unit tile and
 * returns how much ink lies there. Typically it folds the point onto the nearest motif with the
 * wrapping helpers, measures a signed distance to a simple shape, and lets Fill or Line turn that
 * into soft-edged ink. The PATTERNS table ties the functions to their ids and colours, and Paint
 * runs a chosen one over the tile to make a texture. A pattern has to agree with itself on
 * opposite edges of the tile, or seams would show between blocks.
 */
#include "game/scenes/skins/wall_patterns.h"

#include <array>

#include "engine/render/textures.h"

namespace Daub {

namespace {

constexpr int TILE_PIXELS = 96;
constexpr float EDGE_SOFTNESS = 1.3F / TILE_PIXELS;
// Softens the ink of the maze texture alone; the sample block takes its two colours at full
// strength.
constexpr float INK_STRENGTH = 0.85F;
constexpr float LINE = 0.022F;

// The shapes below are signed distances: negative inside. These two turn a distance into ink.
float Fill(float distance) {
    // The ramp is 1.3 pixels wide and centred on the outline: a distance of 0 gives half ink,
    // about -0.007 gives full ink and about +0.007 none.
    return Clamp01(0.5F - distance / EDGE_SOFTNESS);
}
float Line(float distance, float halfWidth = LINE) {
    return Fill(std::abs(distance) - halfWidth);
}

// The offset from the nearest multiple of the period.
float Wrap(float value, float period = 1) {
    // The result runs from minus half a period up to, but not including, plus half: with period 1,
    // 0.75 becomes -0.25 and 0.5 becomes -0.5. Points just across a tile edge therefore get
    // neighbouring offsets, which is what makes motifs continue into the next block.
    return value - period * std::floor(value / period + 0.5F);
}
Vec2 Wrap(Vec2 point, float period = 1) {
    return {Wrap(point.x, period), Wrap(point.y, period)};
}
// The offset from the nearer of two motifs that stand diagonally in the tile.
Vec2 Staggered(Vec2 point) {
    // The motifs sit at (0.25, 0.25) and (0.75, 0.75). The point (0.8, 0.1) is offset by (-0.45,
    // -0.15) from the first and (0.05, 0.35) from the second, so the second wins.
    const Vec2 first = Wrap(point - 0.25F);
    const Vec2 second = Wrap(point - 0.75F);
    return glm::dot(first, first) < glm::dot(second, second) ? first : second;
}
// Mirrors a point into the wedge beside the upward axis of a shape with that many arms.
Vec2 FoldArms(Vec2 point, int arms) {
    // The y axis points down, so -point.y makes the angle count from straight up. Wrapping finds
    // the nearest arm and the absolute value mirrors its two sides. In the result x is never
    // negative and y grows outward along the arm, so shapes for a folded point are written with
    // positive y towards the tip.
    const float angle = std::abs(Wrap(std::atan2(point.x, -point.y), 2 * PI / static_cast<float>(arms)));
    return Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
}
// Positive in every other band of that width.
float Bands(float value, float width) {
    // With a width of 0.25 the value 0 gives -0.125, inside a band, and 0.25 gives +0.125, in the
    // gap. A pattern tiles only if twice the width divides the tile evenly.
    return std::abs(Wrap(value, 2 * width)) - width / 2;
}

float Circle(Vec2 point, Vec2 center, float radius) {
    return glm::distance(point, center) - radius;
}
// The distance to a segment without thickness; callers subtract a radius or stroke it with Line.
// The clamp keeps the nearest point between the two ends, which rounds them. The ends must differ,
// because their squared distance is the divisor.
float Stick(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return glm::distance(point, from + along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along)));
}
// The half size includes the rounded corners: the box is first shrunk by the rounding and the
// distance then grown back by it. The first term measures points outside the shrunken box, the
// second those inside.
float Slab(Vec2 point, Vec2 halfSize, float rounding) {
    const Vec2 outside = glm::abs(point) - halfSize + rounding;
    return glm::length(glm::max(outside, 0.0F)) + std::min(std::max(outside.x, outside.y), 0.0F) - rounding;
}

// The offset from the middle of the nearest hexagon, of which two rows fit a tile, stretched to regular.
Vec2 HexOffset(Vec2 point) {
    // This is half the square root of three. Centres half a tile apart in a row are then also 0.5
    // from those of the next row, as the root of 0.25² + 0.433² is 0.5.
    constexpr float STRETCH = 0.866F;
    const Vec2 first(Wrap(point.x, 0.5F), Wrap(point.y) * STRETCH);
    const Vec2 second(Wrap(point.x - 0.25F, 0.5F), Wrap(point.y - 0.5F) * STRETCH);
    return glm::dot(first, first) < glm::dot(second, second) ? first : second;
}

// Motif centres for the irregular patterns. They are measured through Wrap, so a motif near an
// edge carries on at the opposite one.
const std::array<Vec2, 5> SCATTERED{{{0.14F, 0.18F}, {0.58F, 0.1F}, {0.86F, 0.48F}, {0.4F, 0.52F}, {0.2F, 0.84F}}};

float Bricks(Vec2 p) {
    // Each row holds one brick, and the lower row is shifted by half a brick. The slab falls 0.035
    // short of its cell on each side, so the joints are 0.07 wide both ways, and the inversion
    // inks these joints.
    const float shift = p.y < 0.5F ? 0 : 0.5F;
    return 1 - Fill(Slab({Wrap(p.x + shift + 0.25F), Wrap(p.y - 0.25F, 0.5F)}, {0.465F, 0.215F}, 0.06F));
}

float Dots(Vec2 p) {
    return Fill(glm::length(Staggered(p)) - 0.15F);
}

float Stripes(Vec2 p) {
    // Moving across a diagonal changes x + y about 1.4 times as fast as the true distance, which
    // the 0.7 makes up for. The 0.01 trims the inked stripes slightly.
    return Fill(Bands(p.x + p.y, 0.25F) * 0.7F + 0.01F);
}

float Checks(Vec2 p) {
    return (p.x < 0.5F) == (p.y < 0.5F) ? 0 : 1;
}

float Planks(Vec2 p) {
    // The rows 0, 1 and 2 shift their planks by 0.37 each, which puts the end joints at x = 0.5,
    // 0.13 and 0.76. The row also offsets the phase of the grain, so that the planks differ.
    const float row = std::floor(p.y * 3);
    const Vec2 plank(Wrap(p.x + row * 0.37F), Wrap(p.y - 1.0F / 6, 1.0F / 3));
    const float grain = Line(Wrap(plank.y + 0.025F * std::sin(2 * PI * plank.x + row), 0.11F), 0.01F);
    const float nail = Fill(Circle({std::abs(plank.x), plank.y}, {0.41F, 0}, 0.028F));
    return std::max({1 - Fill(Slab(plank, {0.485F, 0.148F}, 0.02F)), nail, 0.25F + 0.25F * grain});
}

float Waves(Vec2 p) {
    return Line(Wrap(p.y + 0.08F * std::sin(2 * PI * p.x), 0.5F), 0.085F);
}

float Tiles(Vec2 p) {
    const Vec2 corner = glm::abs(Wrap(p));
    // Distances are taken from the tile's corner, so each block draws a quarter of the diamond and
    // half of each joint, and its neighbours complete them.
    const float diamond = (corner.x + corner.y - 0.24F) * 0.7F;
    return std::max(Fill(diamond), Line(std::min(corner.x, corner.y)));
}

float Zigzag(Vec2 p) {
    return Line(Wrap(p.y + std::abs(Wrap(p.x, 0.5F)), 0.5F) * 0.7F, 0.06F);
}

float Honeycomb(Vec2 p) {
    const Vec2 offset = glm::abs(HexOffset(p));
    // The larger term is the distance towards a hexagon's sides, which lie at 0.25. Ink starts at
    // 0.22, so two adjoining cells share a wall 0.06 wide; the cells themselves keep a tint of
    // 0.2.
    return std::max(0.2F, Fill(0.22F - std::max(offset.x, 0.5F * offset.x + 0.866F * offset.y)));
}

float Hearts(Vec2 p) {
    const Vec2 offset = Staggered(p);
    const Vec2 half(std::abs(offset.x), offset.y);
    // Two slanted edges meet at the tip, 0.2 below the middle. They count only below y = -0.06,
    // where the centres of the round lobes lie.
    const float tip = std::max((half.x + half.y - 0.2F) * 0.707F, (half.x - half.y - 0.17F) * 0.707F);
    return Fill(std::min(Circle(half, {0.095F, -0.06F}, 0.117F), std::max(tip, -0.06F - half.y)));
}

float Stars(Vec2 p) {
    const Vec2 arm = FoldArms(Staggered(p), 5);
    // The distance to one straight edge through the tip at 0.24, along its unit normal; the
    // folding repeats it into ten edges.
    return Fill(glm::dot(arm - Vec2(0, 0.24F), Vec2(0.9F, 0.436F)));
}

float Scales(Vec2 p) {
    const float row = std::floor(p.y * 2);
    // Each scale hangs from the top of its half-tile row, and odd rows are shifted by half a tile.
    // The shade deepens towards the rim, up to about 0.43.
    const float radius = glm::length(Vec2(Wrap(p.x + row * 0.5F), p.y - row / 2));
    return std::max(Line(radius - 0.48F, 0.028F), radius < 0.48F ? radius * 0.9F : 0);
}

float Tartan(Vec2 p) {
    const auto threads = [](float at) {
        // Each direction gives at most half ink, so only crossing threads add up to full ink.
        return 0.5F * std::max(Line(Wrap(at - 0.3F), 0.17F), Line(Wrap(at - 0.8F), 0.03F));
    };
    return threads(p.x) + threads(p.y);
}

float Studs(Vec2 p) {
    const Vec2 stud = Wrap(p - 0.25F, 0.5F);
    const float top = Fill(Circle(stud, {0, -0.01F}, 0.125F));
    return (1 - top) * std::max(0.3F, Fill(Circle(stud, {0.01F, 0.02F}, 0.155F)));
}

float Sprinkles(Vec2 p) {
    float nearest = 1;
    Vec2 half(0.08F, 0.03F);
    for (const Vec2 center : SCATTERED) {
        nearest = std::min(nearest, Stick(Wrap(p - center), -half, half));
        // Turns the stick by about 65 degrees for the next centre and nearly keeps its length,
        // since 0.42² + 0.91² is about 1.
        half = {0.42F * half.x - 0.91F * half.y, 0.91F * half.x + 0.42F * half.y};
    }
    return Fill(std::min(nearest, Stick(Wrap(p - Vec2(0.66F, 0.77F)), {-0.08F, 0}, {0.08F, 0})) - 0.042F);
}

float Weave(Vec2 p) {
    const Vec2 square = Wrap(p - 0.25F, 0.5F);
    const bool across = Checks(p) > 0;
    const Vec2 strand = across ? square : Vec2(square.y, square.x);
    // The strand's shade grows with the square of the distance from the middle of its square,
    // adding 0.5 at the ends, as if it dipped under its neighbour.
    return std::max(Line(Wrap(strand.y, 0.25F)), (across ? 0.2F : 0.0F) + 8 * strand.x * strand.x);
}

float Argyle(Vec2 p) {
    const Vec2 offset = glm::abs(p - 0.5F);
    return std::max(0.6F * Fill((offset.x + offset.y - 0.5F) * 0.7F), Line((offset.x - offset.y) * 0.7F, 0.014F));
}

float Flowers(Vec2 p) {
    const Vec2 offset = Staggered(p);
    const float petals = Circle(FoldArms(offset, 5), {0, 0.14F}, 0.088F);
    // The second term cuts a hole of radius 0.065 out of the middle, biting into the petals, which
    // begin at 0.052.
    return Fill(std::max(petals, 0.065F - glm::length(offset)));
}

float Paws(Vec2 p) {
    const Vec2 offset = Staggered(p);
    const Vec2 half(std::abs(offset.x), offset.y);
    return Fill(std::min({Stick(half, {0, 0.045F}, {0.05F, 0.1F}) - 0.078F, Circle(half, {0.065F, -0.13F}, 0.055F),
                          Circle(half, {0.168F, -0.035F}, 0.05F)}));
}

float Circuit(Vec2 p) {
    const auto track = [](Vec2 q) {
        const float pads = std::min(Circle(q, {0.62F, 0.16F}, 0.06F), Circle(q, {0.84F, 0.36F}, 0.06F));
        const float wires =
            std::min({Stick(q, {-0.1F, 0.36F}, {0.16F, 0.36F}), Stick(q, {0.16F, 0.36F}, {0.36F, 0.16F}),
                      Stick(q, {0.36F, 0.16F}, {0.56F, 0.16F}), Stick(q, {0.9F, 0.36F}, {1.1F, 0.36F})});
        return std::min(std::abs(pads), wires);
    };
    // The lower half is the upper one turned by half a circle. Tracks leave both side edges at the
    // same height, 0.36, and overshoot them by 0.1 so that their round ends stay outside the tile.
    return Line(track(p.y < 0.5F ? p : 1.0F - p), 0.024F);
}

float Cobbles(Vec2 p) {
    float nearest = 1;
    float second = 1;
    for (const Vec2 center : SCATTERED) {
        const float distance = glm::length(Wrap(p - center));
        // This must come before nearest is updated. With nearest 0.3, second 0.5 and a new
        // distance of 0.2, second takes over 0.3 and nearest then becomes 0.2; the other way round
        // both would be 0.2. Half their difference is zero on the border between two stones.
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    return std::max(Fill((second - nearest) / 2 - LINE), 3 * nearest * nearest);
}

float Leopard(Vec2 p) {
    float ink = 0;
    for (const Vec2 center : SCATTERED) {
        const Vec2 offset = Wrap(p - center);
        // Skips no ink: the rim at 0.125 is at most 0.062 thick to either side, so even its soft
        // edge ends before 0.2.
        if (glm::length(offset) > 0.2F) continue;
        const float rim = glm::length(offset) - 0.125F;
        const float angle = std::atan2(offset.y, offset.x) + 20 * center.x;
        // Where the thickness falls below zero by more than the soft edge, the rim breaks open.
        // Both sines repeat after a full turn, so there is no seam where the angle jumps.
        const float thickness = 0.022F + 0.028F * std::sin(angle) + 0.012F * std::sin(4 * angle);
        ink = std::max({ink, 0.35F * Fill(rim), Line(rim, thickness)});
    }
    return std::max(ink, 0.12F);
}

float Snowflakes(Vec2 p) {
    const Vec2 arm = FoldArms(Staggered(p), 6);
    return Line(std::min(Stick(arm, {0, 0}, {0, 0.23F}), Stick(arm, {0, 0.12F}, {0.06F, 0.175F})), 0.019F);
}

float Jigsaw(Vec2 p) {
    // The cut follows the tile's edge, and a knob bulges from it up to 0.27 deep. Using the same
    // cut for both directions makes each tile one piece that fits its neighbours.
    const auto cut = [](Vec2 q) { return std::min(Wrap(q.y), Circle(Wrap(q), {0, 0.1F}, 0.17F)); };
    const auto edge = [&](Vec2 q) { return std::abs(Wrap(q.y)) < 0.4F ? Line(cut(q), 0.026F) : 0; };
    return std::max(edge({p.x - 0.5F, p.y}), edge({p.y - 0.5F, p.x}));
}

float Cubes(Vec2 p) {
    const Vec2 offset = HexOffset(p);
    // Right faces get full ink and left ones 0.4; the next line leaves the top face bare.
    const float side = 0.4F + 0.6F * Fill(-offset.x);
    return side * Fill(-0.866F * offset.y - 0.5F * std::abs(offset.x));
}

float Ripples(Vec2 p) {
    const float radius = glm::length(p - 0.5F);
    const float corner = glm::length(Wrap(p));
    // Rings lie at 0.08, 0.245 and 0.41. The limit of 0.47 drops the next one, at 0.575, which
    // would run over the tile's edge.
    return radius < 0.47F ? Line(Wrap(radius - 0.08F, 0.165F), 0.035F) : Fill(corner - 0.1F);
}

constexpr Color CLAY = Color::Hex(0xEDB39A);
constexpr Color WOOD = Color::Hex(0xD6AE7E);
constexpr Color HONEY = Color::Hex(0xFAC85A);
constexpr Color MINT = Color::Hex(0x9FDDBB);
constexpr Color SKY = Color::Hex(0xA3D0F7);
constexpr Color LILAC = Color::Hex(0xCDB8F5);
constexpr Color ROSE = Color::Hex(0xFBB0C6);
constexpr Color PEBBLE = Color::Hex(0xB9BDD0);

// The fields are id, function, maze ink, sample ground and sample ink. The count must match the
// rows: a larger one would leave entries whose function is null, and Paint calls it unchecked.
constexpr std::array<WallPattern, 26> PATTERNS{{
    {"bricks", Bricks, CLAY, Color::Hex(0xE8553E), Color::Hex(0xFFE9C9)},
    {"dots", Dots, SKY, Color::Hex(0x2F8CFF), Color::Hex(0xFFFFFF)},
    {"stripes", Stripes, ROSE, Color::Hex(0xFFFFFF), Color::Hex(0xFF4F8B)},
    {"checks", Checks, PEBBLE.Lighter(0.3F), Color::Hex(0xFFFFFF), Color::Hex(0x3B3E7A)},
    {"planks", Planks, WOOD, Color::Hex(0xF7B05B), Color::Hex(0x8A4420)},
    {"waves", Waves, SKY, Color::Hex(0x7FE6FF), Color::Hex(0x1668E0)},
    {"tiles", Tiles, MINT, Color::Hex(0x14C2A0), Color::Hex(0xFFFBE0)},
    {"zigzag", Zigzag, LILAC, Color::Hex(0xFFDD55), Color::Hex(0x8A3FF0)},
    {"honeycomb", Honeycomb, HONEY, Color::Hex(0xFFDF3D), Color::Hex(0xD96A0B)},
    {"hearts", Hearts, ROSE, Color::Hex(0xFFD6E4), Color::Hex(0xF5275F)},
    {"stars", Stars, HONEY, Color::Hex(0x4636C9), Color::Hex(0xFFDD3F)},
    {"scales", Scales, MINT, Color::Hex(0x7DF5C4), Color::Hex(0x078A86)},
    {"tartan", Tartan, CLAY, Color::Hex(0xFF5A55), Color::Hex(0x2B2160)},
    {"studs", Studs, SKY, Color::Hex(0xFFD92E), Color::Hex(0xE0620D)},
    {"sprinkles", Sprinkles, LILAC, Color::Hex(0xFF6FB5), Color::Hex(0xFFFFFF)},
    {"weave", Weave, WOOD, Color::Hex(0xFFD98A), Color::Hex(0xB5561F)},
    {"argyle", Argyle, LILAC, Color::Hex(0xC9F56B), Color::Hex(0x14894F)},
    {"flowers", Flowers, ROSE, Color::Hex(0x3DC965), Color::Hex(0xFFFFFF)},
    {"paws", Paws, WOOD, Color::Hex(0xFFC46B), Color::Hex(0x6B3418)},
    {"circuit", Circuit, MINT, Color::Hex(0x0B7A55), Color::Hex(0xC6FF6B)},
    {"cobbles", Cobbles, PEBBLE, Color::Hex(0xD9DEF5), Color::Hex(0x4B4F94)},
    {"leopard", Leopard, WOOD, Color::Hex(0xFFBE3D), Color::Hex(0x4A2412)},
    {"snowflakes", Snowflakes, SKY, Color::Hex(0x2BA6F5), Color::Hex(0xFFFFFF)},
    {"jigsaw", Jigsaw, CLAY, Color::Hex(0xFF8A2B), Color::Hex(0xFFF6E0)},
    {"cubes", Cubes, LILAC, Color::Hex(0xF3C9FF), Color::Hex(0x7426DB)},
    {"ripples", Ripples, HONEY, Color::Hex(0xFF5A6E), Color::Hex(0xFFE866)},
}};

std::shared_ptr<Texture> Paint(const WallPattern& pattern, Color ground, Color ink) {
    return Textures::Generate(Vec2i(TILE_PIXELS),
                              [&](Vec2 point) { return Lerp(ground, ink, Clamp01(pattern.inkAt(point))); });
}

}  // namespace

// The span points at a constant table that lasts for the whole run, so callers may keep it.
std::span<const WallPattern> WallPatterns() {
    return PATTERNS;
}

std::shared_ptr<Texture> PaintWallPattern(const WallPattern& pattern) {
    return Paint(pattern, Colors::WHITE, Lerp(Colors::WHITE, pattern.ink, INK_STRENGTH));
}

std::shared_ptr<Texture> PaintWallSample(const WallPattern& pattern) {
    return Paint(pattern, pattern.sampleGround, pattern.sampleInk);
}

}  // namespace Daub

/*
 * Draws the shading of a half-painted maze into a recorder instead of onto the screen, then
 * examines the quads that it asked for. The recorder turns each set of four vertices into a
 * rectangle on the ground with its texture coordinates. The test first counts how many quads cover
 * each sample point, and then looks into the texture beyond the sides that were cut short.
 * Together these show that no point is shaded twice and that nothing visible was cut away.
 */
#include "game/scenes/maze/channel_shading.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "tests/support/maze_test.h"

namespace Daub {
namespace {

using ChannelShadingTest = MazeTest;

// On the ground, with the texture's coordinates at the two far corners.
struct Quad {
    Vec2 min;
    Vec2 max;
    Vec2 uvAtMin;
    Vec2 uvAtMax;

    // The lower sides belong to the quad and the upper ones do not, so a point on the side that
    // two neighbours share counts once.
    bool Covers(Vec2 point) const { return glm::all(glm::greaterThanEqual(point, min) && glm::lessThan(point, max)); }
    // The mix is not clamped, so a point outside the quad gets the coordinates that the picture
    // would have there. The check beyond the cut sides relies on this.
    Vec2 UvAt(Vec2 point) const { return glm::mix(uvAtMin, uvAtMax, (point - min) / (max - min)); }
};

class QuadRecorder final : public DrawSink {
public:
    std::vector<Quad> quads;
    const Texture* sheet = nullptr;

    void AddMesh(const Mesh& /*mesh*/, const Material& /*material*/, const Mat4& /*transform*/) override {}
    void AddTriangles(const TriangleStyle& style, std::span<const WorldVertex> vertices,
                      std::span<const uint32_t> /*indices*/) override {
        sheet = style.texture;
        ASSERT_EQ(vertices.size(), 4U);
        const auto onGround = [](const WorldVertex& vertex) { return Vec2(vertex.position.x, vertex.position.z); };
        // Vertices 0 and 2 are taken as opposite corners, which between them give the whole
        // rectangle.
        const Vec2 a = onGround(vertices[0]);
        const Vec2 b = onGround(vertices[2]);
        const Vec2 min = glm::min(a, b);
        const Vec2 max = glm::max(a, b);
        // Is 1 on each axis where vertex 0 has the larger coordinate, and swaps the texture
        // coordinates on that axis alone. With vertex 0 at x = 3 and vertex 2 at x = 1, uvAtMin.x
        // comes from vertex 2.
        const Vec2 flipped(glm::notEqual(a, min));
        quads.push_back({min, max, glm::mix(vertices[0].uv, vertices[2].uv, flipped),
                         glm::mix(vertices[2].uv, vertices[0].uv, flipped)});
    }
};

// Whether every texel that a sample there may read, in the mipmaps that the maze's cells use, is clear.
bool IsClearAround(const Texture& sheet, Vec2 uv) {
    constexpr int REACH = 6;
    const Vec2i texel = glm::floor(uv * Vec2(sheet.size));
    for (int y = texel.y - REACH; y <= texel.y + REACH; ++y) {
        for (int x = texel.x - REACH; x <= texel.x + REACH; ++x) {
            // Four bytes to a texel, the last of them alpha. Indices are not clamped, so the
            // sample must lie more than REACH texels inside the sheet.
            if (sheet.pixels[(static_cast<size_t>(y) * sheet.size.x + x) * 4 + 3] != 0) return false;
        }
    }
    return true;
}

bool IsOnHalfCell(float coordinate) {
    // Doubling makes halves whole: 1.5 becomes 3 and passes, 1.4 becomes 2.8 and is 0.2 off. The
    // tolerance allows for rounding.
    return std::abs(coordinate * 2 - std::round(coordinate * 2)) < 1e-4F;
}

TEST_F(ChannelShadingTest, PaintsEachPointOnceAndLeavesOutOnlyWhereItsPictureIsClear) {
    Load("level", 10);
    Play("swipe URDLUR\nwait 1");
    QuadRecorder recorder;
    Maze().Object().Child<ChannelShading>("ChannelShading").Draw(recorder);
    ASSERT_TRUE(recorder.sheet);
    const std::vector<Quad>& quads = recorder.quads;

    constexpr int STEPS = 10;
    int points = 0;
    int covered = 0;
    for (const Vec2i cell : FloorCells(Maze().GetMap())) {
        const Vec3 center = CellToWorld(Maze().GetMap().Size(), cell, 0);
        for (int i = 0; i < STEPS * STEPS; ++i) {
            // Samples lie from -0.45 to 0.45 about the cell's center, so none falls on the border
            // between cells.
            const Vec2 point = Vec2(center.x, center.z) + (Vec2(i % STEPS, i / STEPS) + 0.5F) / float{STEPS} - 0.5F;
            const auto count = std::ranges::count_if(quads, [&](const Quad& quad) { return quad.Covers(point); });
            ASSERT_LE(count, 1) << "at " << point.x << ", " << point.y;
            ++points;
            covered += static_cast<int>(count);
        }
    }
    // At least a fifth must stay uncovered, or a shading that simply covered the whole floor would
    // pass.
    EXPECT_LT(covered, points * 4 / 5);

    // A side that was cut short leaves clear picture beyond it, as far as the next half of a cell.
    for (const Quad& quad : quads) {
        for (int axis = 0; axis < 2; ++axis) {
            for (const bool atMax : {false, true}) {
                const float side = atMax ? quad.max[axis] : quad.min[axis];
                if (IsOnHalfCell(side)) continue;
                // For a side at 1.3 this is 1.5 when it is the upper one and 1 when it is the
                // lower one.
                const float end = (atMax ? std::ceil(side * 2) : std::floor(side * 2)) / 2;
                for (float t = 0.05F; t < 1; t += 0.1F) {
                    // One t drives both axes, so the ten samples run diagonally: along the whole
                    // side and, at the same time, from it to the end.
                    Vec2 point = glm::mix(quad.min, quad.max, Vec2(t));
                    point[axis] = glm::mix(side, end, t);
                    EXPECT_TRUE(IsClearAround(*recorder.sheet, quad.UvAt(point)))
                        << "at " << point.x << ", " << point.y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Daub

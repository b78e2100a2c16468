#include "game/scenes/maze/channel_shading.h"

#include <array>
#include <limits>

#include "engine/core/run_state.h"
#include "engine/render/textures.h"
#include "game/maze/envirnoment_controller.h"
#include "game/scenes/maze/maze_meshes.h"

namespace Daub {
namespace {

// Above the tile that shows the paint growing.
constexpr float LIFT = 0.02F;

// In cells, with y toward the bottom of the screen.
constexpr Vec2 TOWARD_LIGHT{-0.64F, -0.77F};
constexpr Color SHADOW = Color::Hex(0x40083E);
constexpr float SHADOW_STRENGTH = 0.38F;
constexpr float SHADOW_REACH_FACING_LIGHT = 0.12F;
constexpr float SHADOW_REACH = 0.26F;
constexpr float HIGHLIGHT_STRENGTH = 0.42F;
constexpr float HIGHLIGHT_DISTANCE = 0.24F;
constexpr float HIGHLIGHT_WIDTH = 0.075F;
// Of the paint's edge in a corner of the channel.
constexpr float CORNER_RADIUS = 0.46F;

// On a tile at the top of the wave, whose rising alone would hardly show from above.
constexpr float CREST_STRENGTH = 0.4F;
// Halfway up the wave.
constexpr float SHADOW_HEIGHT = 0.25F;

constexpr std::array<Vec2i, 4> CORNERS{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
// The walls at a corner of a cell, as bits.
constexpr int BESIDE = 1;
constexpr int AHEAD = 2;
constexpr int DIAGONAL = 4;

// The sheet has one picture of a whole cell for each set of walls that looks different: a column for each up to
// DIAGONAL alone, and a row each for bare and painted floor. No walls need no picture, so the first column holds the
// crest. Each picture has a margin, so that smoothing stays within it.
constexpr Vec2 SHEET_PICTURES{DIAGONAL + 1, 2};
constexpr float PICTURE_SPAN = 1.25F;
constexpr int PICTURE_PIXELS = 64;

int WallsAtCorner(const MazeMap& map, Vec2i cell, Vec2i corner) {
    const int sides =
        (IsWall(map, cell + Vec2i(corner.x, 0)) ? BESIDE : 0) | (IsWall(map, cell + Vec2i(0, corner.y)) ? AHEAD : 0);
    return sides == 0 && IsWall(map, cell + corner) ? DIAGONAL : sides;
}

struct NearestWall {
    float distance;
    Vec2 direction;
};

// `point` is relative to the cell's centre and mirrored into the quarter where x and y are positive.
NearestWall FindNearestWall(Vec2 point, int walls) {
    const Vec2 toEdges = 0.5F - point;
    if (walls == DIAGONAL) {
        const Vec2 toCorner = glm::max(toEdges, 0.001F);
        return {glm::length(toCorner), glm::normalize(toCorner)};
    }
    const Vec2 intoBend = CORNER_RADIUS - toEdges;
    if (walls == (BESIDE | AHEAD) && intoBend.x > 0 && intoBend.y > 0) {
        return {CORNER_RADIUS - glm::length(intoBend), glm::normalize(intoBend)};
    }
    const bool beside = walls == BESIDE || (walls != AHEAD && toEdges.x < toEdges.y);
    return beside ? NearestWall{toEdges.x, {1, 0}} : NearestWall{toEdges.y, {0, 1}};
}

float Bump(float t) {
    const float rest = 1 - Clamp01(t);
    return rest * rest * (3 - 2 * rest);
}

Color ShadeAt(Vec2 point, int walls, bool painted) {
    const NearestWall wall = FindNearestWall(glm::abs(point), walls);
    const float distance = wall.distance - MazeMeshes::WALL_LIP;
    const float lightSide = Clamp01(glm::dot(wall.direction * glm::sign(point), TOWARD_LIGHT) * 1.5F);
    const float shadow = SHADOW_STRENGTH * Bump(distance / Lerp(SHADOW_REACH_FACING_LIGHT, SHADOW_REACH, lightSide));
    const float shine = Bump(std::abs(distance - HIGHLIGHT_DISTANCE) / HIGHLIGHT_WIDTH);
    const float highlight = painted ? HIGHLIGHT_STRENGTH * lightSide * shine : 0;
    return highlight > shadow ? Colors::WHITE.WithAlpha(highlight - shadow) : SHADOW.WithAlpha(shadow - highlight);
}

Color CrestAt(Vec2 point) {
    const float fromCenter = glm::length(glm::max(glm::abs(point) - 0.2F, 0.0F));
    return Colors::WHITE.WithAlpha(CREST_STRENGTH * Bump(fromCenter / 0.42F));
}

const Texture& Sheet() {
    return *OncePerRun([] {
        return Textures::Generate(Vec2i(SHEET_PICTURES) * PICTURE_PIXELS, [](Vec2 uv) {
            const Vec2i picture = uv * SHEET_PICTURES;
            const Vec2 point = (uv * SHEET_PICTURES - Vec2(picture) - 0.5F) * PICTURE_SPAN;
            return picture.x == 0 ? CrestAt(point) : ShadeAt(point, picture.x, picture.y == 1);
        });
    });
}

// A half or the whole of a cell along one axis.
enum Span { LOW_HALF, HIGH_HALF, WHOLE, SPANS };

// Relative to the cell's centre.
struct Area {
    Vec2 min;
    Vec2 max;

    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
};

Area AreaOf(Span x, Span y) {
    const auto range = [](Span span) { return Vec2(span == HIGH_HALF ? 0 : -0.5F, span == LOW_HALF ? 0 : 0.5F); };
    return {{range(x).x, range(y).x}, {range(x).y, range(y).y}};
}

Vec2 TexelAt(Vec2 picture, Vec2 point) {
    return (picture + 0.5F + point / PICTURE_SPAN) * static_cast<float>(PICTURE_PIXELS);
}

// How far from a point of the picture its samples read texels, in the mipmaps down to the second smaller one. That one
// serves cells of seven pixels, and the largest maze has none so small even in the smallest window.
constexpr float SAMPLE_REACH_TEXELS = 6;

// Blending costs as much where the picture is fully transparent as anywhere else, so of an area only the part is drawn
// whose samples can meet a texel that is not.
Area Trimmed(Vec2 picture, Area area) {
    const Texture& sheet = Sheet();
    const Vec2 first = TexelAt(picture, area.min);
    const Vec2 last = TexelAt(picture, area.max);
    const Vec2i from = glm::max(Vec2i(glm::floor(first - SAMPLE_REACH_TEXELS)), 0);
    const Vec2i to = glm::min(Vec2i(glm::ceil(last + SAMPLE_REACH_TEXELS)), sheet.size);
    Vec2 shown(std::numeric_limits<float>::max());
    Vec2 shownEnd(std::numeric_limits<float>::lowest());
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (sheet.pixels[(static_cast<size_t>(y) * sheet.size.x + x) * 4 + 3] == 0) continue;
            shown = glm::min(shown, Vec2(x, y));
            shownEnd = glm::max(shownEnd, Vec2(x + 1, y + 1));
        }
    }
    shown -= SAMPLE_REACH_TEXELS;
    shownEnd += SAMPLE_REACH_TEXELS;
    // A side that stays where it was keeps its exact place, so that it meets its neighbour without a seam.
    for (int axis = 0; axis < 2; ++axis) {
        if (shown[axis] > first[axis])
            area.min[axis] = (shown[axis] / PICTURE_PIXELS - picture[axis] - 0.5F) * PICTURE_SPAN;
        if (shownEnd[axis] < last[axis])
            area.max[axis] = (shownEnd[axis] / PICTURE_PIXELS - picture[axis] - 0.5F) * PICTURE_SPAN;
    }
    return area;
}

const Area& TrimmedArea(Vec2 picture, Span x, Span y) {
    constexpr auto COLUMNS = static_cast<int>(SHEET_PICTURES.x);
    constexpr int PICTURES = COLUMNS * static_cast<int>(SHEET_PICTURES.y);
    using Areas = std::array<std::array<Area, SPANS * SPANS>, PICTURES>;
    const Areas& all = OncePerRun([] {
        Areas areas{};
        for (size_t i = 0; i < areas.size(); ++i) {
            const Vec2 picture(Vec2i(i % COLUMNS, i / COLUMNS));
            for (size_t j = 0; j < areas[i].size(); ++j) {
                areas[i][j] = Trimmed(picture, AreaOf(static_cast<Span>(j % SPANS), static_cast<Span>(j / SPANS)));
            }
        }
        return areas;
    });
    return all.at(static_cast<size_t>(picture.y * COLUMNS + picture.x)).at(y * SPANS + x);
}

// Draws what shows of a part of a picture. Its far end is pulled out by `stretch`.
void DrawPart(DrawSink& sink, Vec3 center, Vec2 picture, Span x, Span y, float alpha, Vec2 stretch = Vec2(0)) {
    const Area& area = TrimmedArea(picture, x, y);
    if (area.IsEmpty()) return;
    const auto vertex = [&](Vec2 corner) {
        const Vec2 point = glm::mix(area.min, area.max, corner);
        const Vec2 place = point + stretch * (point + 0.5F);
        const Vec2 uv = (picture + 0.5F + point / PICTURE_SPAN) / SHEET_PICTURES;
        return WorldVertex{center + Vec3(place.x, 0, -place.y), uv, Colors::WHITE.WithAlpha(alpha)};
    };
    sink.AddQuad({.texture = &Sheet()}, {vertex({0, 0}), vertex({1, 0}), vertex({1, 1}), vertex({0, 1})});
}

// Whether the cell is floor between two walls, in a channel that runs `along`.
bool IsStraight(const MazeMap& map, Vec2i cell, Vec2i along) {
    const Vec2i across(along.y, along.x);
    return !IsWall(map, cell) && IsWall(map, cell + across) && IsWall(map, cell - across) &&
           !IsWall(map, cell + along) && !IsWall(map, cell - along);
}

// Most cells are straight channel. A stretch of those that look alike takes one quad, which its first cell draws.
void DrawStretch(DrawSink& sink, const EnvirnomentController& maze, Vec2i cell, Vec2i along, Vec3 center, float alpha) {
    const bool painted = maze.IsMapPositionPassed(cell);
    const auto looksAlike = [&](Vec2i other) {
        return IsStraight(maze.GetMap(), other, along) && maze.IsMapPositionPassed(other) == painted &&
               maze.GetMapPositionFloorY(other) == maze.GetMapPositionFloorY(cell);
    };
    if (looksAlike(cell - along)) return;
    Vec2i stretch(0);
    while (looksAlike(cell + stretch + along)) stretch += along;
    // Across the channel each half is trimmed on its own, as the middle between them is clear.
    const Vec2 picture(along.x == 0 ? BESIDE : AHEAD, painted);
    for (const Span half : {LOW_HALF, HIGH_HALF}) {
        DrawPart(sink, center, picture, along.x == 0 ? half : WHOLE, along.x == 0 ? WHOLE : half, alpha, stretch);
    }
}

void DrawShade(DrawSink& sink, const EnvirnomentController& maze, Vec2i cell, Vec3 center, float alpha) {
    for (const Vec2i along : {Vec2i(1, 0), Vec2i(0, 1)}) {
        if (IsStraight(maze.GetMap(), cell, along)) return DrawStretch(sink, maze, cell, along, center, alpha);
    }
    for (const Vec2i corner : CORNERS) {
        const Vec2 picture(WallsAtCorner(maze.GetMap(), cell, corner), maze.IsMapPositionPassed(cell));
        if (picture.x != 0)
            DrawPart(sink, center, picture, corner.x < 0 ? LOW_HALF : HIGH_HALF, corner.y < 0 ? LOW_HALF : HIGH_HALF,
                     alpha);
    }
}

void DrawCell(DrawSink& sink, const EnvirnomentController& maze, Vec2i cell) {
    const float floorY = maze.GetMapPositionFloorY(cell);
    const Vec3 center = CellToWorld(maze.GetMap().Size(), cell, floorY + LIFT);
    // A tile that waves rises out of the shadow and into the light.
    const float light = floorY / SHADOW_HEIGHT - 1;
    if (light > 0) {
        DrawPart(sink, center, Vec2(0), WHOLE, WHOLE, Clamp01(light));
    } else {
        DrawShade(sink, maze, cell, center, -light);
    }
}

}  // namespace

void ChannelShading::Draw(DrawSink& sink) const {
    const EnvirnomentController* maze = EnvirnomentController::instance.Get();
    if (!maze) return;
    maze->GetMap().ForEachCell([&](Vec2i cell) {
        if (!IsWall(maze->GetMap(), cell)) DrawCell(sink, *maze, cell);
    });
}

}  // namespace Daub

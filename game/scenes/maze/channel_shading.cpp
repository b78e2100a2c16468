#include "game/scenes/maze/channel_shading.h"

#include "engine/core/run_state.h"
#include "engine/render/camera.h"
#include "engine/render/textures.h"
#include "game/maze/envirnoment_controller.h"
#include "game/scenes/maze/maze_meshes.h"

namespace Daub {
namespace {

// Above the tile that shows the paint growing.
constexpr float LIFT = 0.02F;

// On smaller cells the highlight is about a pixel wide, and not worth a blended layer over the whole floor.
constexpr float MIN_CELL_PIXELS = 23;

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

// Draws the part of a picture between two points that are relative to the cell's centre.
void DrawPart(DrawSink& sink, Vec3 center, Vec2 picture, Vec2 from, Vec2 to, float alpha) {
    const auto vertex = [&](Vec2 point) {
        const Vec2 uv = (picture + 0.5F + point / PICTURE_SPAN) / SHEET_PICTURES;
        return WorldVertex{center + Vec3(point.x, 0, -point.y), uv, Colors::WHITE.WithAlpha(alpha)};
    };
    sink.AddQuad({.texture = &Sheet()}, {vertex(from), vertex({to.x, from.y}), vertex(to), vertex({from.x, to.y})});
}

void DrawShade(DrawSink& sink, const EnvirnomentController& maze, Vec2i cell, Vec3 center, float alpha) {
    std::array<int, CORNERS.size()> walls{};
    for (size_t i = 0; i < CORNERS.size(); ++i) walls[i] = WallsAtCorner(maze.GetMap(), cell, CORNERS[i]);
    const auto draw = [&](int picture, Vec2 from, Vec2 to) {
        if (picture != 0) DrawPart(sink, center, Vec2(picture, maze.IsMapPositionPassed(cell)), from, to, alpha);
    };
    // Most cells are a stretch of straight channel, which takes one quad.
    if (std::equal(walls.begin() + 1, walls.end(), walls.begin())) {
        draw(walls[0], Vec2(-0.5F), Vec2(0.5F));
        return;
    }
    for (size_t i = 0; i < CORNERS.size(); ++i) draw(walls[i], Vec2(0), Vec2(CORNERS[i]) * 0.5F);
}

void DrawCell(DrawSink& sink, const EnvirnomentController& maze, Vec2i cell, bool shaded) {
    const float floorY = maze.GetMapPositionFloorY(cell);
    const Vec3 center = CellToWorld(maze.GetMap().Size(), cell, floorY + LIFT);
    // A tile that waves rises out of the shadow and into the light.
    const float light = floorY / SHADOW_HEIGHT - 1;
    if (light > 0) {
        DrawPart(sink, center, Vec2(0), Vec2(-0.5F), Vec2(0.5F), Clamp01(light));
    } else if (shaded) {
        DrawShade(sink, maze, cell, center, -light);
    }
}

float CellPixels() {
    const Camera& camera = *Camera::Main();
    return glm::distance(Vec2(camera.WorldToScreen({1, 0, 0})), Vec2(camera.WorldToScreen(Vec3(0))));
}

}  // namespace

void ChannelShading::Draw(DrawSink& sink) const {
    const EnvirnomentController* maze = EnvirnomentController::instance.Get();
    if (!maze) return;
    const bool shaded = CellPixels() >= MIN_CELL_PIXELS;
    maze->GetMap().ForEachCell([&](Vec2i cell) {
        if (!IsWall(maze->GetMap(), cell)) DrawCell(sink, *maze, cell, shaded);
    });
}

}  // namespace Daub

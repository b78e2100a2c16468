/*
 * Hands out the maze's materials, each made once per run and returned by reference to the same
 * shared pointer. Whatever uses one shares it, so changing its properties changes every user.
 */
#include "game/scenes/maze/maze_materials.h"

#include "engine/core/run_state.h"
#include "engine/render/textures.h"

namespace Daub::MazeMaterials {
namespace {

constexpr Color SLAB = Color::Hex(0xF7F3EA);
constexpr Color SLATE = Color::Hex(0x3D4366);
constexpr Color SHADOW = Color::Hex(0x2B2D5B);

constexpr int TILE_PIXELS = 64;
constexpr float SEAM_WIDTH = 0.035F;
constexpr float SEAM_DEPTH = 0.24F;

Color TileColor(Vec2 uv) {
    const float toEdge = std::min({uv.x, uv.y, 1 - uv.x, 1 - uv.y});
    // The seam is darkest at the tile's very edge and gone 0.035 inside it, about two of the 64
    // pixels; halfway, at 0.0175, it darkens by 0.12. Adjoining tiles each supply half of the
    // line.
    return Colors::WHITE.Darker(SEAM_DEPTH * Clamp01(1 - toEdge / SEAM_WIDTH));
}

}  // namespace

const std::shared_ptr<Material>& Wall() {
    return OncePerRun([] { return Materials::Lit(SLAB); });
}

const std::shared_ptr<Material>& Floor() {
    return OncePerRun([] { return Materials::Lit(SLATE, Textures::Generate(Vec2i(TILE_PIXELS), TileColor)); });
}

const std::shared_ptr<Material>& PaintedFloor() {
    return OncePerRun([] { return Materials::Lit(); });
}

const std::shared_ptr<Material>& GroundShadow() {
    return OncePerRun([] { return Materials::Unlit(SHADOW, nullptr, Blend::TRANSPARENT); });
}

const std::shared_ptr<Material>& Ball() {
    return OncePerRun([] { return Materials::Glossy(); });
}

}  // namespace Daub::MazeMaterials

/*
 * Goes through every skin and wall pattern that the game offers, so a newly added one is checked
 * without a change here. Skins are built from their templates and judged by the bounds of their
 * mesh; patterns are painted and judged by their darkest pixel.
 */
#include "game/scenes/skins/skin_catalogue.h"

#include "engine/config/config.h"
#include "engine/mesh/mesh.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/skins/skins_config.h"
#include "game/scenes/skins/wall_patterns.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

using SkinCatalogueTest = EngineTest;

TEST_F(SkinCatalogueTest, EveryPackFillsThreePagesWithModelsThatFitACell) {
    for (const SkinPackConfig& pack : Config<SkinsConfig>().skinPacks) {
        EXPECT_EQ(pack.skins.size(), 27U);
        EXPECT_EQ(pack.skins.front(), "default");
        for (const std::string& id : pack.skins) {
            const Bounds bounds =
                FindSkinTemplate(pack.id, id)().FindInChildren<MeshRenderer>(Search::ALL)->mesh->ComputeBounds();
            // Allows widths from 0.79 to 1.31.
            EXPECT_NEAR(bounds.Size().x, 1.05F, 0.26F) << id;
            EXPECT_LT(glm::length(bounds.Center()), 0.15F) << id;
        }
    }
    EXPECT_FALSE(FindSkinTemplate("ball", "bricks"));
}

// Or an unpainted cell could be taken for a part of the pattern.
TEST_F(SkinCatalogueTest, WallPatternsAreVisibleButNowhereDark) {
    for (const WallPattern& pattern : WallPatterns()) {
        const std::vector<uint8_t> pixels = PaintWallPattern(pattern)->pixels;
        float darkest = 1;
        for (size_t i = 0; i < pixels.size(); i += 4) {
            const Color color = Color::Bytes(pixels[i], pixels[i + 1], pixels[i + 2]);
            // The weights add up to 1, so white has a brightness of 1.
            darkest = std::min(darkest, 0.3F * color.r + 0.59F * color.g + 0.11F * color.b);
        }
        // Bounded on both sides: below 0.67 a pattern is too dark, and one whose darkest pixel is
        // above 0.87 hardly shows.
        EXPECT_NEAR(darkest, 0.77F, 0.1F) << pattern.id;
    }
}

}  // namespace
}  // namespace Daub

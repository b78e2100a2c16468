/*
 * Checks how configured palettes reach the camera background, the fog and scene materials, and how
 * a level start resets the lights. Colours come either from a plain palette or from a group that
 * has one active palette. The fixture defines one of each, and palette materials named as targets
 * in the config connect them to what is coloured.
 */
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/palettes/colored_element.h"
#include "framework/core/palettes/light_manager.h"
#include "framework/core/palettes/palette_manager.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

TEST(ColorShiftTest, KeepsTheHueAndClampsTheRest) {
    const Color orange{1, 0.75F, 0.5F, 0.3F};
    EXPECT_EQ(ColorPaletteMaterial::GetFinalColor(orange, 0, 0), orange.WithAlpha(1));
    // Orange has saturation 0.5 and value 1. The offsets clamp saturation to 1 and lower value to
    // 0.5, which at the same hue gives 0.5, 0.25, 0; alpha becomes 1.
    EXPECT_EQ(ColorPaletteMaterial::GetFinalColor(orange, 0.9F, -0.5F), (Color{0.5F, 0.25F, 0, 1}));
    EXPECT_EQ(ColorPaletteMaterial::GetFinalColor(orange, -1, 1), Colors::WHITE);
    // Black has no hue of its own and counts as hue 0, so full saturation and value turn it red.
    EXPECT_EQ(ColorPaletteMaterial::GetFinalColor(Colors::BLACK, 1, 1), RED);
}

class PalettesTest : public FrameworkTest {
protected:
    // The sky group names no active palette, so its first one, dawn, applies until another is set.
    // Mist is a plain palette, whose colour 1 is the blue expected for the fog.
    PalettesTest()
        : FrameworkTest({R"(palette.palettes=[{"name": "mist", "colors": ["#000000", "#0000FF"]}])",
                         R"(palette.paletteGroups=[{"name": "sky", "activePaletteName": "", "palettes": [
                                {"name": "dawn", "colors": ["#FF0000"]}, {"name": "noon", "colors": ["#0000FF"]}]}])",
                         R"(palette.paletteMaterials=[
                                {"target": "Sky", "palette": "sky", "colorIndex": 0, "saturationOffset": 0, "valueOffset": 0},
                                {"target": "Fog", "palette": "mist", "colorIndex": 1, "saturationOffset": 0, "valueOffset": 0}])"}) {
    }
};

TEST_F(PalettesTest, TheCameraAndTheFogFollowTheActivePalette) {
    auto& camera = Node("Camera").Set<Camera>([](Camera& main) { main.isMain = true; }).Spawn().Get<Camera>();
    auto& manager = Load<PaletteManager>(PaletteMaterial("Sky"), PaletteMaterial("Fog"));
    RestartLevel();
    EXPECT_EQ(camera.backgroundColor, RED);
    EXPECT_EQ(Atmosphere::Current().fogColor, BLUE);

    manager.SetActivePalette("sky", "noon");
    // An unknown name must leave noon active.
    manager.SetActivePalette("sky", "unknown");
    EXPECT_EQ(camera.backgroundColor, BLUE);
}

TEST_F(PalettesTest, AnElementIsColouredFromPlainPalettesOnly) {
    // Sky is a group and not a plain palette, so the element turns white.
    for (const auto& [palette, expected] : {std::pair{"mist", Colors::BLACK}, {"sky", Colors::WHITE}}) {
        // Red is neither of the expected colours, so a material that was never touched would fail
        // the check.
        const auto material = Materials::Lit(RED);
        auto& element = Spawn<ColoredElement>();
        element.Object().Add<MeshRenderer>(nullptr, material);
        element.config = std::make_shared<PaletteConfig>(Config<PaletteConfig>());
        element.palette = palette;
        Step();
        EXPECT_EQ(material->color, expected);
    }
}

TEST_F(PalettesTest, ALevelStartFreesTheLights) {
    auto& light = Spawn<Light>();
    // Any mode other than automatic would do, as long as the reset can be seen.
    light.renderMode = Light::RenderMode::PER_VERTEX;
    Load<LightManager>();
    RestartLevel();
    EXPECT_EQ(light.renderMode, Light::RenderMode::AUTOMATIC);
}

}  // namespace

}  // namespace Daub

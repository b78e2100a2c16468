#include "game/scenes/road_map/road_map_layout.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sprite_atlas.h"
#include "framework/road_map/road_map.h"
#include "game/scenes/kit/kit.h"

namespace Daub {

namespace {

// With these the camera sees 1.2 units of ground, so that the ground stays under a dragging finger, and the lower
// edge of its picture lies 0.04 behind its own place.
constexpr float CAMERA_SIZE = 0.52F;
constexpr float CAMERA_HEIGHT = 0.97F;
// Over the game's camera and below the UI's.
constexpr int CAMERA_ORDER = 1;
constexpr float PIN_HEIGHT = 0.062F;
// Of the picture, which is cut to the pin's outline.
constexpr float PIN_ASPECT = 138.0F / 186;
// Also hides where the ground begins.
constexpr float BANNER_BAR_HEIGHT = 112;

Node MapCamera() {
    return Node("Camera")
        .Position({0, CAMERA_HEIGHT, 0})
        .Rotation({ROAD_MAP_TILT, 0, 0})
        .Set<Camera>([](Camera& camera) {
            camera.orthographic = true;
            camera.orthographicSize = CAMERA_SIZE;
            camera.farClip = 3;
            camera.layers = MaskOf(LayerByName("RoadMap"));
            camera.order = CAMERA_ORDER;
            camera.backgroundColor = Theme::INK;
        });
}

Node PlayerMarker() {
    const Node pin =
        Node("Pin")
            .Position({0, PIN_HEIGHT * 0.4F, 0})
            .With<SpriteRenderer>(FindSprite("map-pin"), Colors::WHITE, Vec2(PIN_HEIGHT * PIN_ASPECT, PIN_HEIGHT));
    return Node("PlayerMarker", {pin}).Rotation({ROAD_MAP_TILT, 0, 0}).OnLayer(LayerByName("RoadMap"));
}

Node LostMarker(std::string name, std::string_view arrow) {
    return Group(std::move(name), Vec2(96), {RoundButton("Button", arrow, ButtonStyle::ALERT, 96)}).Do(Fadeable(0));
}

}  // namespace

Node RoadMapLayout() {
    // clang-format off
    return Node("RoadMap", {
        Node("Chunks"),
        MapCamera(),
        PlayerMarker(),
        Node("Sphere0"),
        Node("Sphere1"),
        OverlayCanvas("_Canvas", 0, {
            Plain("BottomBar", Theme::INK).At(Anchor::CENTER, {}).Size({0, BANNER_BAR_HEIGHT}).AtBottom(0).FillWidth()
                // Where the banner of the other screens would be.
                .Child(Wordmark().At(Anchor::BOTTOM, {0, Theme::AD_BAR_HEIGHT / 2}).Do(InSafeArea())),
            SafeArea("LostMarkers", {
                LostMarker("Top", "glyph-up").AtTop(48),
                LostMarker("Bottom", "glyph-down").AtBottom(BANNER_BAR_HEIGHT + 32),
            }),
        }).Do(AdjustedToSafeArea()),
    }).With<RoadMap>();
    // clang-format on
}

}  // namespace Daub

/*
 * Lays out the loading screen as a tree of nodes, with the sky first and the logo, bar and version
 * label in front. Bar builds the progress bar and attaches LoadingBar to it, while LoadingUi sits
 * on the group that holds everything.
 */
#include "game/scenes/startup/loading_screen.h"

#include "framework/core/startup/loading_bar.h"
#include "framework/core/startup/loading_ui.h"
#include "game/scenes/kit/kit.h"

namespace Daub {
namespace {

constexpr Color PINK = Color::Hex(0xFF4F9A);
// Rays, glow and logo share this place, so the burst stays centred behind the wordmark when it
// moves.
const Vec2 LOGO_PLACE{0, 130};
// The wordmark lies this far to the right in its picture.
constexpr float LOGO_OFF_CENTER = 7;

Node Splat(Vec2 anchor, Vec2 offset, float size, float angle, Color color) {
    return Icon("Splat", "splat", size, color)
        .Do(Gradient(Colors::WHITE.Darker(0.12F)))
        .At(anchor, offset)
        .Rotation({0, 0, angle});
}

// The unseen image of "Fill" says how much of the paint shows.
Node Bar() {
    Node paint = Rounded("Paint", Colors::WHITE, FULLY_ROUND).Do(Gradient({1, 0.8F, 0.9F, 1}));
    Node gloss = Rounded("Gloss", Colors::WHITE.WithAlpha(0.5F), FULLY_ROUND).Fill({16, 6, 16, 23});
    // The paint and gloss are children of a clear, clipped image, so they are cropped together
    // with it and the gloss does not outrun the paint.
    Node fill = Plain("Fill", Colors::CLEAR).Children({paint, gloss}).Do(Clipped()).Set<Image>([](Image& image) {
        image.fill = Image::Fill::HORIZONTAL;
    });
    // The negative margins let the outline stand out beyond the rim. The inner margin of 9 leaves
    // 414 by 38 of the bar's 432 by 56 for the fill.
    return Group("LoadingBar", {432, 56},
                 {
                     Rounded("Outline", Theme::INK, FULLY_ROUND).Fill({-4, -4, -4, -9}),
                     Rounded("Rim", Theme::PAPER, FULLY_ROUND),
                     Rounded("FillParent", Theme::INK, FULLY_ROUND).Fill(Margin::All(9)).Child(fill),
                 })
        .Do(Fadeable())
        .With<LoadingBar>();
}

}  // namespace

Node LoadingScreen() {
    Node screen =
        Group("LoadingUi",
              {
                  Plain("Sky", LOADING_SKY).Do(Gradient({0.62F, 0.66F, 1, 1})),
                  Rays("Rays", 1100, Colors::WHITE.WithAlpha(0.3F)).At(LOGO_PLACE),
                  Icon("Glow", "glow", 760, Colors::WHITE.WithAlpha(0.6F)).At(LOGO_PLACE),
                  Splat(Anchor::TOP_LEFT, {56, -104}, 208, 20, PINK),
                  Splat(Anchor::TOP_RIGHT, {-72, -216}, 136, 140, Theme::KEY),
                  Splat(Anchor::BOTTOM_LEFT, {80, 176}, 144, 250, Theme::GO),
                  Splat(Anchor::BOTTOM_RIGHT, {-56, 88}, 208, 75, Theme::VIDEO),
                  Icon("Logo", "logo", 512).At(LOGO_PLACE - Vec2(LOGO_OFF_CENTER, 0)),
                  Bar().AtBottom(336),
                  Label("Version", TextStyle::SMALL_LIGHT).AtBottom(Theme::SCREEN_MARGIN).Do(InSafeArea()).Inactive(),
              })
            .With<LoadingUi>();
    // Order 0 keeps this canvas beneath the transition overlay, which uses 50.
    return OverlayCanvas("LoadingCanvas", 0, {screen});
}

}  // namespace Daub

/*
 * Builds three separate screens: the level's number with a progress bar, the bonus level's ribbon
 * and a white flash. The first two keep to the safe area. The flash does not, so that its light is
 * not cut off at that area's edge.
 */
#include "game/scenes/screens/indicators_layout.h"

#include "framework/common_ui/bonus_level_group.h"
#include "framework/common_ui/level_number_indicator.h"
#include "framework/common_ui/progress_bar.h"
#include "framework/core/ui/colored_ui_element.h"
#include "framework/core/ui/flash.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/hud_metrics.h"

namespace Daub {
namespace {

Node LevelProgress() {
    // Half the bar's 128 and half a knob's 40, so that the knobs touch the ends of the bar. The
    // labels use it too and stay on their knobs.
    constexpr float END = 84;
    // clang-format off
    return ProgressBar("ProgressBar", {128, 24}).Children({
        Knob("CurrentKnob", 40).At({-END, 0}),
        Knob("NextKnob", 40).At({END, 0}),
        Label("CurrentLevel").Size({36, 32}).At({-END, 2}),
        Label("NextLevel").Size({36, 32}).At({END, 2}),
        Rounded("HighscoreMarker", Colors::WHITE, FULLY_ROUND).Size({6, 32}).Do(Fadeable(0)).Child(
            Rounded("Rectangle", Theme::PAPER, 12).Size({64, 32}).At({0, -30}).Child(Label("Text").Fill())),
    }).AtTop(100).With<Hud::ProgressBar>();
    // clang-format on
}

}  // namespace

Node LevelNumberLayout() {
    // clang-format off
    return Screen<LevelNumberIndicator>("LevelNumberIndicator", {
        // In the colour of the level's world.
        Label("Text", TextStyle::TITLE).Size({200, Hud::ROW_HEIGHT}).AtTop(Theme::SCREEN_MARGIN).Do(PopIn())
            .With<ColoredUiElement>(),
        // Off, since no level reports its progress.
        LevelProgress().Inactive(),
    }).Do(InSafeArea());
    // clang-format on
}

// The gems are children of the ribbon and so move and pop in with it. They mirror each other in
// place and tilt.
Node BonusLevelLayout() {
    // clang-format off
    return Screen<BonusLevelGroup>("BonusLevelGroup", {
        TitleRibbon("Banner", "Bonus Level", Theme::GEM, Hud::BONUS_RIBBON_SIZE)
            .Child(Icon("LeftGem", "gem", 72).At(Anchor::LEFT, {24, 8}).Rotation({0, 0, 16}))
            .Child(Icon("RightGem", "gem", 72).At(Anchor::RIGHT, {-24, 8}).Rotation({0, 0, -16}))
            .AtTop(Hud::BONUS_RIBBON_Y)
            .Do(PopIn()),
    }).Do(InSafeArea());
    // clang-format on
}

Node FlashLayout() {
    return Screen<Flash>("Flash", {Plain("Light", Colors::WHITE)});
}

}  // namespace Daub

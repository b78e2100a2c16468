#include "game/scenes/screens/indicators_layout.h"

#include "framework/common_ui/bonus_level_group.h"
#include "framework/common_ui/level_number_indicator.h"
#include "framework/common_ui/progress_bar.h"
#include "framework/core/ui/flash.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/hud_metrics.h"

namespace Daub {

Node LevelNumberLayout() {
    // clang-format off
    return Screen<LevelNumberIndicator>("LevelNumberIndicator", {
        Label("Text", TextStyle::TITLE).Size({200, Hud::ROW_HEIGHT}).AtTop(Theme::SCREEN_MARGIN).Do(PopIn()),
    }).Do(InSafeArea());
    // clang-format on
}

Node ProgressBarLayout() {
    constexpr float END = 168;
    // clang-format off
    return ProgressBar("ProgressBar", {272, 32}).Children({
        Knob("CurrentKnob", 56).At({-END, 0}),
        Knob("NextKnob", 56).At({END, 0}),
        Label("CurrentLevel").Size({48, 36}).At({-END, 2}),
        Label("NextLevel").Size({48, 36}).At({END, 2}),
        Rounded("HighscoreMarker", Colors::WHITE, FULLY_ROUND).Size({6, 40}).Do(Fadeable(0)).Child(
            Rounded("Rectangle", Theme::PAPER, 12).Size({64, 32}).At({0, -36}).Child(Label("Text").Fill())),
    }).AtTop(176).Do(InSafeArea()).Do(Fadeable()).With<Hud::ProgressBar>();
    // clang-format on
}

Node BonusLevelLayout() {
    // clang-format off
    return Screen<BonusLevelGroup>("BonusLevelGroup", {
        TitleRibbon("Banner", "Bonus Level", Theme::GEM, {400, 88})
            .Child(Icon("LeftGem", "gem", 72).At(Anchor::LEFT, {24, 8}).Rotation({0, 0, 16}))
            .Child(Icon("RightGem", "gem", 72).At(Anchor::RIGHT, {-24, 8}).Rotation({0, 0, -16}))
            .AtTop(112)
            .Do(PopIn()),
    }).Do(InSafeArea());
    // clang-format on
}

Node FlashLayout() {
    return Screen<Flash>("Flash", {Plain("Light", Colors::WHITE)});
}

}  // namespace Daub

/*
 * Builds what lies over a level in play: a joystick, a restart button and a skip button in the top
 * left corner.
 */
#include "game/scenes/screens/in_game_menu_layout.h"

#include "framework/common_ui/in_game_menu.h"
#include "framework/common_ui/skip_level_button.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/hud_metrics.h"

namespace Daub {

// The joystick comes first, so that the buttons lie over it. Its discs have no size and its group
// starts at a fade of 0, so it shows nothing until both are set at run time. Restart has two
// handlers, and the second looks up the scene manager on the click, so the manager need not exist
// while the layout is built.
Node InGameMenuLayout() {
    // clang-format off
    return Screen<InGameMenu>("InGameMenu", {
        Group("Joystick", {
            Disc("Background", 0, Theme::INK.WithAlpha(0.4F)).At(Anchor::BOTTOM_LEFT, {0, 0}),
            Disc("Handle", 0, Colors::WHITE).At(Anchor::BOTTOM_LEFT, {0, 0}),
        }).Do(Fadeable(0)),
        RoundButton("RestartButton", "glyph-restart", ButtonStyle::NEUTRAL, Hud::ROW_HEIGHT)
            .Inside(Anchor::TOP_LEFT, Hud::CornerSlot(0, 0)).Do(InSafeArea())
            .OnClick(&InGameMenu::OnResetButtonPressed)
            .OnClick([] { SceneTransitionManager::instance->RestartGameScene(); }),
        PushButton("SkipButton", "Skip", ButtonStyle::VIDEO).Size({152, Hud::ROW_HEIGHT})
            .Inside(Anchor::TOP_LEFT, Hud::CornerSlot(0, 1)).Do(InSafeArea())
            .Do(Fadeable()).With<SkipLevelButton>().OnClick(&SkipLevelButton::OnPressed),
    });
    // clang-format on
}

}  // namespace Daub

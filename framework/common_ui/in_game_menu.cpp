/*
 * Sets up the buttons each time the menu is shown and draws the joystick each frame. PJoystick
 * holds the state of the input, and this menu only follows it: Update switches the picture on or
 * off, fades it, and places its two parts. The parts are found at the first showing, and until
 * then Update does nothing.
 */
#include "framework/common_ui/in_game_menu.h"

#include "engine/core/display.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_rect.h"
#include "framework/common_ui/common_ui.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/input/p_joystick.h"
#include "framework/core/startup/app.h"
#include "framework/core/ui/ui.h"
#include "framework/progression/progression_events.h"
#include "framework/services/ads/ad_manager.h"

namespace Daub {
namespace {

// In radii of the joystick.
constexpr float JOYSTICK_BACKGROUND_SIZE = 3.5F;
constexpr float JOYSTICK_HANDLE_SIZE = 1.5F;

}  // namespace

void InGameMenu::OnShow() {
    const CommonUiConfig& config = CommonUi::instance->config;
    auto& skipButton = Object().Child<CanvasGroup>("SkipButton");
    // Skipping needs a rewarded ad, so the button appears only if one is ready at the moment of
    // showing.
    if (config.showSkipLevelButton && AdManager::instance->IsRewardedAdReady() && !App::IsRecordMode()) {
        Ui::MakeVisible(skipButton);
    } else {
        Ui::MakeInvisible(skipButton);
    }
    if (!config.showRestartButton || App::IsRecordMode()) Object().Child("RestartButton").SetActive(false);
    if (!joystick) InitJoystick();
}

void InGameMenu::OnResetButtonPressed() {
    EventManager::Call<Events::Progression::Restart>();
}

void InGameMenu::InitJoystick() {
    joystick = Object().Child<CanvasGroup>("Joystick");
    joystickBackground = joystick->Object().Child<UiRect>("Background");
    joystickHandle = joystick->Object().Child<UiRect>("Handle");
    joystickBackground->SetSizeDelta(Vec2(JOYSTICK_BACKGROUND_SIZE * PJoystick::Radius()));
    joystickHandle->SetSizeDelta(Vec2(JOYSTICK_HANDLE_SIZE * PJoystick::Radius()));
}

void InGameMenu::Update() {
    if (!joystick) return;
    if (joystick->Object().IsActive() != PJoystick::Enabled()) {
        joystick->Object().SetActive(PJoystick::Enabled());
        // Starts from nothing, so that a joystick switched on again fades in.
        joystick->alpha = 0;
    }
    if (!PJoystick::Enabled()) return;

    // Scaled by the full alpha, so a whole fade takes 0.1 seconds whatever that alpha is. With an
    // alpha of 0.5 and a frame of 0.02 seconds the step is 0.1, which makes five frames.
    const float step = Time::UnscaledDelta() / JOYSTICK_FADE_DURATION * PJoystick::Alpha();
    const bool shown = PJoystick::Visible() && PJoystick::Down();
    joystick->alpha = std::clamp(joystick->alpha + (shown ? step : -step), 0.0F, PJoystick::Alpha());
    // After the release the parts stay at their last place while they fade out.
    if (joystick->alpha == 0 || !PJoystick::Down()) return;
    joystickBackground->SetAnchoredPosition(ToCanvas(PJoystick::StartPosition()));
    joystickHandle->SetAnchoredPosition(ToCanvas(PJoystick::EndPosition()));
}

Vec2 InGameMenu::ToCanvas(Vec2 screenPoint) const {
    // On a canvas 1080 wide and a screen 2160 wide, an x of 540 becomes 270.
    return Object().GetRect().Size() * screenPoint / Vec2(Display::Current().size);
}

}  // namespace Daub

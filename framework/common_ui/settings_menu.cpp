#include "framework/common_ui/settings_menu.h"

#include "framework/core/audio/audio_manager.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/haptics/vibration_manager.h"
#include "framework/core/save/preferences.h"
#include "framework/core/ui/toggle_button.h"
#include "framework/core/ui/ui_manager_base.h"

namespace Daub {
namespace {

constexpr float VIBRATION_SAMPLE_DELAY = 0.1F;
constexpr int PRESSES_FOR_CONSOLE = 5;

Routine SampleVibration() {
    co_await WaitSeconds(VIBRATION_SAMPLE_DELAY);
    if (Preferences::instance->IsVibrationOn()) VibrationManager::Medium();
}

}  // namespace

void SettingsMenu::OnShow() {
    const Preferences& preferences = *Preferences::instance;
    const SceneObject& panel = Object().Child("Panel");
    panel.Child<ToggleButton>("Sound/SoundButton").SetState(preferences.IsSoundOn());
    panel.Child<ToggleButton>("Vibration/VibrationButton").SetState(preferences.IsVibrationOn());
    panel.Child<ToggleButton>("Notifications/NotificationsButton").SetState(preferences.AreNotificationsOn());
}

bool SettingsMenu::HandleBackButton() {
    OnCloseClicked();
    return true;
}

void SettingsMenu::OnSoundButtonPressed() {
    Preferences& preferences = *Preferences::instance;
    preferences.SetSound(!preferences.IsSoundOn());
    if (preferences.IsSoundOn()) AudioManager::Sfx().Play("click");
}

void SettingsMenu::OnVibrationButtonPressed() {
    Preferences& preferences = *Preferences::instance;
    preferences.SetVibration(!preferences.IsVibrationOn());
    if (preferences.IsVibrationOn()) StartRoutine(SampleVibration());
}

void SettingsMenu::OnNotificationsButtonPressed() {
    Preferences& preferences = *Preferences::instance;
    preferences.SetNotifications(!preferences.AreNotificationsOn());
    StopAllRoutines();
}

void SettingsMenu::OnCloseClicked() {
    UiManagerBase::main->Invoke("HideSettingsMenu");
}

void SettingsMenu::OnConsoleButtonPressed() {
    if (++consoleButtonPressCount >= PRESSES_FOR_CONSOLE && !DebugConsole::IsVisible()) DebugConsole::SetVisible(true);
}

}  // namespace Daub

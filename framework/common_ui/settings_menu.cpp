/*
 * Ties three toggle buttons to the stored preferences. A showing copies the preferences into the
 * buttons, and a press flips the preference and then acts on the new value. Sound answers at once,
 * while vibration and notifications answer from routines after a short wait.
 */
#include "framework/common_ui/settings_menu.h"

#include "framework/core/audio/audio_manager.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/haptics/vibration_manager.h"
#include "framework/core/save/preferences.h"
#include "framework/core/ui/toggle_button.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/services/notifications/notification_manager.h"

namespace Daub {
namespace {

constexpr float VIBRATION_SAMPLE_DELAY = 0.1F;
constexpr float NOTIFICATIONS_UPDATE_DELAY = 0.2F;
constexpr int PRESSES_FOR_CONSOLE = 5;

Routine SampleVibration() {
    co_await WaitSeconds(VIBRATION_SAMPLE_DELAY);
    // Read again after the wait, so a switch turned off within 0.1 seconds gives no buzz.
    if (Preferences::instance->IsVibrationOn()) VibrationManager::Medium();
}

// Waits, so that a run of quick presses changes the schedule once.
Routine UpdateNotifications() {
    co_await WaitRealtime(NOTIFICATIONS_UPDATE_DELAY);
    NotificationManager::instance->OnPreferenceChanged();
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
    // The flip comes first: the click is heard on turning sound on, not on turning it off.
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
    // Restarts the wait, so only the last press in a quick run goes through. It also ends a
    // vibration sample still waiting.
    StopAllRoutines();
    StartRoutine(UpdateNotifications());
}

void SettingsMenu::OnCloseClicked() {
    UiManagerBase::main->Invoke("HideSettingsMenu");
}

void SettingsMenu::OnConsoleButtonPressed() {
    // The count is not reset between showings, so the presses need not be quick. From the fifth
    // on, a press opens the console whenever it is hidden.
    if (++consoleButtonPressCount >= PRESSES_FOR_CONSOLE && !DebugConsole::IsVisible()) DebugConsole::SetVisible(true);
}

}  // namespace Daub

// The panel of switches for sound, vibration and notifications.
#pragma once

#include "framework/core/ui/ui_element.h"

namespace Daub {

class SettingsMenu final : public UiElement {
public:
    using UiElement::OnShow;
    void OnShow() override;
    bool HandleBackButton() override;

    // A switch flips its own look; these flip the preference.
    void OnSoundButtonPressed();
    void OnVibrationButtonPressed();
    void OnNotificationsButtonPressed();

    void OnCloseClicked();
    void OnBackgroundPressed() { OnCloseClicked(); }
    // The unseen button that opens the console on a device without a keyboard.
    void OnConsoleButtonPressed();

private:
    int consoleButtonPressCount = 0;
};

}  // namespace Daub

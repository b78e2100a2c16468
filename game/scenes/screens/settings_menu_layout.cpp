/*
 * Builds the settings panel: three cards with a toggle each, stacked at a fixed pitch, and the
 * background and close buttons. Setting makes one card and ties its toggle to the SettingsMenu
 * method it is given. The tree holds no setting's value itself.
 */
#include "game/scenes/screens/settings_menu_layout.h"

#include "framework/common_ui/settings_menu.h"
#include "game/scenes/kit/kit.h"

namespace Daub {
namespace {

constexpr float FIRST_ROW = 80;
// A card is 96 high, so 16 units stay free between two. The third starts at 80 + 2 * 112 = 304 and
// ends at 400, within the panel's 440; a fourth would need a taller panel.
constexpr float ROW_PITCH = 112;

// The name is at once the card's node name, its caption and the start of the toggle's node name,
// as in "SoundButton". Rewording a caption therefore renames the nodes too.
Node Setting(int row, const std::string& name, std::string_view icon, Color color, void (SettingsMenu::*flip)()) {
    // clang-format off
    return Card(name, {448, 96}, {
        Disc("Disc", 64, color).Do(Gradient(color.Lighter(0.6F))).Child(Glyph("Icon", icon, 40)).AtLeft(16, 3),
        Label("Text", name, TextStyle::HEADING).Size({208, 48}).AtLeft(96, 3).Do(AlignLeft()),
        ToggleSwitch(name + "Button").AtRight(20, 3).OnClick(flip),
    }).AtTop(FIRST_ROW + static_cast<float>(row) * ROW_PITCH);
    // clang-format on
}

}  // namespace

Node SettingsMenuLayout() {
    // clang-format off
    return Screen<SettingsMenu>("SettingsMenu", {
        Backdrop("Background").OnClick(&SettingsMenu::OnBackgroundPressed),
        Panel("Panel", {496, 440}, {"Settings"}, {
            Setting(0, "Sound", "glyph-sound", Theme::NEUTRAL, &SettingsMenu::OnSoundButtonPressed),
            Setting(1, "Vibration", "glyph-vibration", Theme::GEM, &SettingsMenu::OnVibrationButtonPressed),
            Setting(2, "Notifications", "glyph-bell", Theme::VIDEO, &SettingsMenu::OnNotificationsButtonPressed),
            Group("ConsoleButton", {240, 72}).At(Anchor::TOP, {0, 8}).OnClick(&SettingsMenu::OnConsoleButtonPressed),
            CloseButton().OnClick(&SettingsMenu::OnCloseClicked),
        }),
    });
    // clang-format on
}

}  // namespace Daub

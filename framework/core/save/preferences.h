// The player's five settings. Every change is stored at once and reported to analytics.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/core/startup/app.h"

namespace Daub {

class Preferences final : public Component {
public:
    static inline Ref<Preferences> instance;

    const std::string& GetLanguage() const { return settings.language; }
    bool IsSoundOn() const { return settings.sound; }
    bool IsMusicOn() const { return settings.music; }
    bool AreNotificationsOn() const { return settings.notifications; }
    bool IsVibrationOn() const { return settings.vibration; }

    void SetLanguage(const std::string& language);
    void SetSound(bool on) { SetSwitch("Sound", settings.sound, on); }
    void SetMusic(bool on) { SetSwitch("Music", settings.music, on); }
    void SetNotifications(bool on) { SetSwitch("Notifications", settings.notifications, on); }
    void SetVibration(bool on) { SetSwitch("Vibration", settings.vibration, on); }

    // Puts the defaults into the store, without flushing it and without changing the settings in force.
    static void ResetData() { Store({}); }

private:
    struct Settings {
        std::string language{App::DEFAULT_LANGUAGE};
        bool sound = true;
        bool music = true;
        bool notifications = true;
        bool vibration = true;
    };

    void Awake() override;

    void Load();
    void Save() const;
    void SetSwitch(std::string_view name, bool& setting, bool on);
    static void Store(const Settings& values);

    Settings settings;
};

}  // namespace Daub

#include "framework/core/save/preferences.h"

#include "engine/files/key_value_store.h"
#include "framework/core/events/singleton.h"
#include "framework/services/analytics/analytics.h"

namespace Daub {
namespace {

constexpr const char* LANGUAGE_KEY = "language";
constexpr const char* SOUND_KEY = "sound";
constexpr const char* MUSIC_KEY = "music";
constexpr const char* NOTIFICATIONS_KEY = "notifications";
constexpr const char* VIBRATION_KEY = "vibration";

}  // namespace

void Preferences::Awake() {
    Singleton::SetInstance(this, instance);
    Load();
}

void Preferences::Load() {
    const KeyValueStore& store = KeyValueStore::Current();
    if (!store.Has(LANGUAGE_KEY)) Save();
    settings = {.language = store.GetString(LANGUAGE_KEY),
                .sound = store.GetInt(SOUND_KEY) == 1,
                .music = store.GetInt(MUSIC_KEY) == 1,
                .notifications = store.GetInt(NOTIFICATIONS_KEY) == 1,
                .vibration = store.GetInt(VIBRATION_KEY) == 1};
}

void Preferences::Store(const Settings& values) {
    KeyValueStore& store = KeyValueStore::Current();
    store.SetString(LANGUAGE_KEY, values.language);
    store.SetInt(SOUND_KEY, values.sound ? 1 : 0);
    store.SetInt(MUSIC_KEY, values.music ? 1 : 0);
    store.SetInt(NOTIFICATIONS_KEY, values.notifications ? 1 : 0);
    store.SetInt(VIBRATION_KEY, values.vibration ? 1 : 0);
}

void Preferences::Save() const {
    Store(settings);
    KeyValueStore::Current().Flush();
}

void Preferences::SetLanguage(const std::string& language) {
    if (language != settings.language) Analytics::OnPreferenceChange("Language", language);
    settings.language = language;
    Save();
}

void Preferences::SetSwitch(std::string_view name, bool& setting, bool on) {
    Analytics::OnPreferenceChange(name, on);
    setting = on;
    Save();
}

}  // namespace Daub

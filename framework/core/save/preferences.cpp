/*
 * Keeps the settings in memory, where the getters read them, and mirrors them in the key-value
 * store. Waking loads them; a change updates the copy in memory, then writes all five keys and
 * flushes. Switches are stored as 1 and 0.
 */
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

// The language key stands for the whole set, because Store writes all five keys together.
bool PreferencesExist() {
    return KeyValueStore::Current().Has(LANGUAGE_KEY);
}

bool LoadBool(const char* key) {
    return KeyValueStore::Current().GetInt(key) == 1;
}

void SaveBool(const char* key, bool value) {
    KeyValueStore::Current().SetInt(key, value ? 1 : 0);
}

}  // namespace

void Preferences::Awake() {
    Singleton::SetInstance(this, instance);
    Load();
}

void Preferences::Load() {
    // On a first run this stores the defaults held in `settings`, so that the reads below find
    // their keys.
    if (!PreferencesExist()) Save();
    settings = {.language = KeyValueStore::Current().GetString(LANGUAGE_KEY),
                .sound = LoadBool(SOUND_KEY),
                .music = LoadBool(MUSIC_KEY),
                .notifications = LoadBool(NOTIFICATIONS_KEY),
                .vibration = LoadBool(VIBRATION_KEY)};
}

void Preferences::Store(const Settings& values) {
    KeyValueStore::Current().SetString(LANGUAGE_KEY, values.language);
    SaveBool(SOUND_KEY, values.sound);
    SaveBool(MUSIC_KEY, values.music);
    SaveBool(NOTIFICATIONS_KEY, values.notifications);
    SaveBool(VIBRATION_KEY, values.vibration);
}

void Preferences::Save() const {
    Store(settings);
    KeyValueStore::Current().Flush();
}

void Preferences::SetLanguage(const std::string& language) {
    // Choosing the language already in force is saved again but not reported.
    if (language != settings.language) Analytics::OnPreferenceChange("Language", language);
    settings.language = language;
    Save();
}

// `setting` must be a field of `settings`, since Save writes that struct; assigned after Save, the
// new value would miss the store.
void Preferences::SetSwitch(std::string_view name, bool& setting, bool on) {
    Analytics::OnPreferenceChange(name, on);
    setting = on;
    Save();
}

}  // namespace Daub

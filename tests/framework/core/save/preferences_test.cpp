/*
 * Checks that changed preferences are sent to analytics and survive a restart, and that a damaged
 * store falls back to defaults. Both helpers imitate the next start by building Preferences anew
 * over an empty in-memory store.
 */
#include "framework/core/save/preferences.h"

#include "engine/files/disk.h"
#include "engine/files/key_value_store.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

class PreferencesTest : public FrameworkTest {
protected:
    // As at the next start.
    Preferences& Reload() {
        // Drops what the old store held in memory, so the values can only come back from its file.
        KeyValueStore::Current() = KeyValueStore();
        return Spawn<Preferences>();
    }
    Preferences& ReloadFrom(std::string_view text) {
        Disk::Current()->WriteAtomically(dataDir.Path() + "/" + KeyValueStore::FILE_NAME, text);
        return Reload();
    }
};

TEST_F(PreferencesTest, ChangesAreReportedAndKept) {
    Preferences& preferences = *Preferences::instance;
    preferences.SetSound(true);
    // English is already the language, so no event is expected for it.
    preferences.SetLanguage("English");
    preferences.SetLanguage("Dutch");
    preferences.SetVibration(false);
    EXPECT_THAT(analytics->events, testing::ElementsAre("Preferences:Sound:On 1", "Preferences:Language:Dutch 1",
                                                        "Preferences:Vibration:Off 1"));
    const Preferences& reloaded = Reload();
    EXPECT_EQ(reloaded.GetLanguage(), "Dutch");
    EXPECT_TRUE(reloaded.IsSoundOn());
    EXPECT_FALSE(reloaded.IsVibrationOn());
}

TEST_F(PreferencesTest, ADamagedStoreGivesTheDefaultsAndAnOddValueIsOff) {
    // The last text breaks off after a readable "Dutch", yet English is expected: a damaged store
    // is dropped whole.
    for (const char* damaged : {"", "[1]", R"({"language": "Dutch", "sound": )"}) {
        const Preferences& preferences = ReloadFrom(damaged);
        EXPECT_EQ(preferences.GetLanguage(), "English");
        EXPECT_TRUE(preferences.IsSoundOn());
    }
    // Only a proper 1 counts as on. 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32
    // bits.
    const Preferences& odd =
        ReloadFrom(R"({"language": "Dutch", "sound": 2, "music": "1", "notifications": 4294967297})");
    EXPECT_FALSE(odd.IsSoundOn() || odd.IsMusicOn() || odd.AreNotificationsOn() || odd.IsVibrationOn());
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace

}  // namespace Daub

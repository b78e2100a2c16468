/*
 * Checks the bookkeeping of skins: which are locked, new or worn, which events announce a change,
 * and what is saved. The fixture sets up a single small pack and notes unlock and change events as
 * text. Save files are read during Start or Load, so a test has to put them in place before that.
 * The file written afterwards is compared as a whole with the bytes that SkinsFile builds.
 */
#include "framework/skins/skins_manager.h"

#include <cerrno>
#include <climits>

#include "engine/files/disk.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/game_save.h"
#include "game/scenes/skins/skin_catalogue.h"
#include "tests/support/framework_test.h"
#include "tests/support/save_bytes.h"

namespace Daub {
namespace {

// The file of the fixture's pack, in which the default skin is as every player has it.
template <class... Fields>
Bytes SkinsFile(const char* current, Fields... otherSkins) {
    // After the worn skin and the count of skins, each skin has four fields: its id, whether it is
    // locked, whether it has stopped being new, and its challenge's progress. So "bee", false,
    // true, 1 is an unlocked bee that has been worn, with a progress of 1.
    return SaveBytes(100, 1, "ball", current, 3, "default", false, true, 0, otherSkins...);
}

class SkinsManagerTest : public FrameworkTest {
protected:
    SkinsManagerTest()
        : FrameworkTest({R"(skins.skinPacks=[{"id": "ball", "skins": ["default", "bee", "frog"], "prices": [50, 100],
            "customSkins": ["limited-moves"], "menuRotation": [0, 0, 0], "menuElementAnimation": "NONE",
            "legacySaveFile": "old.bin"}])"}) {
        EventManager::AddListener<Events::Skins::SkinUnlocked>(
            &listener, [this](const Events::Skins::SkinUnlocked& skin) { events.push_back("unlocked " + skin.id); });
        EventManager::AddListener<Events::Skins::SkinChanged>(
            &listener,
            [this](const Events::Skins::SkinChanged& worn) { events.push_back("wearing " + worn.skin.GetId()); });
    }

    SkinsManager& Start() { return Load<SkinsManager>(FindSkinTemplate); }

    Tracked listener;
    std::vector<std::string> events;
};

TEST_F(SkinsManagerTest, ASkinIsUnlockedOnceAndIsNewUntilItIsWorn) {
    SkinsManager& skins = Start();
    EXPECT_EQ(SaveFile("skins.bin"), SkinsFile("default", "bee", true, false, 0, "frog", true, false, 0));
    EXPECT_EQ(skins.GetSkinPrice("ball", 0), 50);
    // The pack lists two prices, so index 5 lies past the end and gets the last one.
    EXPECT_EQ(skins.GetSkinPrice("ball", 5), 100);

    // Reaching the same progress twice must unlock only once, which the single "unlocked bee"
    // below confirms.
    for (int i = 0; i < 2; ++i) skins.FindChallenge("ball", "bee")->SetProgress(1);
    EXPECT_EQ(skins.GetNewUnplayedSkinCount(), 1);
    // Wearing the worn skin again raises no event, and the custom skin "limited-moves" neither
    // raises one nor replaces bee in the save.
    for (const char* id : {"bee", "bee", "limited-moves"}) skins.SetCurrentSkin("ball", id);
    EXPECT_EQ(skins.GetNewUnplayedSkinCount(), 0);
    EXPECT_THAT(events, testing::ElementsAre("unlocked bee", "wearing bee"));
    EXPECT_EQ(SaveFile("skins.bin"), SkinsFile("bee", "bee", false, true, 1, "frog", true, false, 0));

    DebugConsole::Execute("lockall");
    // The default skin stays unlocked, and bee stays worn and keeps its progress although it is
    // locked again.
    EXPECT_EQ(skins.GetLockedSkinCount(), 2);
    DebugConsole::Execute("unlock ball frog");
    EXPECT_EQ(SaveFile("skins.bin"), SkinsFile("bee", "bee", true, false, 1, "frog", false, true, 0));
}

TEST_F(SkinsManagerTest, AnUnlockDuringTheLoadKeepsTheSkinsAfterItAndStrangersAreSkipped) {
    // The bee is saved as locked with its challenge already met, so it is unlocked in the middle
    // of reading. The fields of the unknown "fez" and "gone" still have to be read past, or frog
    // would be read from the wrong place. As the worn skin is unknown too, the default takes its
    // place.
    PutSaveFile("skins.bin", SaveBytes(100, 2, "hat", "fez", 1, "fez", false, true, 1,                   //
                                       "ball", "gone", 3, "bee", true, true, 1, "gone", false, true, 1,  //
                                       "frog", false, true, 1));
    Start();
    EXPECT_THAT(events, testing::ElementsAre("unlocked bee"));
    EXPECT_EQ(SaveFile("skins.bin"), SkinsFile("default", "bee", false, false, 1, "frog", false, true, 1));
}

TEST_F(SkinsManagerTest, ASkinThatACloudSaveTookBackCanBeBoughtAgain) {
    SkinsManager& skins = Start();
    const Bytes before = SaveFile("skins.bin");
    skins.FindChallenge("ball", "bee")->SetProgress(1);
    // Puts back the file from before the unlock. The event then makes the manager take over its
    // state, and the challenge must be able to unlock the skin once more.
    PutSaveFile("skins.bin", before);
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    ASSERT_TRUE(skins.FindSkin("ball", "bee")->IsLocked());
    skins.FindChallenge("ball", "bee")->SetProgress(1);
    EXPECT_FALSE(skins.FindSkin("ball", "bee")->IsLocked());
}

TEST_F(SkinsManagerTest, ALegacyFileIsDeletedOnlyOnceItsContentIsSafe) {
    class FullDisk final : public Disk {
        long Write(int /*file*/, std::span<const uint8_t> /*data*/) override {
            errno = ENOSPC;
            return -1;
        }
    };
    PutSaveFile("old.bin", SaveBytes(99, "frog", 1, "frog", false, true, 1));
    const auto sound = std::exchange(Disk::Current(), std::make_shared<FullDisk>());
    SkinsManager& skins = Start();
    Disk::Current() = sound;
    EXPECT_TRUE(GameSave::Exists("old.bin"));

    // The same load with a working disk: the content now reaches skins.bin, and only then does the
    // old file go.
    skins.Load();
    EXPECT_FALSE(GameSave::Exists("old.bin"));
    EXPECT_EQ(SaveFile("skins.bin"), SkinsFile("frog", "bee", true, false, 0, "frog", false, true, 1));

    // This legacy file lists no skins, and skins.bin exists by now. The load leaves it where it
    // is.
    PutSaveFile("old.bin", SaveBytes(100, "bee", 0));
    skins.Load();
    EXPECT_TRUE(GameSave::Exists("old.bin"));
}

TEST_F(SkinsManagerTest, HugeCountsInADamagedFileEndPromptly) {
    // Both the count of packs and the count of skins claim over two billion entries, but the data
    // ends after one skin. What was read up to there is kept, and the bound on errors shows that
    // reading stops instead of reporting each absent entry.
    PutSaveFile("skins.bin", SaveBytes(100, INT_MAX, "ball", "bee", INT_MAX, "bee", false, true, 1));
    EXPECT_EQ(Start().GetCurrentSkin("ball")->GetId(), "bee");
    EXPECT_LT(log.errors.size(), 200U);
}

}  // namespace
}  // namespace Daub

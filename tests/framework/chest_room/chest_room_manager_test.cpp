/*
 * Exercises the rules of the chest room without its menu: how keys are gained and spent, how often
 * a level holds one, and what the chests give. The fixture spawns the level, challenge and skin
 * managers before it loads the chest manager. Tests then drive that manager through events, direct
 * calls and debug console commands. A visit is one session followed by a draw for each chest.
 */
#include "framework/chest_room/chest_room_manager.h"

#include <set>

#include "framework/core/debug/debug_console.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/skins/skins_manager.h"
#include "game/scenes/skins/skin_catalogue.h"
#include "game/scenes/sound_configs.h"
#include "tests/support/framework_test.h"
#include "tests/support/save_bytes.h"

namespace Daub {
namespace {

using namespace Events::ChestRoom;
using testing::ElementsAre;

class ChestRoomTest : public FrameworkTest {
protected:
    explicit ChestRoomTest(std::vector<std::string> settings = {}) : FrameworkTest(std::move(settings)) {
        Spawn<LevelManager>();
        Spawn<ChallengesManager>();
        Spawn<SkinsManager>(FindSkinTemplate);
        chests = Load<ChestRoomManager>(ChestRoomSfxConfig());
    }

    // Opens all nine chests. A skin is named by its pack.
    std::multiset<std::string> Visit() {
        // Strings sort as text and the order of drawing is lost, so "100" comes before "15" in the
        // expected lists.
        std::multiset<std::string> prizes;
        chests->StartSession();
        for (int i = 0; i < ChestRoomConfig::CHEST_COUNT; ++i) {
            const ChestRoomManager::RewardToken prize = chests->GetReward();
            const auto* skin = std::get_if<ChestRoomManager::SpecialReward>(&prize);
            prizes.insert(skin ? skin->skinType
                               : std::to_string(std::get<ChestRoomManager::CommonReward>(prize).value));
        }
        return prizes;
    }

    Ref<ChestRoomManager> chests;
};

TEST_F(ChestRoomTest, KeysStayBetweenNoneAndThree) {
    std::vector<int> announced;
    EventManager::AddListener<KeyCountChanged>(
        chests.Get(), [&announced](const KeyCountChanged& change) { announced.push_back(change.keyCount); });
    for (int i = 0; i < 4; ++i) EventManager::Call<AddKey>();
    EXPECT_TRUE(chests->IsChestAvailable());
    EXPECT_EQ(SaveFile("chestroom.bin"), SaveBytes(0, 3));
    // Adding keys announced nothing, and the fourth consumption finds none left and is silent too.
    // What remains is 2, 1, 0 and the 3 of the refill.
    for (int i = 0; i < 4; ++i) EventManager::Call<ConsumeKey>();
    EventManager::Call<RefillKey>();
    EXPECT_THAT(announced, ElementsAre(2, 1, 0, 3));
}

TEST_F(ChestRoomTest, TheRoomOpensAboutEveryTenLevels) {
    int visits = 0;
    for (int level = 0; level < 600; ++level) {
        RestartLevel();
        if (chests->IsKeyAvailable()) EventManager::Call<AddKey>();
        if (!chests->IsChestAvailable()) continue;
        ++visits;
        // Each visit has to be earned from zero keys again; at about ten levels apiece, 600 levels
        // give 60.
        chests->SetKeyCount(0);
    }
    EXPECT_NEAR(visits, 60, 7);
}

TEST_F(ChestRoomTest, AVisitGivesEveryRowOnceAndGemsForSkinsThatAreAllOwned) {
    EXPECT_THAT(Visit(), ElementsAre("100", "15", "20", "25", "30", "40", "50", "ball", "maze"));

    DebugConsole::Execute("unlockpack ball");
    // A locked bee does not bring the skin back: the ball row still pays 150 gems. A locked frog,
    // further down, does count as a possible prize.
    DebugConsole::Execute("lock ball bee");
    EXPECT_THAT(Visit(), ElementsAre("100", "15", "150", "20", "25", "30", "40", "50", "maze"));

    DebugConsole::Execute("unlockall");
    DebugConsole::Execute("lock ball frog");
    chests->StartSession();
    ASSERT_EQ(chests->GetPossibleSpecialReward().size(), 1U);
    EXPECT_EQ(chests->GetPossibleSpecialReward().front().skinId, "frog");

    DebugConsole::Execute("unlockall");
    EXPECT_EQ(Visit().count("150"), 2U);
}

TEST_F(ChestRoomTest, ASpecialRowWithoutAlternativeNeverNamesAMissingSkin) {
    using Type = ChestRoomConfig::RewardType;
    ChestPrizes prizes({{Type::SPECIAL, "skin", 1}, {Type::COMMON, "gems", 1, 20}}, {{"ball", {}}, {"maze", {"paws"}}});
    // Both draws pay 20, the special row included, and a third finds no row left.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(std::get<ChestPrizes::CommonReward>(prizes.Draw().value()).value, 20);
    EXPECT_FALSE(prizes.Draw());
}

class KeyChanceTest : public ChestRoomTest {
protected:
    // The settings pass through the constructor because the base constructor already loads the
    // chest manager, before this body could run.
    KeyChanceTest() : ChestRoomTest({"chest_room.keyProbabilities=[0,0]", "chest_room.startProbabilityIndex=0"}) {}

    bool NextLevelHasKey() {
        RestartLevel();
        return chests->IsKeyAvailable();
    }
};

TEST_F(KeyChanceTest, OnlyCommonLevelsCountTowardsAKeyAndHoldOne) {
    EventManager::Call<AddKey>();
    EXPECT_FALSE(NextLevelHasKey());
    ChallengesManager::instance->StartChallenge(0);
    // Challenge levels hold no key and do not advance the table. Its two zeros cover the common
    // levels before and after the challenge; beyond its end a key is certain and stays on offer,
    // until three are held.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(NextLevelHasKey());
    ChallengesManager::instance->SetTryOver();
    EXPECT_FALSE(NextLevelHasKey());
    EXPECT_TRUE(NextLevelHasKey());
    EXPECT_TRUE(NextLevelHasKey());
    chests->SetKeyCount(3);
    EXPECT_FALSE(NextLevelHasKey());
}

}  // namespace
}  // namespace Daub

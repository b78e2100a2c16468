/*
 * Plays chest room visits in the running game by sending short scripts of taps, waits, console
 * commands and ad outcomes. A test reaches the room from the win menu or through EnterRoom, which
 * sets three keys and opens the menu directly. Both ways note the gem count on arrival, and
 * GemsWon measures against it. The tests then tap chests, refill keys by video or leave, and
 * compare the chests shown with the gems, skins and keys the player ends up with.
 */
#include "framework/chest_room/chest_room_menu.h"

#include <fmt/core.h>

#include "framework/core/startup/scene_transition_manager.h"
#include "framework/skins/skins_manager.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_test.h"

namespace Daub {
namespace {

// Of the shipped table's rows.
constexpr int ALL_GEMS = 280;
// Paid for a skin row when no skin is left to give. The 280 above are 100 + 50 + 40 + 30 + 25 + 20
// + 15.
constexpr int GEMS_FOR_A_SKIN = 150;

class ChestRoomMenuTest : public GameTest {
protected:
    void TakeTheOffer() {
        Play("until shown WinMenu/ChestRoomButton\nwait 1\ntap WinMenu/ChestRoomButton\nwait 1");
        gemsAtTheDoor = Number("gems");
    }
    void EnterRoom() {
        Play("enter\nconsole setkeys 3\nwait 7");
        UiManager::instance->Invoke("ShowChestRoomMenu");
        Play("wait 0.1");
        gemsAtTheDoor = Number("gems");
    }
    void TapChests(std::initializer_list<int> chests, double pause = 0) {
        for (const int chest : chests) Play(fmt::format("tap Chest{}/Button\nwait {}", chest, pause));
    }
    void Refill() { Play("until shown KeyRefillButton\nwait 1\ntap KeyRefillButton\nad finish\nwait 1"); }
    void OpenAllNine() {
        // Three keys open three chests, so nine need two refills. The pauses of 2.5, 0 and 0.5
        // cover both slow and hurried tapping.
        TapChests({1, 2, 3}, 2.5);
        Refill();
        TapChests({4, 5, 6});
        Refill();
        TapChests({7, 8, 9}, 0.5);
        Play("until shown ChestRoomMenu/NextButton\nwait 1");
        EXPECT_FALSE(IsShown("KeyRefillButton"));
    }

    int GemsWon() { return Number("gems") - gemsAtTheDoor; }
    static int SkinsWon() { return SkinsManager::instance->GetNewUnplayedSkinCount(); }
    int CountShown(const char* part) {
        int count = 0;
        for (int chest = 1; chest <= 9; ++chest) count += IsShown(fmt::format("Chest{}/{}", chest, part)) ? 1 : 0;
        return count;
    }

    int gemsAtTheDoor = 0;
};

TEST_F(ChestRoomMenuTest, ThreeKeysFromTheMazesAndTwoVideosOpenEveryChest) {
    options.settings = {"chest_room.keyProbabilities=[]", "common_ui.showLevelRewardsMultiplier=false"};
    Play("enter\nsolve");
    // With an empty probability table each common level holds a key. The limit of ten ends the
    // loop even if keys fail to arrive.
    for (int level = 0; level < 10 && Number("keys") < 3; ++level) Play("next\nsolve");
    Play("until shown WinMenu/RewardButton\nwait 1\ntap WinMenu/RewardButton");
    TakeTheOffer();
    Play("key Escape\nwait 1");
    EXPECT_EQ(State("screens"), "ChestRoomMenu");

    OpenAllNine();
    EXPECT_EQ(CountShown("Reward/Gem"), 7);
    Play("tap ChestRoomMenu/NextButton\nenter");
    EXPECT_EQ(State("kind"), "COMMON");

    // gemsAtTheDoor belongs to the fixture and outlasts the restart, so the check after it proves
    // that the prizes were saved.
    Restart();
    Play("enter");
    EXPECT_EQ(GemsWon(), ALL_GEMS);
    EXPECT_EQ(Number("keys"), 0);
    for (const char* pack : {"ball", "maze"}) {
        EXPECT_EQ(SkinsManager::instance->GetLockedSkinsOnPages(pack, 2, 1).size(), 8) << pack;
    }
}

TEST_F(ChestRoomMenuTest, WithoutAdsThreeChestsOpenHoweverManyAreTappedAndTheRoomIsFreshTheNextTime) {
    options.settings = {"app.ads=false"};
    for (int visit = 0; visit < 2; ++visit) {
        EnterRoom();
        // The second taps on 9 and 5 cost nothing, so the three keys go to 9, 5 and 1. They are
        // spent at once, before any reward is visible.
        TapChests({9, 9, 5, 5, 1, 2, 3});
        EXPECT_EQ(Number("keys"), 0);
        EXPECT_EQ(CountShown("Reward"), 0);
        Play("until shown ChestRoomMenu/NextButton\nwait 1");
        EXPECT_EQ(CountShown("Reward"), 3);
        EXPECT_EQ(CountShown("Closed"), 6);
        Play("tap ChestRoomMenu/NextButton");
    }
}

TEST_F(ChestRoomMenuTest, AnAbortedVideoGivesNoKeysAndLeavesTheWayOut) {
    EnterRoom();
    TapChests({1, 2, 3});
    Play("until shown KeyRefillButton\nwait 1");
    EXPECT_FALSE(IsShown("ChestRoomMenu/NoThanksButton"));
    Play("tap KeyRefillButton\nad abort\nwait 1\ntap MessageBox/CloseButton\nwait 3");
    // There is still no key, so chest 4 stays shut and the count remains three.
    TapChests({4}, 3);
    EXPECT_EQ(CountShown("Reward"), 3);
    Play("tap ChestRoomMenu/NoThanksButton\nenter");
    EXPECT_EQ(Number("keys"), 0);
}

TEST_F(ChestRoomMenuTest, GemsStandInOnceEverySkinIsOwned) {
    Play("enter\nconsole unlockall");
    EnterRoom();
    EXPECT_FALSE(IsShown("ChestRoomMenu/TopBar"));
    OpenAllNine();
    EXPECT_EQ(GemsWon(), ALL_GEMS + 2 * GEMS_FOR_A_SKIN);
    Play("tap ChestRoomMenu/NextButton\nenter\nsolve\nnext");
}

TEST_F(ChestRoomMenuTest, TheBestPrizesAreTheSkinsThatAreLeftToWin) {
    struct Case {
        const char* skins;
        const char* title;
        bool first, second;
    };
    // The visits follow each other in one game, which is why the second case unlocks everything
    // before it locks frog again. A single remaining skin takes the First slot under a larger
    // title; with none left the bar is hidden.
    const std::vector<Case> cases{
        {"", "BEST<size=46>\nPRIZES</size>", true, true},
        {"console unlockall\nconsole lock ball frog", "BEST<size=55>\nPRIZES</size>", true, false},
        {"console unlockall", nullptr, false, false},
    };
    options.settings = {"app.ads=false"};
    for (const Case& visit : cases) {
        SCOPED_TRACE(visit.skins);
        Play(std::string("enter\n") + visit.skins);
        EnterRoom();
        EXPECT_EQ(IsShown("ChestRoomMenu/TopBar"), visit.title != nullptr);
        if (visit.title) EXPECT_EQ(Play("text SpecialRewards/Title"), visit.title);
        EXPECT_EQ(IsShown("SpecialRewards/First"), visit.first);
        EXPECT_EQ(IsShown("SpecialRewards/Second"), visit.second);
        if (visit.first && !visit.second) EXPECT_EQ(Play("tree SpecialRewards/First/Item"), "Item\n  frog");
        TapChests({1, 2, 3});
        Play("until shown ChestRoomMenu/NextButton\nwait 1\ntap ChestRoomMenu/NextButton");
    }
}

TEST_F(ChestRoomMenuTest, DrawnPrizesArePaidOnceHoweverTheOpeningIsInterrupted) {
    // So heavy that the first three draws are the skin and the two 50s.
    std::string rows = R"({"type": "SPECIAL", "name": "", "coefficient": 1000})";
    // Together with the skin this makes nine rows, one for each chest. The doubled braces are how
    // fmt writes single ones.
    for (int i = 0; i < 8; ++i) {
        rows += fmt::format(R"(, {{"type": "COMMON", "name": "", "coefficient": {}, "commonValue": 50}})",
                            i < 2 ? 1000 : 0.001);
    }
    options.settings = {"chest_room.rewards=[" + rows + "]"};
    const std::vector<std::function<void()>> interruptions{
        [] { SceneTransitionManager::instance->RestartGameScene(); },
        [this] { Restart(); },
        [this] {
            // Coming back from the background pays the prizes while the room is still open;
            // leaving it afterwards must not pay them again.
            Play("background 60");
            EXPECT_EQ(GemsWon(), 100) << "the game might not have come back";
            Play("until shown ChestRoomMenu/NoThanksButton\ntap ChestRoomMenu/NoThanksButton");
        },
    };
    // Doubles as the expected number of skins: each visit wins one more, while EnterRoom takes a
    // new gem baseline every time.
    int visits = 0;
    for (const auto& interrupt : interruptions) {
        SCOPED_TRACE(++visits);
        EnterRoom();
        TapChests({1, 2, 3});
        // The chests are tapped but nothing is paid yet, so the interruption falls between draw
        // and payment.
        EXPECT_EQ(GemsWon(), 0);
        interrupt();
        Play("enter\nwait 3");
        EXPECT_EQ(GemsWon(), 100);
        EXPECT_EQ(SkinsWon(), visits);
        EXPECT_EQ(Number("keys"), 0);
    }
}

}  // namespace
}  // namespace Daub

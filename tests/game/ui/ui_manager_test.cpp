#include "framework/core/events/event_manager.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"
#include "tests/support/hud_test.h"

namespace Daub {
namespace {

using LevelFlowTest = HudTest;

TEST_F(LevelFlowTest, TheHomeScreenMakesWayForTheLevelsButtons) {
    Play("enter");
    EXPECT_EQ(State("screens"), "StartMenu,LevelNumberIndicator");
    EXPECT_EQ(Play("text LevelNumberIndicator"), "Level 1");
    EXPECT_TRUE(IsShown("Inventory/Gems") && IsShown("Inventory/Keys"));

    Play("tap 0.5 0.5\nwait 0.3");
    EXPECT_EQ(State("screens"), "LevelNumberIndicator");
    Play("wait 0.3");
    EXPECT_EQ(State("screens"), "LevelNumberIndicator,InGameMenu");

    Play("solve\nuntil shown Flash 1\nuntil hidden Flash 1");
    EXPECT_FALSE(IsShown("InGameMenu") || IsShown("LevelNumberIndicator"));
}

TEST_F(LevelFlowTest, TheLevelsButtonsStayAwayAfterAQuickEndAndWithoutAds) {
    Play("enter\ntap 0.5 0.5\nconsole fail\nwait 2");
    EXPECT_EQ(State("screens"), "LevelNumberIndicator,FailMenu");

    Quit();
    options.settings.emplace_back("app.ads=false");
    Play("enter\ntap 0.5 0.5\nwait 2");
    EXPECT_EQ(State("screens"), "LevelNumberIndicator");
}

TEST_F(LevelFlowTest, NothingShowsOverTheRoadMap) {
    Play("enter\nconsole level 3\nwait 2");
    EXPECT_EQ(State("screens"), "");
    EXPECT_FALSE(IsShown("Inventory/Gems"));
    Play("enter");
    EXPECT_EQ(State("screens"), "StartMenu,LevelNumberIndicator");

    Play("console challenge 0\nenter\nconsole level 7\nenter\ntap ChallengeStartMenu/HomeButton\nwait 2");
    EXPECT_EQ(State("screens"), "");
}

TEST_F(LevelFlowTest, AFeatureThatIsLeftAtOnceGivesTheWholeHomeScreenBack) {
    GoToLevel(12);
    for (const char* feature : {"Skins", "Roulette", "Missions", "Challenge"}) {
        Play(fmt::format("wait 1\ntap StartMenu/{}\nkey Escape\nwait 1", feature));
        for (const char* part : {"StartMenu/Skins", "LevelNumberIndicator", "Inventory/Gems", "Inventory/Keys"}) {
            EXPECT_TRUE(IsShown(part)) << part << " after " << feature;
        }
    }
}

TEST_F(LevelFlowTest, ABonusLevelHasABannerForAWhileAndNoKeys) {
    Play("enter\nconsole bonus 1\nenter");
    EXPECT_EQ(State("screens"), "BonusLevelGroup");
    EXPECT_TRUE(IsShown("Inventory/Gems"));
    EXPECT_FALSE(IsShown("Inventory/Keys"));
    Play("tap 0.5 0.5\nwait 2.5");
    EXPECT_EQ(State("screens"), "");
}

TEST_F(LevelFlowTest, ABonusLevelWonBeforeItsBannerGetsNone) {
    Play("enter\ntap 0.5 0.5\nconsole bonus 1\nuntil phase READY_TO_PLAY");
    EventManager::Call<Events::Progression::Start>();
    Play("console win\nwait 1");
    EXPECT_EQ(State("screens"), "BonusWinMenu");
}

TEST_F(LevelFlowTest, AChallengeThatInterruptsABonusLevelEndsAsAChallenge) {
    Play("enter\nconsole bonus 1\nenter");
    ChallengesManager::instance->StartChallenge(0);
    Play("enter");
    ASSERT_TRUE(LevelManager::instance->bonusActivated);
    Play("solve\nwait 1");
    EXPECT_EQ(Number("gems"), 0) << "the bonus level's gems lay in the challenge";
    EXPECT_EQ(State("screens").find("BonusWinMenu"), std::string::npos);
    EXPECT_TRUE(IsShown("Inventory/Gems"));
}

}  // namespace
}  // namespace Daub

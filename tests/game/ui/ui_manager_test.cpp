/*
 * Plays scripts through the whole game and checks which screens stand open afterwards.
 * State("screens") gives them as one comma-separated string, so each comparison also proves that
 * nothing else is open, and an empty string means none. The flow tests go from the home screen
 * into levels, bonus levels, challenges and the road map; the last test presses Escape in several
 * of these places.
 */
#include "framework/core/events/event_manager.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/road_map/road_map.h"
#include "tests/support/result_test.h"

namespace Daub {
namespace {

using LevelFlowTest = HudTest;

TEST_F(LevelFlowTest, TheHomeScreenMakesWayForTheLevelsButtons) {
    Play("enter");
    EXPECT_EQ(State("screens"), "StartMenu,LevelNumberIndicator");
    EXPECT_EQ(Play("text LevelNumberIndicator"), "Level 1");
    EXPECT_TRUE(IsShown("Inventory/Gems") && IsShown("Inventory/Keys"));

    // The level's buttons come with a delay: 0.3 seconds after the tap the home screen has gone
    // and InGameMenu is not there yet, 0.6 seconds after it InGameMenu is.
    Play("tap 0.5 0.5\nwait 0.3");
    EXPECT_EQ(State("screens"), "LevelNumberIndicator");
    Play("wait 0.3");
    EXPECT_EQ(State("screens"), "LevelNumberIndicator,InGameMenu");

    Play("solve\nuntil shown Flash 1\nuntil hidden Flash 1");
    EXPECT_FALSE(IsShown("InGameMenu") || IsShown("LevelNumberIndicator"));
}

TEST_F(LevelFlowTest, TheLevelsButtonsStayAwayAfterAQuickEndAndWithoutAds) {
    // The level fails right after the tap, before InGameMenu is due. Two seconds are well past its
    // delay, so a late arrival would show up in the list.
    Play("enter\ntap 0.5 0.5\nconsole fail\nwait 2");
    EXPECT_EQ(State("screens"), "LevelNumberIndicator,FailMenu");

    // Options are read at launch, so the game has to quit before the setting is added.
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
        // Escape follows the tap with no wait between them, so the feature is left while it is
        // still opening. The wait at the start lets the previous round settle.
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
    // The start is announced by hand and the win follows at once, which leaves the banner no time
    // to appear. BonusLevelGroup would otherwise stand in the list below.
    EventManager::Call<Events::Progression::Start>();
    Play("console win\nwait 1");
    EXPECT_EQ(State("screens"), "BonusWinMenu");
}

TEST_F(LevelFlowTest, AChallengeThatInterruptsABonusLevelEndsAsAChallenge) {
    Play("enter\nconsole bonus 1\nenter");
    ChallengesManager::instance->StartChallenge(0);
    Play("enter");
    // The bonus flag is still set while the challenge is played. Without that the checks below
    // would prove nothing.
    ASSERT_TRUE(LevelManager::instance->bonusActivated);
    Play("solve\nwait 1");
    EXPECT_EQ(Number("gems"), 0) << "the bonus level's gems lay in the challenge";
    EXPECT_EQ(State("screens").find("BonusWinMenu"), std::string::npos);
    EXPECT_TRUE(IsShown("Inventory/Gems"));
}

// The screens that the tests of the result screens and the feature screens leave out.
using BackKeyTest = ResultTest;

TEST_F(BackKeyTest, OnlyTheSettingsAndTheMessageBoxTakeItOnTheWayToAndThroughALevel) {
    struct Case {
        const char* screen;
        const char* script;
        // What is open after Escape, not before it: for the settings and the message, the home
        // screen beneath them.
        const char* screens;
        bool closes;
    };
    for (const auto& [screen, script, screens, closes] : {
             Case{"home", "enter", "StartMenu,LevelNumberIndicator", false},
             Case{"road map", "enter\nconsole level 3\nwait 2", "", false},
             Case{"level", "enter\ntap 0.5 0.5\nwait 1", "LevelNumberIndicator,InGameMenu", false},
             Case{"challenge start", "enter\nconsole challenge 0\nenter\nwait 0.5", "ChallengeStartMenu", false},
             Case{"settings", "enter\nwait 0.5\ntap SettingsButton\nwait 0.6", "StartMenu,LevelNumberIndicator", true},
             Case{"message", "enter\ndialog message\nwait 0.5", "StartMenu,LevelNumberIndicator", true},
         }) {
        SCOPED_TRACE(screen);
        Play(script);
        const std::string phase = State("phase");
        const bool roadMap = RoadMap::instance->IsVisible();
        // A counter that goes up by one when nothing in the game takes Escape. Only the difference
        // counts, hence the reading before the key.
        const int movesToBack = task->movesToBack;
        Play("key Escape\nwait 1");
        EXPECT_EQ(State("screens"), screens);
        EXPECT_EQ(State("phase"), phase);
        EXPECT_EQ(RoadMap::instance->IsVisible(), roadMap);
        EXPECT_EQ(task->movesToBack - movesToBack, closes ? 0 : 1);
        Quit();
    }
}

}  // namespace
}  // namespace Daub

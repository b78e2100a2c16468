/*
 * Plays the screens around a level that is running or lost: skipping, restarting, the joystick,
 * the second chance and the progress bar. Ads are fakes that a script starts, finishes or aborts,
 * so a test decides what happens during one and after it. WaitForAds comes first where a button
 * depends on an ad being ready. The fixture can lose a level in two ways, by using up the moves of
 * a challenge or by sending the event directly with a chosen percentage.
 */
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/events/event_manager.h"
#include "framework/progression/progression_events.h"
#include "tests/support/hud_test.h"

namespace Daub {
namespace {

class LevelScreensTest : public HudTest {
protected:
    // The first challenge starts in a straight corridor.
    void WasteTheMovesOfAChallenge() {
        // Up and down take turns, so the ball always has room to move back. The bound of 40 ends
        // the loop if the level never fails.
        for (int move = 0; move < 40 && State("phase") != "FAILED"; ++move) {
            Play(move % 2 == 0 ? "swipe U\nwait 0.5" : "swipe D\nwait 0.5");
        }
        Play("until shown FailMenu 1\nwait 0.6");
    }
    void FailAt(int percent) {
        Play("enter\ntap 0.5 0.5");
        // Sent straight to the game, so the percentage is exact and does not depend on how the
        // level was played.
        EventManager::Call(Events::Progression::Fail{percent, true});
        Play("wait 1.2");
    }
};

TEST_F(LevelScreensTest, SkipWinsTheLevelOnlyForAWholeAd) {
    WaitForAds();
    Play("tap 0.5 0.5\nwait 1\ntap SkipButton\nuntil ad rewarded");
    // The game stands still during the ad. Both ways out of the ad have to set the time back to
    // full speed, or the next screen would hang.
    EXPECT_LT(Time::Scale(), 0.01F);
    Play("ad abort\nwait 1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(State("phase"), "PLAYING");

    Play("key Escape\nwait 7\ntap SkipButton\nad finish\nuntil phase WON 2");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelScreensTest, RestartBeginsTheLevelAnewAndSkipNeedsAnAdAtTheShowing) {
    int announced = 0;
    Tracked listener;
    // No ad is ready when this showing begins, and the button stays away even after eight seconds.
    // The restarted level finds one and shows the button within a second of the first swipe.
    Play("enter\nswipe R\nwait 8");
    EXPECT_FALSE(IsShown("SkipButton"));

    EventManager::AddListener<Events::Progression::Restart>(&listener, [&] { ++announced; });
    Play("key Escape\ntap RestartButton\nenter");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Number("moves"), 0);
    Play("swipe R\nuntil shown SkipButton 1");
}

TEST_F(LevelScreensTest, TheJoystickIsDrawnUnderTheFingerAndFadesAfterIt) {
    options.settings = {
        R"(app.joystickConfig={"enabled":true,"dynamic":true,"radius":50,"deadZone":0.1,"show":true,"alpha":0.5})"};
    // The drag starts and ends at the same point, which holds the finger still long enough to
    // measure the joystick there.
    Play("enter\ntap 0.5 0.5\nwait 1\ndrag 0.25 0.75 0.25 0.75 0.3");
    const UiRect& background = ObjectView::Require("Joystick/Background").GetRect();
    EXPECT_TRUE(IsShown("Joystick/Background"));
    EXPECT_EQ(background.Size(), Vec2(175));
    EXPECT_NEAR(background.AnchoredPosition().y, 320, 2);
    Play("until hidden Joystick/Background 0.15");
}

TEST_F(LevelScreensTest, AChallengeCanBeRevivedTwice) {
    WaitForAds();
    Play("console challenge 0\nenter");
    for (int revive = 0; revive < 2; ++revive) {
        WasteTheMovesOfAChallenge();
        Play("tap FailMenu/AdButton\nad finish\nuntil phase PLAYING 1\nwait 7");
        // No screen is open after a revive, so play really goes on.
        EXPECT_EQ(State("screens"), "");
    }
    // The third failure no longer has an offer. The banner then names the challenge, and the
    // button leads home.
    WasteTheMovesOfAChallenge();
    EXPECT_FALSE(IsShown("SecondChance"));
    EXPECT_EQ(Play("text Banner/Texts/Text\ntext Banner/Texts/LevelNumber\ntext FailMenu/DeclineButton"),
              "Challenge\nFailed\n1\nTap to go home");
}

TEST_F(LevelScreensTest, TheSecondChanceRunsOutUnlessItsAdWasTried) {
    WaitForAds();
    FailAt(35);
    EXPECT_EQ(Play("text ProgressInfo"), "35% Completed");
    // The offer still stands after nine seconds and goes within the next one.
    Play("wait 9");
    EXPECT_TRUE(IsShown("SecondChance"));
    Play("until hidden SecondChance 1\ntap FailMenu/DeclineButton");

    // No progress leaves the text empty instead of showing 0%.
    FailAt(0);
    EXPECT_EQ(Play("text ProgressInfo"), "");
    // Once its ad has been tried, the offer has no time limit: it is still there after twelve
    // seconds, longer than an untouched one lasts.
    Play("tap FailMenu/AdButton\nad abort\nwait 12\nkey Escape\nwait 0.5");
    EXPECT_TRUE(IsShown("SecondChance"));
    Play("key Escape\nenter");
    EXPECT_EQ(State("screens"), "StartMenu,LevelNumberIndicator");
}

TEST_F(LevelScreensTest, AnAdThatOutlastsItsLevelLeavesTheNextOneAlone) {
    for (const char* request : {"tap SkipButton", "console fail\nwait 1.2\ntap FailMenu/AdButton"}) {
        WaitForAds();
        // The level changes while the ad is running, so the reward arrives for a level that has
        // gone. It must neither win nor revive the new level, whether it was asked for by skipping
        // or after a failure.
        Play(fmt::format("tap 0.5 0.5\nwait 1\n{}\nuntil ad rewarded\nconsole level 2\nad finish\nwait 1", request));
        EXPECT_EQ(State("phase"), "READY_TO_PLAY") << request;
        EXPECT_EQ(State("screens"), "StartMenu,LevelNumberIndicator") << request;
    }
}

TEST_F(LevelScreensTest, GoingHomeFromAFailedChallengeOffersItAgain) {
    for (const char* leave : {"tap FailMenu/DeclineButton", "key Escape"}) {
        Play("enter\nconsole challenge 0\nenter");
        WasteTheMovesOfAChallenge();
        EXPECT_EQ(Play(fmt::format("{}\nenter\ntext ChallengeBox/Title", leave)), "Challenge #1");
        EXPECT_TRUE(IsShown("ChallengeBox")) << leave;
        // The level at hand is an ordinary one again; the challenge is only offered in its box.
        EXPECT_EQ(State("kind"), "COMMON") << leave;
    }
}

TEST_F(LevelScreensTest, TheProgressBarMarksTheBestTryFromTenPercentOn) {
    const auto showBarAfter = [this](int percent) {
        FailAt(percent);
        Play("key Escape\nenter");
        SceneObject& bar = ObjectView::Require("LevelNumberIndicator/ProgressBar");
        // Switched on by hand so that the marker can be measured whether or not the home screen
        // shows the bar.
        bar.SetActive(true);
        Play("wait 0.1");
        return &bar;
    };
    showBarAfter(9);
    EXPECT_FALSE(IsShown("HighscoreMarker"));
    const SceneObject& bar = *showBarAfter(75);
    EXPECT_EQ(Play("text HighscoreMarker\ntext CurrentLevel\ntext NextLevel"), "75%\n1\n2");
    // The marker is placed from the middle of the bar, so 75% lies a quarter of the width to the
    // right: 50 units on a bar of 200.
    EXPECT_NEAR(bar.Child("HighscoreMarker").LocalPosition().x, bar.Child("Fill").GetRect().Size().x / 4, 0.1);

    EventManager::Call(Events::Progression::LevelProgressChanged{0.4F});
    Play("wait 0.4");
    EXPECT_FLOAT_EQ(bar.Child<Image>("Fill").fillAmount, 0.4F);
}

}  // namespace
}  // namespace Daub

/*
 * Plays the home screen as a player would and checks what comes of it: the button bar, the rate
 * button, the settings window and its switches. A test fills options first, because they take
 * effect when the game starts, then hands Play a script of taps, keys and waits. It reads the
 * outcome from State, IsShown and ObjectView, or from fakes that record opened links, vibrations
 * and cancelled schedules. Restart begins a new run, which shows what was stored. The waits
 * matter, since several effects come a fraction of a second after the press.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "framework/common_ui/start_menu.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/save/preferences.h"
#include "framework/core/ui/ui_manager_base.h"
#include "platform/notifications.h"
#include "platform/services.h"
#include "tests/support/fake_services.h"
#include "tests/support/result_test.h"

namespace Daub {
namespace {

class HomeScreenTest : public ResultTest {
protected:
    // The bar's height above its anchor, in layout units rather than pixels, so it can be compared
    // with a fixed number.
    static float BarHeight() { return ObjectView::Require("ButtonsBar").GetRect().AnchoredPosition().y; }
};

// Level 2 still has the hand and no bar. At level 9 the hand is gone and the missions are open,
// while the challenge shows the level it waits for. A tap on that locked button must neither open
// a screen nor start the level behind it. At level 10 the same button can be pressed.
TEST_F(HomeScreenTest, TheBarReplacesTheHandAtLevelThreeAndUnlocksLevelByLevel) {
    GoToLevel(2);
    Play("wait 1");
    EXPECT_FALSE(IsShown("ButtonsBar/Skins"));
    EXPECT_TRUE(IsShown("StartOverlay/Gesture"));

    GoToLevel(9);
    Play("wait 1");
    EXPECT_FALSE(IsShown("StartOverlay/Gesture") || IsShown("ButtonsBar/Missions/Lock"));
    EXPECT_EQ(Play("text ButtonsBar/Challenge/Lock/Text"), "Level 10");
    Play("tap ButtonsBar/Challenge\nwait 0.5");
    EXPECT_EQ(State("screens"), "StartMenu,LevelNumberIndicator");
    EXPECT_EQ(State("phase"), "READY_TO_PLAY");

    GoToLevel(10);
    EXPECT_TRUE(ObjectView::Require("ButtonsBar/Challenge").Get<Button>().interactable);
    EXPECT_EQ(ObjectView::Require("ButtonsBar").ChildCount(), 4);
}

TEST_F(HomeScreenTest, EveryKindOfButtonCanBeConfiguredAndTheBarDropsWithoutABanner) {
    // Builds the items of a JSON list, with a comma before each item but the first: {"type":
    // "RATE", "lockLevel": 0},{"type": "CHALLENGE", "lockLevel": 0} and so on.
    std::string rows;
    for (const char* type : {"RATE", "CHALLENGE", "SKINS", "IDLE", "ROULETTE", "REWARD", "MISSIONS"}) {
        rows += fmt::format(R"({}{{"type": "{}", "lockLevel": 0}})", rows.empty() ? "" : ",", type);
    }
    // A lock level of 0 and a minimum level of 1 open the bar and its buttons to a player who has
    // just begun, so no level has to be passed first.
    options.settings = {"common_ui.startMenuBottomButtons=[" + rows + "]", "common_ui.startMenuMinLevel=1",
                        "app.bannerAds=false"};
    Play("enter\nwait 1\ntap ButtonsBar/Idle");
    EXPECT_EQ(ObjectView::Require("ButtonsBar").ChildCount(), 7);
    EXPECT_FLOAT_EQ(BarHeight(), 15);
    EXPECT_FALSE(IsShown("StartMenu/BottomBar"));
    // Seven are wider than the screen, and shrink to fit it.
    Play("tap ButtonsBar/Missions\nwait 1");
    EXPECT_EQ(State("screens"), "DailyMissionsMenu");
}

// The two taps have no wait between them, so the second comes while the first is still being
// handled, and one link is opened. The third tap comes half a second later and counts again, which
// shows that the block on repeated presses is lifted.
TEST_F(HomeScreenTest, TwoQuickPressesOfTheRateButtonOpenTheStoreOnce) {
    options.settings = {R"(common_ui.startMenuBottomButtons=[{"type": "RATE", "lockLevel": 0}])",
                        "common_ui.startMenuMinLevel=1", "app.targetStore=GOOGLE_PLAY"};
    Play("enter\nwait 1\ntap ButtonsBar/Rate\ntap ButtonsBar/Rate\nwait 0.5");
    EXPECT_EQ(links->opened.size(), 1U);
    Play("tap ButtonsBar/Rate\nwait 0.5");
    EXPECT_EQ(links->opened.size(), 2U);
}

TEST_F(HomeScreenTest, EachShowingTakesAPressOfTheRateButtonAfresh) {
    options.settings = {R"(common_ui.startMenuBottomButtons=[{"type": "RATE", "lockLevel": 0}])",
                        "common_ui.startMenuMinLevel=1", "app.targetStore=GOOGLE_PLAY"};
    Play("enter\nwait 1\ntap ButtonsBar/Rate");
    // Showing the menu again while the first press is still pending begins a new showing, whose
    // own press must not be swallowed by the earlier one. Both presses reach the store, so two
    // links are expected.
    UiManagerBase::main->Show<StartMenu>(false, true, 1, 0.0F)->OnRateButtonPressed();
    Play("wait 0.5");
    EXPECT_EQ(links->opened.size(), 2U);
}

TEST_F(HomeScreenTest, ASwipeThatBeginsOnTheInvitationMovesTheBall) {
    // The drag runs sideways at one height, from 0.4 to 0.8 of the width, and starts on top of the
    // invitation. If the invitation kept the touch for itself, no move would be counted.
    Play("enter\ndrag 0.4 0.15 0.8 0.15 0.15\nwait 0.5");
    EXPECT_EQ(Number("moves"), 1);
}

TEST_F(HomeScreenTest, EveryWayOutOfTheSettingsLeadsHomeWithoutStartingTheLevel) {
    // The last way out is a tap on a bare point of the screen. A tap there could also begin play,
    // so the phase is checked as well as the screens.
    for (const std::string leave : {"key Escape", "tap SettingsMenu/CloseButton", "tap 0.5 0.8"}) {
        SCOPED_TRACE(leave);
        // The tap on the sound label lands inside the window and must not count as a tap beside
        // it, so the settings have to be still open afterwards.
        Play("enter\ntap SettingsButton\nwait 0.6\ntap SettingsMenu/Sound/Text");
        EXPECT_EQ(State("screens"), "SettingsMenu");
        Play(leave + "\nwait 0.6");
        EXPECT_EQ(State("screens"), "StartMenu,LevelNumberIndicator");
        EXPECT_EQ(State("phase"), "READY_TO_PLAY");
    }
}

TEST_F(HomeScreenTest, TheSwitchesChangeThePreferencesAndShowThemInTheNextRun) {
    // The test keeps its own share of the fake, so it can read the recorded vibrations while the
    // game uses the same object.
    const auto haptics = std::make_shared<FakeHaptics>();
    options.prepare = [haptics] { ProvideService<HapticsClient>(haptics); };
    Play("enter\ntap SettingsButton\nwait 0.6\ntap SoundButton\ntap NotificationsButton\ntap VibrationButton\nwait 1");
    // Drops what was recorded while the switches were turned off. What remains is the sample that
    // turning vibration back on gives, and there must be exactly one.
    haptics->vibrations.clear();
    Play("tap VibrationButton\nwait 0.5");
    EXPECT_THAT(haptics->vibrations, testing::ElementsAre("30 ms at 127"));

    Restart();
    Play("enter\ntap SettingsButton\nwait 0.6");
    // Sound and notifications were pressed once and are off; vibration was pressed twice and is on
    // again. The answers come in the order in which the script asks for them.
    EXPECT_EQ(Play("text SoundButton\ntext VibrationButton\ntext NotificationsButton"), "OFF\nON\nOFF");
    EXPECT_FALSE(Preferences::instance->IsSoundOn() || Preferences::instance->AreNotificationsOn());
}

// Counts how often the whole schedule is dropped, which turning the notifications off does.
struct CancelCountingNotifications final : NotificationsClient {
    // Grows only in CancelAllScheduled. The other methods do nothing and are here because the
    // interface asks for them.
    int cancels = 0;
    void RegisterChannel(const Channel& /*channel*/) override {}
    void SubscribeToReceived(std::function<void()> /*onReceived*/) override {}
    void Send(const Notification& /*notification*/, const std::string& /*channelId*/, int /*id*/) override {}
    void CancelScheduled(int /*id*/) override {}
    void CancelAllScheduled() override { ++cancels; }
    void CancelAllReceived() override {}
    int GetRespondedId() const override { return NO_ID; }
};

TEST_F(HomeScreenTest, QuickPressesChangeTheScheduleOnceAndCancelTheSampleOfVibration) {
    const auto haptics = std::make_shared<FakeHaptics>();
    const auto notifications = std::make_shared<CancelCountingNotifications>();
    options.prepare = [=] {
        ProvideService<HapticsClient>(haptics);
        ProvideService<NotificationsClient>(notifications);
    };
    // Vibration is turned off first, so that the later press turns it on and would give a sample.
    Play("enter\ntap SettingsButton\nwait 0.6\ntap VibrationButton\nwait 0.5");
    ASSERT_FALSE(Preferences::instance->IsVibrationOn());
    ASSERT_TRUE(Preferences::instance->AreNotificationsOn());
    // Start-up may already have dropped the schedule, so the checks below count from here and not
    // from zero.
    const int cancels = notifications->cancels;

    // Three presses take the notifications from on to off, on and off again. The schedule is still
    // untouched 0.15 seconds later and is dropped once within the next 0.1, so the work waits
    // until the presses have settled and follows the last state.
    Play("tap VibrationButton\ntap NotificationsButton\ntap NotificationsButton\ntap NotificationsButton\nwait 0.15");
    EXPECT_EQ(notifications->cancels, cancels);
    Play("wait 0.1");
    EXPECT_EQ(notifications->cancels, cancels + 1);
    EXPECT_TRUE(Preferences::instance->IsVibrationOn());
    EXPECT_FALSE(Preferences::instance->AreNotificationsOn());
    // The presses that followed at once cancelled the sample that vibration had coming, so nothing
    // at all was recorded in this run, although the switch did turn on.
    EXPECT_TRUE(haptics->vibrations.empty());
}

TEST_F(HomeScreenTest, TheFifthPressOnTheSettingsTitleOpensTheConsole) {
    Play("enter");
    for (int press = 1; press <= 5; ++press) {
        // Each round leaves the settings and opens them again, so the count of presses has to
        // outlive the window. In the first round Escape is pressed on the home screen, with no
        // settings open yet. Presses one to four must leave the console hidden.
        Play("key Escape\nwait 0.6\ntap SettingsButton\nwait 0.6\ntap SettingsMenu/ConsoleButton");
        EXPECT_EQ(DebugConsole::IsVisible(), press == 5);
    }
}

}  // namespace
}  // namespace Daub

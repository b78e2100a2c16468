/*
 * Drives the list of challenges and its two boxes by taps and the back key. OpenList first marks
 * challenges as finished in the manager and then opens the list, which shows them as finished,
 * open, waiting for a video or locked. The tests follow an entry through its box into the level
 * and back to the list. The manager's indices start at 0, the numbers on the screen at 1.
 */
#include "framework/progression/challenges_menu.h"

#include "engine/ui/image.h"
#include "framework/progression/challenges_manager.h"
#include "tests/support/result_test.h"

namespace Daub {
namespace {

void ExpectColor(Color actual, Color expected) {
    const Color gap = actual - expected;
    // Limits the sum of the four channel gaps, not each one: four gaps of 0.0002 pass at 0.0008,
    // while a single gap of 0.001 fails.
    EXPECT_LT(std::abs(gap.r) + std::abs(gap.g) + std::abs(gap.b) + std::abs(gap.a), 0.001F)
        << actual.r << " " << actual.g << " " << actual.b << " " << actual.a;
}

class ChallengesMenuTest : public ResultTest {
protected:
    void OpenList(int finished = 0) {
        WaitForAds();
        GoToLevel(10);
        // Done before the tap, so that the list is opened with these challenges already finished.
        for (int i = 0; i < finished; ++i) ChallengesManager::instance->GetChallenge(i).SetFinished(true);
        Play("wait 0.5\ntap StartMenu/Challenge\nwait 1.2");
    }
    static Color ColorOf(int number) {
        return ObjectView::Require(fmt::format("Challenge{}/Button", number)).Get<Image>().color;
    }
};

TEST_F(ChallengesMenuTest, EntriesShowTheirStateAndEveryThirdOpensForAVideo) {
    OpenList(2);
    ExpectColor(ColorOf(1), Color{0, 0.654902F, 1, 1} * 0.75F);
    ExpectColor(ColorOf(15), {0.28F, 0.28F, 0.28F, 1});
    ExpectColor(ChallengesMenu::GetOpenColor(6, 15), {0, 1, 0.3F, 1});
    ExpectColor(ChallengesMenu::GetOpenColor(12, 15), {1, 0.5F, 0, 1});
    for (const char* sign : {"Challenge2/CheckMark", "Challenge3/Video", "Challenge3/Number", "Challenge4/Lock"}) {
        EXPECT_TRUE(IsShown(sign)) << sign;
    }
    // Number 6 is a third entry too, but it is still locked: it shows no video sign and a tap
    // opens no box.
    Play("tap Challenge6/Button\nwait 0.3");
    for (const char* sign : {"Challenge3/CheckMark", "Challenge6/Video", "Challenge6/Number", "VideoBox"}) {
        EXPECT_FALSE(IsShown(sign)) << sign;
    }

    // The aborted ad leaves the challenge locked. The Escape that follows must not close the video
    // box, because the next script taps its Start button again.
    Play("tap Challenge3/Button\nwait 0.7\ntap VideoBox/Start\nad abort\nwait 0.6\nkey Escape\nwait 0.3");
    EXPECT_TRUE(ChallengesMenu::IsVideoLocked(2));
    // The finished ad leads straight to the challenge box, without another tap on the entry.
    EXPECT_EQ(Play("tap VideoBox/Start\nad finish\nwait 0.7\ntext ChallengeBox/Title"), "Challenge #3");
    EXPECT_FALSE(IsShown("VideoBox") || IsShown("Challenge3/Video"));
    Restart();
    Play("enter");
    EXPECT_FALSE(ChallengesMenu::IsVideoLocked(2));
}

TEST_F(ChallengesMenuTest, WithoutAdsNoChallengeWaitsForAVideo) {
    options.settings.emplace_back("app.ads=false");
    OpenList(2);
    EXPECT_FALSE(IsShown("Challenge3/Video"));
    Play("tap Challenge3/Button\nwait 0.7\ntap ChallengeBox/Start\nenter");
    // The active number counts from 1, so the challenge at index 2 is 3.
    EXPECT_EQ(ChallengesManager::instance->GetActiveChallengeNumber(), 3);
}

TEST_F(ChallengesMenuTest, BackClosesTheChallengeBoxFirstButLeavesPastTheVideoBox) {
    OpenList(2);
    Play("tap Challenge1/Button\nwait 0.7\nkey Escape\nuntil hidden ChallengeBox 1");
    EXPECT_EQ(State("screens"), "ChallengesMenu");
    // The first Escape leaves the list for the home screen. The last one is pressed on the video
    // box and goes all the way home, whereas on the challenge box it only closes the box.
    Play("key Escape\nwait 0.5\ntap StartMenu/Challenge\nwait 1\ntap Challenge3/Button\nwait 0.7\nkey Escape");
    EXPECT_EQ(State("screens"), "StartMenu,LevelNumberIndicator");

    // Also while the home screen is still fading out.
    Play("wait 0.5\ntap StartMenu/Challenge\nkey Escape\nwait 1");
    EXPECT_TRUE(IsShown("StartMenu/SettingsButton") && IsShown("Inventory/Gems"));
    // No Escape in this test may send the app to the background, not even the one pressed during
    // the fade.
    EXPECT_EQ(task->movesToBack, 0);
}

TEST_F(ChallengesMenuTest, TheListComesBackOnAnAbandonedChallengeAndWithoutABoxAfterAWonOne) {
    OpenList(1);
    Play("tap Challenge1/Button\nwait 0.7\ntap ChallengeBox/Cancel\nwait 0.3\ntap Challenge2/Button\nwait 0.7");
    Play("tap ChallengeBox/Start\nenter\nkey Escape");
    // Inside a challenge that has not begun, Escape does send the app to the background.
    EXPECT_EQ(task->movesToBack, 1);
    EXPECT_EQ(Number("maze"), 2);
    // Going home gives up the challenge, and the list returns with its box open, ready for another
    // try.
    EXPECT_EQ(Play("tap ChallengeStartMenu/HomeButton\nenter\ntext ChallengeBox/Title"), "Challenge #2");
    EXPECT_EQ(State("kind"), "COMMON");

    Play("tap ChallengeBox/Start\nsolve");
    EXPECT_FALSE(IsShown("ChallengeStartMenu"));
    Play("wait 2.6\ntap ClaimNoThanksButton\nuntil shown Challenge2/CheckMark");
    EXPECT_FALSE(IsShown("ChallengeBox"));
}

TEST_F(ChallengesMenuTest, TheBadgeInvitesFromLevelTwentyUntilAChallengeIsPlayed) {
    const auto isInvitedAt = [this](int level) {
        GoToLevel(level);
        Play("wait 1");
        return IsShown("StartMenu/Challenge/Badge");
    };
    EXPECT_FALSE(isInvitedAt(19));
    EXPECT_TRUE(isInvitedAt(20));
    // After the challenge is left, one Escape closes its box and the next one the list. Having
    // played is enough to remove the badge, as the challenge was not won.
    Play("console challenge 0\nenter\ntap ChallengeStartMenu/HomeButton\nenter\nkey Escape\nkey Escape");
    EXPECT_FALSE(isInvitedAt(20));
}

}  // namespace
}  // namespace Daub

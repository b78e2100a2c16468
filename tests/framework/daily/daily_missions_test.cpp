/*
 * Plays the daily missions inside a started game, from the save file up to taps on the missions
 * screen. The tests move missions directly or by scripted input, then compare manager state,
 * screen text, gems and saved bytes. A series has three rows and a special mission that counts the
 * finished rows. Rows count from 0 in code but from 1 on the screen, so Mission(0) is shown as
 * Mission1.
 */
#include "framework/services/notifications/notification_manager.h"
#include "framework/skins/skins_manager.h"
#include "tests/support/daily_test.h"
#include "tests/support/save_bytes.h"

namespace Daub {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* FILE_NAME = "daily-missions.bin";

class DailyMissionsTest : public DailyTest {
protected:
    // The values stand in file order: the time the series ends, the row count, a flag, the series
    // number, then a progress and a flag for each mission. Every progress is 1, so a mission that
    // reads 0 after loading did not take it from here.
    static Bytes File(Ticks nextTime, int rowCount, int series) {
        return SaveBytes(0, nextTime, rowCount, true, series, 1, false, 1, false, 1, false, 1, false, series);
    }
    void Complete(int row) { Mission(row).SetProgress(Mission(row).Target()); }
    void CompleteAll() {
        for (int row = 0; row < SPECIAL; ++row) Complete(row);
    }
    static bool IsLocked(std::string_view ball) { return SkinsManager::instance->FindSkin("ball", ball)->IsLocked(); }
    void ForgiveNoLockedSkins() { std::erase(log.errors, "No locked skins"); }
};

TEST_F(DailyMissionsTest, AFirstStartBeginsADayLongSeriesThatIsSavedAtEveryStep) {
    const Ticks nextTime = Manager().NextTime();
    EXPECT_THAT(WallClock::Format(nextTime), StartsWith("2026-03-05T12:00"));
    EXPECT_TRUE(NotificationManager::instance->IsScheduled(NotificationManager::Type::CUSTOM, "daily-missions"));
    Mission(1).AddProgress(1);
    const Bytes file = SaveFile(FILE_NAME);
    // The leading number takes 4 bytes, the time 8, the row count 4, the flag 1, the series 4, the
    // four missions 5 each and the last number 4, which makes 45.
    EXPECT_EQ(file.size(), 45);
    EXPECT_EQ(file, SaveBytes(0, nextTime, 3, true, 1, 0, false, 1, false, 0, false, 0, false, 0));
}

TEST_F(DailyMissionsTest, ADamagedFileGivesTheFirstSeriesAndAnExpiredOneTheNext) {
    constexpr int MAX = std::numeric_limits<int>::max();
    // A time below 0 or above MAX_TICKS, a row count other than 3 or a file that ends early starts
    // over at series 1. Time 0 is valid but long past, so series 9 moves on to 10. Close to the
    // int limit the number goes back to 1 instead of growing.
    const std::pair<Bytes, int> cases[] = {
        {File(-1, 3, 9), 1},        {File(MAX_TICKS + 1, 3, 9), 1}, {File(MAX_TICKS, -1, 9), 1},
        {File(MAX_TICKS, 2, 9), 1}, {File(MAX_TICKS, MAX, 9), 1},   {SaveBytes(0), 1},
        {File(0, 3, 9), 10},        {File(0, 3, MAX - 1), 1},       {File(0, 3, MAX), 1},
    };
    for (const auto& [file, series] : cases) {
        PutSaveFile(FILE_NAME, file);
        EXPECT_EQ(Manager().MissionsSeries(), series);
        EXPECT_THAT(Series(), Each(HasSubstr(" 0/")));
        EXPECT_THAT(WallClock::Format(Manager().NextTime()), StartsWith("2026-03-05T12:0"));
    }
    log.errors.clear();
}

TEST_F(DailyMissionsTest, TheSpecialCountsARowThatIsCompleteFromItsMaking) {
    Play("enter");
    const int row = DrawUntil("Unlock skins");
    Mission(row).AddProgress(1);
    // One skin is left, so that the next start asks for no more than has been done.
    Play("console unlockall\nconsole lock ball bee");
    Restart();
    EXPECT_TRUE(Mission(row).IsCompleted());
    EXPECT_EQ(Mission(SPECIAL).Progress(), 1);

    Play("enter\nconsole unlockall");
    Manager().ResetMissions(false);
    DrawUntil("Unlock skins");
    EXPECT_EQ(Mission(SPECIAL).Progress(), 1);
    // The restart makes the already complete row once more. The special must stay at 1 and not
    // count the same row twice.
    Restart();
    EXPECT_EQ(Mission(SPECIAL).Progress(), 1);
    ForgiveNoLockedSkins();
}

TEST_F(DailyMissionsTest, ARowIsSkippedByAWholeAdAndPaysOnce) {
    GoHome();
    EXPECT_TRUE(IsShown("ButtonsBar/Missions/Badge"));
    OpenMissions();
    EXPECT_EQ(Manager().GetNotificationCount(), 0);
    EXPECT_THAT(Play("text Missions/Time/Text"), StartsWith("New Missions In 23:59:"));
    Play("tap Mission1/AdButton\nad abort\nwait 1\ntap MessageBox/CloseButton\nwait 7");
    EXPECT_FALSE(Mission(0).IsCompleted());

    WatchAdFor("Mission1/AdButton");
    EXPECT_EQ(Play("text Special/ProgressBar"), "1/3");
    Play("key Escape\nwait 1");
    EXPECT_TRUE(IsShown("ButtonsBar/Missions/Badge"));
    OpenMissions();

    const int gems = Number("gems");
    Play("tap Mission1/ClaimButton\ntap Mission1/ClaimButton");
    // The second tap must add nothing: at difficulty 2 the row brings 25 * 2 = 50 gems, not 100.
    EXPECT_EQ(Number("gems"), gems + 25 * Mission(0).Difficulty());
    EXPECT_TRUE(IsShown("Mission1/CheckMark"));
    Play("tap DailyMissionsMenu/BackButton\nwait 1");
    EXPECT_FALSE(IsShown("ButtonsBar/Missions/Badge"));
    EXPECT_TRUE(IsShown("Inventory/Keys"));
}

TEST_F(DailyMissionsTest, TheSpecialPaysTheFirstLockedFavouriteAndGemsWhenNoSkinIsLeft) {
    // Set before GoHome, because the game reads its settings as it starts. The first two entries
    // are passed over and the prize is bee, the first one still locked.
    options.settings = {R"(daily_missions.prioritizedSkins=[{"packId": "ball", "skinId": "nothing"},
        {"packId": "ball", "skinId": "default"}, {"packId": "ball", "skinId": "bee"}])"};
    GoHome();
    CompleteAll();
    OpenMissions();
    const int gems = Number("gems");
    WatchAdFor("Special/AdButton");
    EXPECT_FALSE(IsLocked("bee"));
    EXPECT_EQ(SkinsManager::instance->GetCurrentSkin("ball")->GetId(), "default");
    EXPECT_EQ(Number("gems"), gems);

    // With the special claimed, skipping the series renews it and the timer too.
    Play("console unlockall\nbackground 3600\nwait 7");
    WatchAdFor("ResetButton");
    // An hour went by in the background, so a timer that was not renewed would show about 22:59
    // here.
    EXPECT_THAT(Play("text Missions/Time/Text"), StartsWith("New Missions In 23:59:"));
    EXPECT_FALSE(IsShown("Special/Skin"));
    CompleteAll();
    Play("wait 7");
    WatchAdFor("Special/AdButton");
    EXPECT_EQ(Number("gems"), gems + 25 * Mission(SPECIAL).Difficulty());
    ForgiveNoLockedSkins();
}

TEST_F(DailyMissionsTest, SkippingTheSeriesKeepsAnUnclaimedSpecialAndTheTimer) {
    GoHome();
    Complete(0);
    const Ticks nextTime = Manager().NextTime();
    OpenMissions();
    WatchAdFor("ResetButton");
    EXPECT_EQ(Manager().MissionsSeries(), 3);
    EXPECT_EQ(Manager().NextTime(), nextTime);
    // The row finished before the skip still counts, although its series is gone.
    EXPECT_EQ(Play("text Special/ProgressBar"), "1/3");
    EXPECT_EQ(Play("text Mission1/Description"), Mission(0).GetDescription());
    EXPECT_EQ(Manager().GetNotificationCount(), 0);
}

TEST_F(DailyMissionsTest, AReshowThatIsCutShortLeavesAWorkingScreen) {
    GoHome();
    OpenMissions();
    Play("wait 1\ntap ResetButton\nad finish\nwait 0.2\nkey Escape\nwait 1");
    // The rows' missions are gone by now.
    Complete(2);
    OpenMissions();
    for (const char* part : {"Mission1", "Mission2", "Mission3/ClaimButton", "Special"}) EXPECT_TRUE(IsShown(part));
    Play("wait 7\ntap ResetButton\nuntil ad rewarded");
}

TEST_F(DailyMissionsTest, AnAdThatOutlastsTheSeriesBuysNothingOfTheNext) {
    GoHome();
    CompleteAll();
    OpenMissions();
    // The reward is earned before the day in the background, but the ad closes after it. The
    // special that was tapped has been replaced by then, so the new one must stay at 0/3 and the
    // skin locked.
    Play("tap Special/AdButton\nuntil ad rewarded\nbackground 86400\nwait 3\nad finish\nwait 1");
    EXPECT_EQ(Manager().MissionsSeries(), 2);
    EXPECT_EQ(Series().back(), "Complete all missions to get 0/3");
    EXPECT_TRUE(IsLocked("doughnut"));
}

}  // namespace
}  // namespace Daub

/*
 * Checks the seven-day reward: which day is due, what it pays and what the save file then holds.
 * Most tests write a file with the number of claimed days and the time the next prize fell due,
 * open the menu through Open and measure each payout with Claim. A prize that is left for longer
 * than a day is put off by a new wait, but the claimed days are kept.
 */
#include "framework/services/notifications/notification_manager.h"
#include "framework/skins/skins_manager.h"
#include "tests/support/daily_test.h"
#include "tests/support/save_bytes.h"

namespace Daub {
namespace {

using testing::StartsWith;

constexpr const char* FILE_NAME = "daily-reward.bin";
constexpr const char* CLOSE_REFUSED = "UI method \"HideDailyRewardMenu\" not found";

class DailyRewardTest : public DailyTest {
protected:
    void TearDown() override {
        // Has to come before the base class TearDown, which would otherwise still find the message
        // in the log.
        std::erase(log.errors, CLOSE_REFUSED);
        DailyTest::TearDown();
    }

    static DailyReward& Reward() { return *Daily::instance->dailyReward; }
    void Open() { Play("enter\ndaily-reward\nwait 1"); }
    void OpenWith(int claimed, Ticks hoursWaiting) {
        // Puts the due time in the past: with 20 the prize has been ready for 20 hours. The
        // options must hold a local time, since value() throws without one.
        PutSaveFile(FILE_NAME, SaveBytes(0, options.localTime.value() - hoursWaiting * TICKS_PER_HOUR, claimed));
        Open();
    }
    // The gems that a tap on it brings.
    int Claim(std::string_view path = "DailyRewardMenu/ClaimButton") {
        const int before = Number("gems");
        // Turns the centre into fractions of a 540 by 960 screen and flips the vertical axis. A
        // centre at (270, 240) becomes (0.5, 0.75).
        Game().Tap(Vec2(0, 1) + Vec2(1, -1) * ObjectView::ScreenCenter(ObjectView::Require(path)) / Vec2(540, 960));
        return Number("gems") - before;
    }
};

TEST_F(DailyRewardTest, TheGameNeitherStartsNorOpensIt) {
    options.settings = {R"(common_ui.startMenuBottomButtons=[{"type": "REWARD", "lockLevel": 0}])"};
    GoHome();
    EXPECT_TRUE(IsShown("ButtonsBar/Reward/Badge"));
    Play("tap ButtonsBar/Reward\nwait 1");
    EXPECT_FALSE(IsShown("DailyRewardMenu"));
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre("UI method \"ShowDailyRewardMenu\" not found"));
    EXPECT_EQ(SaveFile(FILE_NAME), Bytes());
}

TEST_F(DailyRewardTest, AWeekPaysEachDayOnceAndEndsWithASkin) {
    Open();
    EXPECT_EQ(Claim("Items/Day2"), 0);
    int day = 0;
    for (const int gems : {25, 40, 60, 80, 120, 180, 0}) {
        const std::string tile = fmt::format("Items/Day{}", ++day);
        EXPECT_EQ(Play(fmt::format("text {}/Day", tile)), "TODAY");
        // Even days are claimed on the tile and odd days with the button, as both must pay. The
        // last day gives 0 gems because its prize is the skin.
        EXPECT_EQ(day % 2 == 0 ? Claim(tile) : Claim(), gems);
        // C++ leaves the order of these two taps open, which does no harm as neither may pay.
        EXPECT_EQ(Claim() + Claim(tile), 0);
        EXPECT_TRUE(IsShown(tile + "/CheckMark"));
        EXPECT_TRUE(NotificationManager::instance->IsScheduled(NotificationManager::Type::CUSTOM, "daily-reward"));
        Play("background 86400\nwait 3");
    }
    EXPECT_EQ(SkinsManager::instance->GetCurrentSkin("ball")->GetId(), "piglet");
    EXPECT_FALSE(SkinsManager::instance->GetCurrentSkin("ball")->IsLocked());
    EXPECT_EQ(Claim(), 0);
    EXPECT_THAT(log.errors, testing::Contains(CLOSE_REFUSED));

    const Ticks nextTime = Reward().NextTime();
    EXPECT_EQ(SaveFile(FILE_NAME), SaveBytes(0, nextTime, 7));
    Open();
    EXPECT_FALSE(IsShown("DailyRewardMenu/ClaimButton"));
    EXPECT_FALSE(IsShown("Rewards/Time"));
}

TEST_F(DailyRewardTest, APrizeThatWaitsForMoreThanAPeriodIsPutOff) {
    OpenWith(2, 30);
    EXPECT_EQ(Play("text Day3/Day"), "DAY 3");
    EXPECT_THAT(Play("text Rewards/Time/Text"), StartsWith("Next Reward In 23:59:"));
    EXPECT_EQ(Claim(), 0);

    OpenWith(2, 20);
    EXPECT_EQ(Play("text Day3/Day"), "TODAY");
    // 18000 seconds are 5 hours. Together with the 20 hours before, the prize has waited 25, more
    // than the 24 allowed, and it is put off while the menu is open.
    Play("background 18000\nwait 1");
    EXPECT_EQ(Play("text Day3/Day"), "DAY 3");
    EXPECT_EQ(Claim(), 0);
}

TEST_F(DailyRewardTest, ASkinDayPaysGemsWhenNoSkinIsLocked) {
    Play("enter\nconsole unlockall");
    OpenWith(6, 1);
    EXPECT_TRUE(IsShown("Day7/Gem/Count"));
    EXPECT_EQ(Claim(), 300);
    std::erase(log.errors, "No locked skins");
}

TEST_F(DailyRewardTest, ADamagedFileGivesTheFirstDay) {
    // One file has a time just past the limit, the other a valid time with a negative count.
    // Either fault discards the whole file, so the 25 gems of day one can be claimed at once.
    for (const Bytes& file : {SaveBytes(0, MAX_TICKS + 1, 3), SaveBytes(0, MAX_TICKS, -1)}) {
        PutSaveFile(FILE_NAME, file);
        Open();
        EXPECT_EQ(Claim(), 25);
    }
    std::erase(log.errors, "A save file holds a time outside the calendar");
}

}  // namespace
}  // namespace Daub

// A player comes back for several days, to everything that runs on the wall clock.
#include "framework/roulette/roulette.h"
#include "framework/skins/skins_manager.h"
#include "tests/support/daily_test.h"
#include "tests/support/time_zone.h"

namespace Daub {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SeveralDaysTest : public DailyTest {
protected:
    void ComeBackAt(const std::string& time) {
        Quit();
        options.localTime = WallClock::Parse(time);
        Play("enter\nwait 7");
    }
    void Close() { Play("key Escape\nwait 1"); }

    // Every spin pays either gems or a skin.
    void Spin(const std::string& script) {
        const int gems = Number("gems");
        const int skins = SkinsManager::instance->GetUnlockedSkinCount();
        Play(script + "\nwait 7");
        EXPECT_NE(Number("gems") > gems, SkinsManager::instance->GetUnlockedSkinCount() > skins);
    }
    void VisitWheel(int adSpins) {
        Play("tap ButtonsBar/Roulette\nwait 1");
        Spin("tap RouletteMenu/SpinButton");
        for (int i = 0; i < adSpins; ++i) Spin("tap RouletteMenu/ExtraSpinButton\nad finish");
        EXPECT_EQ(Roulette::instance->GetUsedRewardsCount(), 1 + adSpins);
        EXPECT_EQ(IsShown("RouletteMenu/ExtraSpinButton"), adSpins < 2);
        Close();
        EXPECT_FALSE(IsShown("ButtonsBar/Roulette/Badge"));
    }

    // Summer time lasts from 02:00 on 7 March to 03:00 on 9 March.
    TimeZone zone{"STD-1DST,J66/2,J68/3"};
};

TEST_F(SeveralDaysTest, TheWheelAndTheMissionsKeepTimeThroughRestartsAndClockChanges) {
    // Wednesday noon: three of the four spins, and a level's tiles.
    GoHome();
    EXPECT_THAT(Series(), ElementsAre("Spin lucky wheel 0/4", "Paint tiles 0/1000", "Unlock skins 0/2",
                                      "Complete all missions to get 0/3"));
    VisitWheel(2);
    const int tiles = Number("unpainted");
    Play("solve\nnext");
    EXPECT_EQ(Mission(0).Progress(), 3);
    EXPECT_GT(Mission(1).Progress(), tiles);
    const std::vector<std::string> atNoon = Series();

    ComeBackAt("2026-03-04T17:00:00");
    EXPECT_EQ(Series(), atNoon);
    EXPECT_FALSE(Roulette::instance->IsReady());

    // In the evening the free spin completes one mission, and the others are skipped.
    ComeBackAt("2026-03-04T19:00:00");
    VisitWheel(0);
    OpenMissions();
    for (const int row : {1, 2}) {
        if (!Mission(row).IsCompleted()) WatchAdFor(fmt::format("Mission{}/AdButton", row + 1));
    }
    const int gems = Number("gems");
    const int skins = SkinsManager::instance->GetUnlockedSkinCount();
    Play("tap Mission1/ClaimButton\ntap Mission2/ClaimButton\ntap Mission3/ClaimButton");
    WatchAdFor("Special/AdButton");
    ComeBackAt("2026-03-05T11:00:00");
    EXPECT_EQ(Number("gems"), gems + 100 + 50 + 25);
    EXPECT_EQ(SkinsManager::instance->GetUnlockedSkinCount(), skins + 1);
    EXPECT_THAT(Series(), Each(HasSubstr("claimed")));
    EXPECT_FALSE(IsShown("ButtonsBar/Missions/Badge"));

    // Thursday: the series runs out under the player's eyes, and the next is traded for another.
    OpenMissions();
    Play("background 3700\nwait 3");
    EXPECT_EQ(Manager().MissionsSeries(), 2);
    EXPECT_THAT(Series(), Each(HasSubstr(" 0/")));
    WatchAdFor("ResetButton");
    const std::vector<std::string> traded = Series();
    Close();
    Restart();
    EXPECT_EQ(Manager().MissionsSeries(), 4);
    EXPECT_EQ(Series(), traded);

    // Friday: it has run out while the game was closed. In the night the clocks go forward, so both waits are an
    // hour shorter.
    ComeBackAt("2026-03-06T23:00:00");
    EXPECT_EQ(Manager().MissionsSeries(), 5);
    EXPECT_TRUE(IsShown("ButtonsBar/Missions/Badge"));
    VisitWheel(1);
    Play("background 18000\nwait 1");
    EXPECT_THAT(WallClock::Format(WallClock::LocalNow()), StartsWith("2026-03-07T05:0"));
    EXPECT_TRUE(Roulette::instance->IsReady());
    OpenMissions();
    EXPECT_THAT(Play("text Missions/Time/Text"), StartsWith("New Missions In 17:59:"));

    // Monday: a series ends in the hour that comes twice, and is replaced only once.
    ComeBackAt("2026-03-08T02:30:00");
    OpenMissions();
    for (int halfHours = 0; halfHours < 52; ++halfHours) Play("background 1800\nwait 2");
    EXPECT_THAT(WallClock::Format(WallClock::LocalNow()), StartsWith("2026-03-09T03:3"));
    EXPECT_EQ(Manager().MissionsSeries(), 7);
    Close();
    VisitWheel(0);

    // A clock that is set back, while the game runs or before it starts, gives nothing and takes nothing.
    const std::vector<std::string> onMonday = Series();
    OpenMissions();
    WallClock::SetLocal(WallClock::LocalNow() - 3 * TICKS_PER_DAY);
    Play("wait 3");
    EXPECT_EQ(Series(), onMonday);
    ComeBackAt("2019-01-01T12:00:00");
    OpenMissions();
    Close();
    Play("tap ButtonsBar/Roulette\nwait 2");
    EXPECT_FALSE(IsShown("RouletteMenu/SpinButton"));
    EXPECT_EQ(Series(), onMonday);

    // Once it is right again, one new series waits, however many days have passed.
    ComeBackAt("2026-03-14T12:00:00");
    EXPECT_EQ(Manager().MissionsSeries(), 8);
    VisitWheel(2);
}

}  // namespace
}  // namespace Daub

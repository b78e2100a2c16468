/*
 * Checks how SessionManager numbers sessions and how RetentionManager counts days in a row, both
 * on a clock that the tests set. Each goes on from its own save file, and CloudSaveLoaded makes a
 * loaded manager read that file again, which lets a test exchange the state beneath it.
 */
#include "engine/time/wall_clock.h"
#include "framework/core/events/event_manager.h"
#include "framework/services/sessions/retention_manager.h"
#include "framework/services/sessions/session_manager.h"
#include "tests/support/framework_test.h"
#include "tests/support/save_bytes.h"

namespace Daub {
namespace {

using testing::ElementsAre;

class SessionsTest : public FrameworkTest {
protected:
    SessionsTest() { WallClock::SetLocal(*WallClock::Parse("2026-03-04T09:00:00")); }
    // The time passes while the engine is paused, so a manager can learn how long the player was
    // away only on the return.
    void PauseFor(double seconds) {
        engine.SetPaused(true);
        engine.Idle(seconds);
        engine.SetPaused(false);
    }
};

TEST_F(SessionsTest, ASessionBeginsAtTheFirstLevelAndAfterNinetySecondsAway) {
    PutSaveFile("session.bin", SaveBytes(0, 6));
    const auto& sessions = Load<SessionManager>();
    // However long the break, no session begins before the first level, so the stored 6 stays.
    PauseFor(1000);
    EXPECT_EQ(sessions.sessionNum, 6);

    RestartLevel();
    RestartLevel();
    EventManager::Call<Events::Progression::Start>();
    // Just under 90 seconds continues session 7, which the two restarts above had begun only once.
    // The next pause, of exactly 90, begins session 8.
    PauseFor(89.9);
    EXPECT_THAT(analytics->events, ElementsAre("Session:Hour:09 1", "Session:Start:07 1", "Session:Level:07 1"));
    PauseFor(90);
    EXPECT_EQ(SaveFile("session.bin"), SaveBytes(0, 8));
}

TEST_F(SessionsTest, FromTheHundredthSessionOnlyTheHourIsReported) {
    Load<SessionManager>();
    // The file is replaced after loading, so the event below is needed to make the manager see it.
    // The next session is then number 100, and its start and level go unreported.
    PutSaveFile("session.bin", SaveBytes(0, 99));
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    RestartLevel();
    EventManager::Call<Events::Progression::Start>();
    EXPECT_THAT(analytics->events, ElementsAre("Session:Hour:09 1"));
}

TEST_F(SessionsTest, TheStreakCountsCalendarDaysInARow) {
    const auto& retention = Load<RetentionManager>();
    // Dates count, not hours: two minutes across midnight make a second day. April 10 after March
    // 9 has the next day number but starts over, and so does a clock set back from the 11th to the
    // 10th.
    for (const auto& [time, streak] : std::vector<std::pair<std::string, int>>{
             {"2026-03-04T23:59:00", 1},
             {"2026-03-05T00:01:00", 2},
             {"2026-03-06T20:00:00", 3},
             {"2026-03-08T08:00:00", 1},
             {"2026-03-09T08:00:00", 2},
             {"2026-04-10T08:00:00", 1},
             {"2026-04-11T08:00:00", 2},
             {"2026-04-10T08:00:00", 1},
         }) {
        WallClock::SetLocal(*WallClock::Parse(time));
        // No event announces the new date; the manager has to notice it by itself within this
        // time.
        RunFor(5.1);
        EXPECT_EQ(retention.GetConsecutiveDayCount(), streak) << time;
    }
}

TEST_F(SessionsTest, AStoredStreakGoesOnUnlessItsFileIsDamaged) {
    // Four days counted from February 28 end on March 3, so today, March 4, is the fifth and the
    // streak goes on.
    const Ticks start = WallClock::LocalNow() - 4 * TICKS_PER_DAY;
    PutSaveFile("retention.bin", SaveBytes(0, Ticks{7}, start, 4));
    const auto& retention = Load<RetentionManager>();
    EXPECT_EQ(SaveFile("retention.bin"), SaveBytes(0, Ticks{7}, start, 5));

    // One time out of range discards the file as a whole: both times become now and the count 1,
    // though the start and the 5 beside it were sound.
    PutSaveFile("retention.bin", SaveBytes(0, MAX_TICKS + 1, start, 5));
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    EXPECT_EQ(SaveFile("retention.bin"), SaveBytes(0, WallClock::LocalNow(), WallClock::LocalNow(), 1));
    EXPECT_EQ(retention.GetConsecutiveDayCount(), 1);
}

}  // namespace
}  // namespace Daub

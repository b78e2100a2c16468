/*
 * Runs the desktop notifications against a wall clock that the test sets and moves, and collects
 * what is shown from the log. Launch stands for a start of the game, so a second call shows what
 * survives in the schedule file.
 */
#include "platform/desktop/desktop_notifications.h"

#include <gmock/gmock.h>

#include "engine/files/disk.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;

class DesktopNotificationsTest : public EngineTest {
protected:
    DesktopNotificationsTest() {
        WallClock::SetLocal(*WallClock::Parse("2026-03-04T12:00:00"));
        Launch();
    }
    void Launch() {
        // Replaces any earlier client, so the subscription has to be made anew.
        client.emplace(OutsideEffects::LOG_ONLY);
        client->RegisterChannel({});
        client->SubscribeToReceived([this] { ++received; });
    }
    void SendIn(int minutes, const std::string& title) {
        // The minutes serve as the id too: CancelScheduled(2) withdraws what is due in two
        // minutes.
        client->Send({.title = title, .text = "🎁", .fireTime = WallClock::LocalNow() + minutes * TICKS_PER_MINUTE}, "",
                     minutes);
    }

    std::optional<DesktopNotifications> client;
    int received = 0;
    std::vector<std::string> shown;
    // Keeps what follows the first space, such as "One / 🎁". Declared after the list it writes to,
    // so it is destroyed first.
    Log::Listener listener{[this](Log::Level /*level*/, std::string_view line) {
        if (line.starts_with("Notification: ")) shown.emplace_back(line.substr(line.find(' ') + 1));
    }};
};

TEST_F(DesktopNotificationsTest, ShowsWhatFallsDueDuringAPauseAndTellsTheGameAfterIt) {
    SendIn(1, "One");
    SendIn(2, "Cancelled");
    SendIn(9, "Later");
    client->CancelScheduled(2);
    engine.SetPaused(true);
    // One second before the first is due. The next two calls bring the pause to 259 seconds, past
    // both early times but short of nine minutes.
    engine.Idle(59);
    EXPECT_TRUE(shown.empty());
    engine.Idle(100);
    engine.Idle(100);
    EXPECT_THAT(shown, ElementsAre("One / 🎁"));
    EXPECT_EQ(received, 0);
    engine.SetPaused(false);
    Step(2);
    EXPECT_EQ(received, 1);
}

TEST_F(DesktopNotificationsTest, TheScheduleOutlivesTheRunButWhatWasMissedIsDropped) {
    SendIn(1, "Missed");
    Step();
    SendIn(5, "Kept");
    // Two minutes pass without a step, so "Missed" falls due between the runs, while "Kept" has
    // three minutes left.
    WallClock::Advance(120);
    Launch();
    WallClock::Advance(600);
    Step();
    EXPECT_THAT(shown, ElementsAre("Kept / 🎁"));
}

TEST_F(DesktopNotificationsTest, ADamagedScheduleIsIgnored) {
    // Broken JSON, JSON that is no list, and an entry whose time is no number: one warning each.
    for (const std::string_view text : {"[{", "7", R"([{"id": 1, "utc": "soon"}])"}) {
        Disk::Current()->WriteAtomically(dataDir.Path() + "/" + DesktopNotifications::SCHEDULE_FILE, text);
        Launch();
    }
    EXPECT_EQ(log.warnings.size(), 3U);
}

}  // namespace
}  // namespace Daub

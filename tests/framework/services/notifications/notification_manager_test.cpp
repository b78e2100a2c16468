/*
 * Checks that the plan of NotificationManager stays the same in the client's schedule and in the
 * save file, and that analytics hears of it. Launch acts as an app start: a new manager takes over
 * the state that the last one left, at whatever time the test has set on the clock. Stored brings
 * the file up to date before reading it. The number 23 that recurs here is the count of standard
 * reminders for level 1 at this Wednesday noon.
 */
#include "framework/services/notifications/notification_manager.h"

#include <algorithm>

#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/save/preferences.h"
#include "platform/notifications.h"
#include "platform/services.h"
#include "tests/support/framework_test.h"
#include "tests/support/game_test.h"
#include "tests/support/save_bytes.h"
#include "tests/support/time_zone.h"

namespace Daub {
namespace {

using testing::Contains;
using testing::StartsWith;
using Type = NotificationManager::Type;

// Holds pending notifications by id, so sending an id again replaces its entry. Nothing fires by
// itself: as the clock moves on, entries stay until the manager cancels them, and a test calls
// `announceReceived` to report an arrival.
struct FakeNotifications final : NotificationsClient {
    std::map<int, Notification> scheduled;
    std::function<void()> announceReceived;
    // The notification that the player opened the app with; NO_ID means none.
    int respondedId = NO_ID;

    void RegisterChannel(const Channel& /*channel*/) override {}
    void SubscribeToReceived(std::function<void()> onReceived) override { announceReceived = std::move(onReceived); }
    void Send(const Notification& notification, const std::string& /*channelId*/, int id) override {
        scheduled[id] = notification;
    }
    void CancelScheduled(int id) override { scheduled.erase(id); }
    void CancelAllScheduled() override { scheduled.clear(); }
    void CancelAllReceived() override {}
    int GetRespondedId() const override { return respondedId; }
};

const Ticks NOON = *WallClock::Parse("2026-03-04T12:00:00");
constexpr const char* FILE_NAME = NotificationSave::SAVE_FILE_NAME;

class NotificationManagerTest : public FrameworkTest {
protected:
    // Clock, client and level must be in place before a manager loads. The listener reads `level`
    // through the fixture, so a test changes the player's level by assigning to it.
    explicit NotificationManagerTest(std::vector<std::string> settings = {}) : FrameworkTest(std::move(settings)) {
        WallClock::SetLocal(NOON);
        ProvideService<NotificationsClient>(client);
        MessageManager::Listen("CommonLevel", [this] { return level; });
    }
    NotificationManager& Launch() {
        // Destroyed at once and not at the end of the frame, so the old manager is gone before the
        // new one loads.
        if (NotificationManager::instance) NotificationManager::instance->Object().DestroyNow();
        return Load<NotificationManager>();
    }
    static NotificationSave Stored() {
        // Called for its effect on the file, which Load reads next; the bytes it returns are not
        // needed.
        SaveFile(FILE_NAME);
        return NotificationSave::Load().value();
    }
    static std::vector<NotificationSave::Notification> StoredByTime() {
        auto list = Stored().notifications;
        std::ranges::sort(list, {}, [](const auto& entry) { return entry.dateTime.local; });
        return list;
    }

    std::shared_ptr<FakeNotifications> client = std::make_shared<FakeNotifications>();
    int level = 1;
};

TEST_F(NotificationManagerTest, TheTextsGoOutInOrderAndTheNextStartGoesOnWhereTheyStopped) {
    const auto texts = Config<NotificationConfig>().GetStandardContents(Launch().GetContentSeed());
    const auto first = StoredByTime();
    ASSERT_EQ(first.size(), 23U);
    // Texts go out in order of time, not of planning, hence the sorted list. The remainder starts
    // them over when there are more reminders than texts.
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].contentId, texts[i % texts.size()].GetContentId());
        EXPECT_EQ(client->scheduled.at(first[i].id).fireTime, first[i].dateTime.local);
    }
    EXPECT_THAT(analytics->events, testing::ElementsAre("Notification:Authorization:Authorized 1"));

    // By noon of the 7th three reminders have passed: those of the 4th at 18:00 and of the
    // evenings of the 5th and 6th. The one answered, first[1], is that of the 5th, and the next
    // text is therefore number 3, counted from 0.
    WallClock::SetLocal(NOON + 3 * TICKS_PER_DAY);
    client->respondedId = first[1].id;
    Launch();
    EXPECT_THAT(analytics->events, Contains(StartsWith("Notification:Content:Received:STANDARD_")).Times(3));
    EXPECT_THAT(analytics->events, Contains("Notification:Context:Responded:STANDARD_DailyHotSpot_d1h21 1"));
    // Still one in total, so the second start does not report the authorization again.
    EXPECT_THAT(analytics->events, Contains(StartsWith("Notification:Authorization")).Times(1));
    EXPECT_EQ(StoredByTime()[0].contentId, texts[3].GetContentId());
    EXPECT_EQ(client->scheduled.size(), Stored().notifications.size());
}

TEST_F(NotificationManagerTest, ACustomOneReplacesItsNamesakeAndTheRemindersMakeRoomAtTheNextLevel) {
    NotificationManager& manager = Launch();
    manager.Schedule("gift", NOON + TICKS_PER_HOUR, "Old", "Text");
    // The same name replaces the earlier gift: 23 + 1 = 24. It falls at 18:00, exactly where
    // Reminder_0d6h stands, but that reminder gives way only when the level restarts.
    manager.Schedule("gift", NOON + 6 * TICKS_PER_HOUR, "New", "Text");
    EXPECT_EQ(client->scheduled.size(), 24U);
    EXPECT_EQ(client->scheduled.at(Stored().notifications.front().id).title, "New ");
    EXPECT_TRUE(manager.IsScheduled(Type::STANDARD, "Reminder_0d6h"));
    RestartLevel();
    EXPECT_FALSE(manager.IsScheduled(Type::STANDARD, "Reminder_0d6h"));
    EXPECT_TRUE(manager.IsScheduled(Type::CUSTOM, "gift"));

    // A restart with nothing changed must leave the same bytes, or the plan would shift at every
    // level.
    const Bytes settled = SaveFile(FILE_NAME);
    RestartLevel();
    EXPECT_EQ(SaveFile(FILE_NAME), settled);
    // A much higher level brings a larger allowance, so the plan grows well beyond the 23.
    level = 1000;
    RestartLevel();
    EXPECT_GT(client->scheduled.size(), 30U);

    const int giftId = Stored().notifications.front().id;
    manager.Cancel("gift");
    EXPECT_FALSE(client->scheduled.contains(giftId));
}

TEST_F(NotificationManagerTest, NothingIsScheduledWhileTheSettingIsOff) {
    NotificationManager& manager = Launch();
    Preferences::instance->SetNotifications(false);
    manager.OnPreferenceChanged();
    manager.Schedule("gift", NOON + TICKS_PER_HOUR, "Title", "Text");
    level = 1000;
    RestartLevel();
    // Switching on again schedules nothing by itself; the plan returns at the next level start.
    // The count is then 23 and not 24, since the gift asked for while the setting was off was not
    // kept.
    Preferences::instance->SetNotifications(true);
    manager.OnPreferenceChanged();
    EXPECT_TRUE(client->scheduled.empty());
    level = 1;
    RestartLevel();
    EXPECT_EQ(client->scheduled.size(), 23U);
    EXPECT_THAT(analytics->events, testing::IsSupersetOf({"Notification:Authorization:DeclinedLater 1",
                                                          "Notification:Authorization:AuthorizedLater 1"}));
}

TEST_F(NotificationManagerTest, ADamagedFileGivesTheFirstStateAndLeavesNoOrphans) {
    // Each file has one impossible value: an entry's time beyond MAX_TICKS, an entry's kind of 9,
    // a negative time in the second list. All three end in the seed 77, so a different seed proves
    // that the file was dropped as a whole.
    for (const Bytes& file : {
             SaveBytes(1, true, true, true, 1, 0, 5, MAX_TICKS + 1, "a", "b", 0, 3, 77),
             SaveBytes(1, true, true, true, 1, 9, 5, NOON, "a", "b", 0, 3, 77),
             SaveBytes(1, true, true, true, 0, 1, Ticks{-1}, 3, 77),
         }) {
        PutSaveFile(FILE_NAME, file);
        EXPECT_NE(Launch().GetContentSeed(), 77);
        // The client outlives the rounds, so exactly 23 also shows that reminders of the launch
        // before were cancelled, although the file put in their place does not list them.
        EXPECT_EQ(client->scheduled.size(), 23U);
    }
}

TEST_F(NotificationManagerTest, ChangesOfSummerTimeAndAClockSetBackLeaveASoundPlan) {
    const TimeZone berlin("Europe/Berlin");
    // The day before the change, a half hour that Berlin's clocks skip, one that they pass twice,
    // and a clock set back by years.
    for (const char* time :
         {"2026-03-28T12:00:00", "2026-03-29T02:30:00", "2026-10-25T02:30:00", "2020-01-01T12:00:00"}) {
        WallClock::SetLocal(*WallClock::Parse(time));
        Launch().Schedule("gift", WallClock::LocalNow() + TICKS_PER_DAY, "Title", "Text");
        const auto plan = StoredByTime();
        EXPECT_GT(plan.size(), 20U) << time;
        for (const auto& entry : plan) EXPECT_EQ(entry.dateTime.local, client->scheduled.at(entry.id).fireTime) << time;
    }
}

class NoStandardTextsTest : public NotificationManagerTest {
protected:
    // Without standard texts no reminder is planned, so the file holds just what the test puts
    // there.
    NoStandardTextsTest() : NotificationManagerTest({"notifications.standardContents=[]"}) {}
};

TEST_F(NoStandardTextsTest, PlansNothingAndUpgradesAnOldFileWithBothKindsOfTime) {
    // The highest bit marks a stored time as UTC; without it the time is local. Both entries in
    // the test below are due at the same moment.
    const auto instant = [](Ticks local) { return WallClock::ToUtc(local) | std::numeric_limits<int64_t>::min(); };
    const Ticks later = NOON + TICKS_PER_HOUR;
    // Version 0 has one flag where version 1 has three. After the upgrade the first two entries
    // keep their own kind of time, the one at 9 ticks is gone as long past, and the session start
    // has added its instant to the second list.
    PutSaveFile(FILE_NAME, SaveBytes(0, true, 3, 1, 4, later, "a", "a", 1, 5, instant(later), "b", "b", 0, 6, Ticks{9},
                                     "fired", "0", 0, 0, 77));
    Launch();
    EventManager::Call<Events::Core::SessionStart>();
    EXPECT_EQ(SaveFile(FILE_NAME), SaveBytes(1, true, true, true, 2, 1, 4, later, "a", "a", 1, 5, instant(later), "b",
                                             "b", 1, instant(WallClock::LocalNow()), 0, 77));

    // One tick past the due time, so both entries count as received and leave the file.
    WallClock::SetLocal(later + 1);
    client->announceReceived();
    EventManager::Call<Events::Core::SessionStart>();
    EXPECT_TRUE(Stored().notifications.empty());
    EXPECT_TRUE(log.errors.empty());
}

using NotificationsInGameTest = GameTest;

TEST_F(NotificationsInGameTest, TheSettingsSwitchCancelsEverythingOnceThePressesAreOver) {
    const auto wheelWillRemind = [] { return NotificationManager::instance->IsScheduled(Type::CUSTOM, "roulette"); };
    // Two quick presses bring the switch back to on, so the reminder must still be there. The
    // third press leaves it off, and after 0.3 seconds the reminder is cancelled.
    Play("enter\ntap SettingsButton\nwait 1\ntap NotificationsButton\ntap NotificationsButton\nwait 0.3");
    EXPECT_TRUE(wheelWillRemind());
    Play("tap NotificationsButton\nwait 0.3");
    EXPECT_FALSE(wheelWillRemind());
}

}  // namespace
}  // namespace Daub

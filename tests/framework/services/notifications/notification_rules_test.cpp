/*
 * Checks the rules for the timing, number and wording of reminders without loading a manager. The
 * timing functions judge single moments, StandardContexts::Plan applies such rules to a player's
 * situation and returns a list that is not sorted by time, and NotificationContent turns raw texts
 * into finished ones. Some results vary within bounds, so tests compare them with ranges and
 * patterns.
 */
#include <set>

#include "framework/services/notifications/notification_content.h"
#include "framework/services/notifications/standard_contexts.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

using namespace NotificationTiming;
using Feel = NotificationConfig::Feel;
using StandardContexts::Context;
using testing::MatchesRegex;
using NotificationRulesTest = FrameworkTest;

// In March 2026, whose 4th is a Wednesday.
Ticks At(const std::string& dayAndTime) {
    // value() throws on text that does not parse, so a mistyped time stops the test instead of
    // passing as some other moment.
    return WallClock::Parse("2026-03-" + dayAndTime).value();
}
const Ticks NOON = At("04T12:00:00");

// Matches an id and a range of local times with both ends included; giving the same time twice
// asks for that exact moment.
auto Planned(const char* id, const char* from, const char* to) {
    const auto between = testing::AllOf(testing::Ge(At(from)), testing::Le(At(to)));
    return testing::AllOf(testing::Field(&Context::id, id),
                          testing::Field(&Context::dateTime, testing::Field(&Moment::local, between)));
}

TEST_F(NotificationRulesTest, ADayBeginsAtElevenWithANightThatDelaysToTheMorning) {
    // A second before 23:00 still belongs to the day that began on the evening before.
    EXPECT_EQ(GetNotifDayStart(At("04T22:59:59")), At("03T23:00:00"));
    EXPECT_EQ(GetNotifDayStart(At("04T23:00:00")), At("04T23:00:00"));
    for (const char* awake : {"04T23:00:00", "04T10:00:00", "04T22:59:00"}) {
        EXPECT_EQ(DelayOnNightTime(At(awake)).local, At(awake));
    }
    // Night runs from just after 23:00 until 10:00. Only the hour of the new time is checked,
    // because its minutes are left open.
    for (const char* asleep : {"04T23:00:01", "05T02:30:00", "05T09:59:59"}) {
        EXPECT_THAT(WallClock::Format(DelayOnNightTime(At(asleep)).local), testing::StartsWith("2026-03-05T10:"));
    }
}

TEST_F(NotificationRulesTest, SpacingAndAllowancesRefuseAtTheirEdges) {
    // Seen from noon with 15:00 taken, a reminder needs 30 minutes from now and 59 from its
    // neighbour: 12:29 fails and 12:30 passes, 14:01 and 15:59 pass, 14:02 and 15:58 fail. 03:00
    // is refused as night.
    const std::vector<Ticks> taken{At("04T15:00:00")};
    for (const auto& [time, refused] : std::vector<std::pair<std::string, bool>>{
             {"04T12:29:00", true},
             {"04T12:30:00", false},
             {"04T14:01:00", false},
             {"04T14:02:00", true},
             {"04T15:58:00", true},
             {"04T15:59:00", false},
             {"05T03:00:00", true},
         }) {
        EXPECT_EQ(ArePoliciesViolated(taken, At(time), NOON), refused) << time;
    }
    // The same evening passes or fails with the hour of planning. With one already taken it is
    // allowed at 03:00 but not at noon; with none taken the limit falls between 16:29 and 16:30.
    const Ticks evening = At("04T21:00:00");
    EXPECT_FALSE(AreLimitsViolated({1, 5}, taken, evening, At("04T03:00:00")));
    EXPECT_TRUE(AreLimitsViolated({1, 5}, taken, evening, NOON));
    EXPECT_FALSE(AreLimitsViolated({1, 5}, {}, evening, At("04T16:29:00")));
    EXPECT_TRUE(AreLimitsViolated({1, 5}, {}, evening, At("04T16:30:00")));

    const NotificationConfig config{.levelThresholds = {10, 20, 30, 40, 50, 60, 70, 80, 90}};
    // The index counts the thresholds reached: 9 gives 0, 10 gives 1, 69 gives 6. Level 500 passes
    // all nine but stays at 7, the highest index.
    for (const auto& [level, index] : {std::pair{9, 0}, {10, 1}, {69, 6}, {500, 7}}) {
        EXPECT_EQ(config.GetLimitIndex(level), index);
    }
}

TEST_F(NotificationRulesTest, ANewPlayerOnAWednesdayNoonGetsTwentyThreeReminders) {
    std::vector<Context> plan = StandardContexts::Plan({NOON, LIMIT_TABLE[0]});
    ASSERT_EQ(plan.size(), 23U);
    // Read before the resize below, which cuts the list to its first seven.
    EXPECT_EQ(plan.back().id, "WeeklyHotSpot_w24h21Sat");
    plan.resize(7);
    // The hour in an id is the middle of a two-hour window: h21 runs from 20:00 to 21:59:59, h14
    // from 13:00 to 14:59:59. Reminder_0d6h is exact, noon plus 6 hours.
    EXPECT_THAT(plan, testing::ElementsAre(Planned("DailyHotSpot_d1h21", "05T20:00:00", "05T21:59:59"),
                                           Planned("WeeklyHotSpot_w0h21Sat", "07T20:00:00", "07T21:59:59"),
                                           Planned("Reminder_0d6h", "04T18:00:00", "04T18:00:00"),
                                           Planned("DailyHotSpot_d2h21", "06T20:00:00", "06T21:59:59"),
                                           Planned("WeeklyHotSpot_w0h14Sun", "08T13:00:00", "08T14:59:59"),
                                           Planned("WeeklyHotSpot_w1h21Sat", "14T20:00:00", "14T21:59:59"),
                                           Planned("WeeklyHotSpot_w1h21Sun", "15T20:00:00", "15T21:59:59")));
}

TEST_F(NotificationRulesTest, ThePlanFollowsThePlayersHoursAndTheStoresWeekend) {
    const auto planWith = [](std::vector<Ticks> starts) {
        return StandardContexts::Plan({NOON, LIMIT_TABLE[0], {}, std::move(starts)});
    };
    const Ticks morning = At("01T08:00:00");
    const Ticks evening = At("02T22:59:00");
    // Two late starts against one in the morning make the evening the favourite, and its hot spot
    // takes the third place from Reminder_0d6h. With one start at each hour, the reminder keeps
    // its place.
    EXPECT_THAT(planWith({evening, evening, morning})[2], Planned("UserHotSpot_d0", "04T20:00:00", "04T22:59:59"));
    EXPECT_EQ(planWith({evening, morning})[2].id, "Reminder_0d6h");
    // One of two favourites has passed today.
    EXPECT_EQ(planWith({evening, evening, morning, morning})[2].id, "Reminder_0d6h");

    // The 2nd is a Monday. For this store the first weekly hot spot is Thursday the 5th, where the
    // default plan has a Saturday.
    EXPECT_THAT(StandardContexts::Plan({.now = At("02T12:00:00"), .limit = {1, 5}, .store = App::Store::MYKET})[1],
                Planned("WeeklyHotSpot_w0h21Thu", "05T20:00:00", "05T21:59:59"));
}

TEST_F(NotificationRulesTest, BracesBecomeValuesAndEmojisAreAppended) {
    // Names in braces match in any case, but spaces count: "{ NAME }" is unknown and vanishes like
    // "{other}" and "{}". Braces that enclose nothing stay as text. "{hungry}" picks from its own
    // feeling, although SAD is passed.
    for (const auto& [raw, pattern] : std::vector<std::pair<std::string, std::string>>{
             {"{name} beat you!", "[A-Z][a-z]+ beat you!"},
             {"{Level}/{NEIGHBORS}", "[125]00+/[0-9]+"},
             {"{hungry}", "(😛|😋|🤤)"},
             {"<{other}{}{a{b}{ NAME }{NONE}>", "<>"},
             {"}open{", "[}]open[{]"},
         }) {
        EXPECT_THAT(NotificationContent::BuildString(raw, Feel::SAD, 0), MatchesRegex(pattern));
    }
    // The emojis and their number vary from one content to the next, so 20 tries test the bounds:
    // one or two after the title, one to three after the text.
    for (int i = 0; i < 20; ++i) {
        const NotificationContent content("id", "A", "B", Feel::HUNGRY);
        EXPECT_THAT(content.title + content.text, MatchesRegex("A (😛|😋|🤤){1,2}B (😛|😋|🤤){1,3}"));
    }
    // Without a feeling no emoji follows, but the space before it stays.
    EXPECT_EQ(NotificationContent("id", "A", "B", Feel::NONE).title, "A ");

    const auto all = NotificationContent::Emojis(Feel::ALL);
    EXPECT_EQ(all.size(), 153U);
    // Two of the 153 entries are repeats, so the list must not be taken for a set.
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), 151U);
}

}  // namespace
}  // namespace Daub

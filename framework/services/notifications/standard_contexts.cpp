/*
 * Plans by going down one fixed list in which each entry proposes a time for the given situation.
 * GetData draws the proposal and tests it against the limits and the spacing; a Mixed entry tries
 * its members in turn. Plan adds each accepted time to the taken ones, so the chance of an entry
 * depends on those before it. Only the list is kept between calls, but the times are partly
 * random, so two plans for one situation can differ.
 */
#include "framework/services/notifications/standard_contexts.h"

#include <algorithm>
#include <optional>
#include <variant>

#include <fmt/core.h>

#include "framework/core/random/p_random.h"

namespace Daub::StandardContexts {
namespace {

using namespace NotificationTiming;

constexpr Ticks HOTSPOT_DURATION = 2 * TICKS_PER_HOUR;
constexpr Ticks HOTSPOT_MARGIN = 2 * TICKS_PER_HOUR;
constexpr Ticks USER_HOTSPOT_BUCKET_SIZE = 3 * TICKS_PER_HOUR;
constexpr int USER_HOTSPOT_MIN_BUCKET_COUNT_POSSIBLE = 2;

enum Weekday { SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, DAYS_PER_WEEK };
constexpr std::array WEEKDAY_NAMES{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Where Cafe Bazaar and Myket have their players, the weekend is Thursday and Friday.
constexpr int EARLY_WEEKEND_SHIFT = THURSDAY + DAYS_PER_WEEK - SATURDAY;

Ticks Span(int days, int hours) {
    return days * TICKS_PER_DAY + hours * TICKS_PER_HOUR;
}

// From 23:00 on, that is the midnight to come.
Ticks TodaysMidnight(const Situation& situation) {
    return GetNotifDayStart(situation.now) - DAY_OFFSET;
}

// Spreads the time over an hour on either side: 21:00 gives 20:00 to just before 22:00. It is a
// clock reading, so it stays in the evening when the time zone changes.
Moment Around(Ticks hotSpot) {
    return {hotSpot + RandomDelay(HOTSPOT_DURATION) - HOTSPOT_DURATION / 2, false};
}

struct Reminder {
    int day = 0;
    int hour = 0;

    std::optional<Moment> GetDateTime(const Situation& situation) const {
        return Moment{situation.now + Span(day, hour)};
    }
    std::string GetContextId(const Situation& /*situation*/) const { return fmt::format("Reminder_{}d{}h", day, hour); }
};

// A fixed hour, some days from today. Day 0 at 21 is proposed until 19:00; after that its start is
// less than two hours off and it yields nothing. The spread can take back one of those hours, so
// at least one is left.
struct DailyHotSpot {
    int day = 0;
    int hour = 0;

    std::optional<Moment> GetDateTime(const Situation& situation) const {
        const Ticks start = TodaysMidnight(situation) + Span(day, hour);
        if (start < situation.now + HOTSPOT_MARGIN) return std::nullopt;
        return Around(start);
    }
    std::string GetContextId(const Situation& /*situation*/) const {
        return fmt::format("DailyHotSpot_d{}h{}", day, hour);
    }
};

struct WeeklyHotSpot {
    int week = 0;
    Weekday dayOfWeek = SUNDAY;
    int hour = 0;

    // The shift is 4 + 7 - 6 = 5 days: Saturday, (6 + 5) % 7 = 4, becomes Thursday, and Sunday
    // becomes Friday.
    int TargetDay(const Situation& situation) const {
        const bool earlyWeekend = situation.store == App::Store::CAFE_BAZAAR || situation.store == App::Store::MYKET;
        return (dayOfWeek + (earlyWeekend ? EARLY_WEEKEND_SHIFT : 0)) % DAYS_PER_WEEK;
    }
    std::optional<Moment> GetDateTime(const Situation& situation) const {
        const int target = TargetDay(situation);
        const Ticks midnight = TodaysMidnight(situation);
        // The calendar begins on a Monday.
        const auto today = static_cast<int>((midnight / TICKS_PER_DAY + MONDAY) % DAYS_PER_WEEK);
        // From 1 to 7 days on, plus whole weeks. For Saturday (6), a Wednesday (3) gives 3 days,
        // and a Saturday gives 0 + 7. As it is never today, no distance from now has to be tested
        // here.
        const int days = target - today + (target > today ? 0 : DAYS_PER_WEEK) + week * DAYS_PER_WEEK;
        return Around(midnight + Span(days, hour));
    }
    std::string GetContextId(const Situation& situation) const {
        return fmt::format("WeeklyHotSpot_w{}h{}{}", week, hour, WEEKDAY_NAMES.at(TargetDay(situation)));
    }
};

// The starts, within a day, of the slots in which the most sessions began.
std::vector<Ticks> FavouriteSlots(const std::vector<Ticks>& sessionStarts) {
    std::array<int, TICKS_PER_DAY / USER_HOTSPOT_BUCKET_SIZE> counts{};
    // Slots count from 23:00, not from midnight: a start at 20:30 is 21.5 hours in and falls in
    // slot 7, the last.
    for (const Ticks start : sessionStarts) ++counts.at((start - GetNotifDayStart(start)) / USER_HOTSPOT_BUCKET_SIZE);
    // When no slot has two sessions, none matches this number and the list comes back empty. Slots
    // that tie are all kept.
    const int most = std::max(std::ranges::max(counts), USER_HOTSPOT_MIN_BUCKET_COUNT_POSSIBLE);
    std::vector<Ticks> slots;
    for (int slot = 0; slot < std::ssize(counts); ++slot) {
        if (counts.at(slot) == most) slots.push_back(slot * USER_HOTSPOT_BUCKET_SIZE);
    }
    return slots;
}

struct UserHotSpot {
    int day = 0;

    std::optional<Moment> GetDateTime(const Situation& situation) const {
        const std::vector<Ticks> slots = FavouriteSlots(situation.sessionStarts);
        const Ticks dayStart = GetNotifDayStart(situation.now) + Span(day, 0);
        // The slots ascend, so once the earliest is two hours off, whichever one the draw picks is
        // as well.
        if (slots.empty() || dayStart + slots.front() < situation.now + HOTSPOT_MARGIN) return std::nullopt;
        const Ticks start = dayStart + PRandom::Random(slots);
        return Moment{start + RandomDelay(USER_HOTSPOT_BUCKET_SIZE), false};
    }
    std::string GetContextId(const Situation& /*situation*/) const { return fmt::format("UserHotSpot_d{}", day); }
};

// Declared ahead because the variant names it and it holds variants in turn. The vector allows
// that, since its element type may still be incomplete there.
struct Mixed;
using StandardContext = std::variant<Reminder, DailyHotSpot, WeeklyHotSpot, UserHotSpot, Mixed>;

// Yields what the first of its members yields.
struct Mixed {
    std::vector<StandardContext> contexts;
};

// The proposed time, unless the limits or the spacing refuse it.
template <class Kind>
std::optional<Context> GetData(const Kind& kind, const Situation& situation) {
    // Drawn once, so that the time tested is the time returned. A refused draw is not repeated.
    const std::optional<Moment> time = kind.GetDateTime(situation);
    if (!time || AreLimitsViolated(situation.limit, situation.taken, time->local, situation.now) ||
        ArePoliciesViolated(situation.taken, time->local, situation.now)) {
        return std::nullopt;
    }
    return Context{kind.GetContextId(situation), *time};
}

std::optional<Context> GetData(const StandardContext& context, const Situation& situation);

std::optional<Context> GetData(const Mixed& mixed, const Situation& situation) {
    for (const StandardContext& member : mixed.contexts) {
        // The id is that of the member, not of the group. At 18:00 without a favourite slot, six
        // hours ahead is night, so the first group goes on to four hours, 22:00.
        if (std::optional<Context> context = GetData(member, situation)) return context;
    }
    return std::nullopt;
}

std::optional<Context> GetData(const StandardContext& context, const Situation& situation) {
    return std::visit([&situation](const auto& kind) { return GetData(kind, situation); }, context);
}

// The most valuable come first, because each takes room from those after it.
std::vector<StandardContext> AllContexts() {
    std::vector<StandardContext> contexts{
        DailyHotSpot{1, 21},
        WeeklyHotSpot{0, SATURDAY, 21},
        Mixed{{UserHotSpot{0}, Reminder{0, 6}, Reminder{0, 4}, Reminder{0, 2}}},
        DailyHotSpot{2, 21},
        WeeklyHotSpot{0, SUNDAY, 14},
        Mixed{{DailyHotSpot{0, 21}, Reminder{0, 6}, Reminder{0, 4}, Reminder{0, 2}}},
        Mixed{{UserHotSpot{1}, DailyHotSpot{1, 14}}},
        Mixed{{DailyHotSpot{0, 14}, Reminder{0, 6}, Reminder{0, 4}, Reminder{0, 2}, Reminder{0, 1}}},
        Mixed{{UserHotSpot{2}, DailyHotSpot{2, 14}}},
        WeeklyHotSpot{0, SUNDAY, 21},
        DailyHotSpot{3, 21},
        DailyHotSpot{5, 21},
        Mixed{{Reminder{0, 6}, Reminder{0, 4}, Reminder{0, 2}, Reminder{0, 1}}},
        WeeklyHotSpot{0, SATURDAY, 14},
        Mixed{{Reminder{0, 6}, Reminder{0, 4}, Reminder{0, 2}, Reminder{0, 1}}},
        Mixed{{UserHotSpot{3}, DailyHotSpot{3, 14}}},
        Mixed{{UserHotSpot{5}, DailyHotSpot{5, 14}}},
    };
    // Some of these hours also stand in the groups above. If one was taken there, the same time is
    // proposed again and the spacing refuses it, so nothing is planned twice.
    for (const int hour : {6, 4, 2, 1, 8, 10, 12, 3, 5}) contexts.emplace_back(Reminder{0, hour});
    contexts.emplace_back(WeeklyHotSpot{0, FRIDAY, 21});
    for (const int hour : {21, 14}) {
        for (const Weekday day : {SATURDAY, SUNDAY}) contexts.emplace_back(WeeklyHotSpot{1, day, hour});
    }
    // Weekly up to week 10 and then every second week; the last lies 24 weeks and 1 to 7 days
    // ahead.
    for (const int week : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24}) {
        contexts.emplace_back(WeeklyHotSpot{week, SATURDAY, 21});
    }
    return contexts;
}

}  // namespace

// The situation comes by value because its taken times grow with each accepted entry, while the
// caller's stay as they were.
std::vector<Context> Plan(Situation situation) {
    static const std::vector<StandardContext> STANDARD_CONTEXTS = AllContexts();
    std::vector<Context> planned;
    for (const StandardContext& context : STANDARD_CONTEXTS) {
        if (std::optional<Context> yielded = GetData(context, situation)) {
            situation.taken.push_back(yielded->dateTime.local);
            planned.push_back(std::move(*yielded));
        }
    }
    return planned;
}

}  // namespace Daub::StandardContexts

#include "framework/services/notifications/standard_contexts.h"

#include <algorithm>
#include <functional>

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

// Yields a time that has passed the limits and the spacing, or nothing.
using StandardContext = std::function<std::optional<Context>(const Situation&)>;

std::optional<Context> IfAllowed(const Situation& situation, Context context) {
    const Ticks time = context.dateTime.local;
    if (AreLimitsViolated(situation.limit, situation.taken, time, situation.now) ||
        ArePoliciesViolated(situation.taken, time, situation.now)) {
        return std::nullopt;
    }
    return context;
}

Ticks Span(int days, int hours) {
    return days * TICKS_PER_DAY + hours * TICKS_PER_HOUR;
}

// From 23:00 on, that is the midnight to come.
Ticks TodaysMidnight(const Situation& situation) {
    return GetNotifDayStart(situation.now) - DAY_OFFSET;
}

Moment Around(Ticks hotSpot) {
    return {hotSpot + RandomDelay(HOTSPOT_DURATION) - HOTSPOT_DURATION / 2, false};
}

StandardContext Reminder(int day, int hour) {
    return [=](const Situation& situation) {
        return IfAllowed(situation, {fmt::format("Reminder_{}d{}h", day, hour), {situation.now + Span(day, hour)}});
    };
}

StandardContext DailyHotSpot(int day, int hour) {
    return [=](const Situation& situation) -> std::optional<Context> {
        const Ticks start = TodaysMidnight(situation) + Span(day, hour);
        if (start < situation.now + HOTSPOT_MARGIN) return std::nullopt;
        return IfAllowed(situation, {fmt::format("DailyHotSpot_d{}h{}", day, hour), Around(start)});
    };
}

StandardContext WeeklyHotSpot(int week, Weekday dayOfWeek, int hour) {
    return [=](const Situation& situation) {
        const bool earlyWeekend = situation.store == App::Store::CAFE_BAZAAR || situation.store == App::Store::MYKET;
        const int target = (dayOfWeek + (earlyWeekend ? EARLY_WEEKEND_SHIFT : 0)) % DAYS_PER_WEEK;
        const Ticks midnight = TodaysMidnight(situation);
        // The calendar begins on a Monday.
        const auto today = static_cast<int>((midnight / TICKS_PER_DAY + MONDAY) % DAYS_PER_WEEK);
        const int days = target - today + (target > today ? 0 : DAYS_PER_WEEK) + week * DAYS_PER_WEEK;
        return IfAllowed(situation, {fmt::format("WeeklyHotSpot_w{}h{}{}", week, hour, WEEKDAY_NAMES.at(target)),
                                     Around(midnight + Span(days, hour))});
    };
}

// The starts, within a day, of the slots in which the most sessions began.
std::vector<Ticks> FavouriteSlots(const std::vector<Ticks>& sessionStarts) {
    std::array<int, TICKS_PER_DAY / USER_HOTSPOT_BUCKET_SIZE> counts{};
    for (const Ticks start : sessionStarts) ++counts.at((start - GetNotifDayStart(start)) / USER_HOTSPOT_BUCKET_SIZE);
    const int most = std::max(std::ranges::max(counts), USER_HOTSPOT_MIN_BUCKET_COUNT_POSSIBLE);
    std::vector<Ticks> slots;
    for (int slot = 0; slot < std::ssize(counts); ++slot) {
        if (counts.at(slot) == most) slots.push_back(slot * USER_HOTSPOT_BUCKET_SIZE);
    }
    return slots;
}

StandardContext UserHotSpot(int day) {
    return [=](const Situation& situation) -> std::optional<Context> {
        const std::vector<Ticks> slots = FavouriteSlots(situation.sessionStarts);
        const Ticks dayStart = GetNotifDayStart(situation.now) + Span(day, 0);
        if (slots.empty() || dayStart + slots.front() < situation.now + HOTSPOT_MARGIN) return std::nullopt;
        const Ticks start = dayStart + PRandom::Random(slots);
        return IfAllowed(situation,
                         {fmt::format("UserHotSpot_d{}", day), {start + RandomDelay(USER_HOTSPOT_BUCKET_SIZE), false}});
    };
}

StandardContext Mixed(std::vector<StandardContext> contexts) {
    return [members = std::move(contexts)](const Situation& situation) -> std::optional<Context> {
        for (const StandardContext& member : members) {
            if (std::optional<Context> context = member(situation)) return context;
        }
        return std::nullopt;
    };
}

// The most valuable come first, because each takes room from those after it.
std::vector<StandardContext> AllContexts() {
    std::vector<StandardContext> contexts{
        DailyHotSpot(1, 21),
        WeeklyHotSpot(0, SATURDAY, 21),
        Mixed({UserHotSpot(0), Reminder(0, 6), Reminder(0, 4), Reminder(0, 2)}),
        DailyHotSpot(2, 21),
        WeeklyHotSpot(0, SUNDAY, 14),
        Mixed({DailyHotSpot(0, 21), Reminder(0, 6), Reminder(0, 4), Reminder(0, 2)}),
        Mixed({UserHotSpot(1), DailyHotSpot(1, 14)}),
        Mixed({DailyHotSpot(0, 14), Reminder(0, 6), Reminder(0, 4), Reminder(0, 2), Reminder(0, 1)}),
        Mixed({UserHotSpot(2), DailyHotSpot(2, 14)}),
        WeeklyHotSpot(0, SUNDAY, 21),
        DailyHotSpot(3, 21),
        DailyHotSpot(5, 21),
        Mixed({Reminder(0, 6), Reminder(0, 4), Reminder(0, 2), Reminder(0, 1)}),
        WeeklyHotSpot(0, SATURDAY, 14),
        Mixed({Reminder(0, 6), Reminder(0, 4), Reminder(0, 2), Reminder(0, 1)}),
        Mixed({UserHotSpot(3), DailyHotSpot(3, 14)}),
        Mixed({UserHotSpot(5), DailyHotSpot(5, 14)}),
    };
    for (const int hour : {6, 4, 2, 1, 8, 10, 12, 3, 5}) contexts.push_back(Reminder(0, hour));
    contexts.push_back(WeeklyHotSpot(0, FRIDAY, 21));
    for (const int hour : {21, 14}) {
        for (const Weekday day : {SATURDAY, SUNDAY}) contexts.push_back(WeeklyHotSpot(1, day, hour));
    }
    for (const int week : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24}) {
        contexts.push_back(WeeklyHotSpot(week, SATURDAY, 21));
    }
    return contexts;
}

}  // namespace

std::vector<Context> Plan(Situation situation) {
    std::vector<Context> planned;
    for (const StandardContext& context : AllContexts()) {
        if (std::optional<Context> yielded = context(situation)) {
            situation.taken.push_back(yielded->dateTime.local);
            planned.push_back(std::move(*yielded));
        }
    }
    return planned;
}

}  // namespace Daub::StandardContexts

/*
 * Does the arithmetic behind the times: it finds the day a time belongs to, moves times out of the
 * night and tests a proposed time against those taken. No state is kept and a test reserves
 * nothing, so a caller must add an accepted time to the taken ones before it tests the next.
 */
#include "framework/services/notifications/notification_timing.h"

#include <algorithm>
#include <cmath>

#include "framework/core/random/p_random.h"

namespace Daub::NotificationTiming {
namespace {

constexpr int DAYS_PER_WEEK = 7;

bool IsInside(Ticks time, Ticks start, Ticks length) {
    // Both ends are excluded, so two notifications exactly 59 minutes apart do not clash.
    return time > start && time < start + length;
}

int CountInside(std::span<const Ticks> times, Ticks start, Ticks length) {
    return static_cast<int>(std::ranges::count_if(times, [=](Ticks time) { return IsInside(time, start, length); }));
}

bool IsNight(Ticks time) {
    return IsInside(time, GetNotifDayStart(time), NIGHT_DURATION);
}

float In(Ticks unit, Ticks duration) {
    return static_cast<float>(static_cast<double>(duration) / static_cast<double>(unit));
}

// Of today, only the part that is left counts.
int DailyAllowance(Limit limit, Ticks time, Ticks now) {
    const Ticks today = GetNotifDayStart(now);
    if (!IsInside(time, today, TICKS_PER_DAY)) return limit.day;
    const float hoursLeft = In(TICKS_PER_HOUR, today + TICKS_PER_DAY - now);
    const float wakingHours = In(TICKS_PER_HOUR, TICKS_PER_DAY - NIGHT_DURATION);
    // With a limit of 4 at 18:00, 5 of the 13 waking hours are left: 4 * 5 / 13 = 1.54, rounded to
    // 2. Late in the day this can reach 0, which refuses every time today.
    return static_cast<int>(std::nearbyint(static_cast<float>(limit.day) * (hoursLeft / wakingHours)));
}

}  // namespace

Ticks GetNotifDayStart(Ticks time) {
    // The offset is minus one hour, so 23:30 lies half an hour into its day, and 22:00 lies 23
    // hours into the day before.
    return time - (time - DAY_OFFSET) % TICKS_PER_DAY;
}

Moment DelayOnNightTime(Ticks time) {
    if (!IsNight(time)) return {time};
    return {GetNotifDayStart(time) + NIGHT_DURATION + RandomDelay(NIGHT_DELAYED_DURATION), false};
}

Ticks RandomDelay(Ticks duration) {
    return PRandom::Index(static_cast<int>(duration / TICKS_PER_SECOND)) * TICKS_PER_SECOND;
}

bool AreLimitsViolated(Limit limit, std::span<const Ticks> taken, Ticks time, Ticks now) {
    if (CountInside(taken, GetNotifDayStart(time), TICKS_PER_DAY) >= DailyAllowance(limit, time, now)) return true;
    const Ticks today = GetNotifDayStart(now);
    const Ticks week = DAYS_PER_WEEK * TICKS_PER_DAY;
    // Blocks count from today, not from a calendar week: ten days ahead is block 1, which holds
    // days 7 to 13.
    const auto block = static_cast<int64_t>(std::floor(In(TICKS_PER_DAY, time - today) / DAYS_PER_WEEK));
    return CountInside(taken, today + block * week, week) >= limit.week;
}

bool ArePoliciesViolated(std::span<const Ticks> taken, Ticks time, Ticks now) {
    return CountInside(taken, time - NOTIF_MARGIN, 2 * NOTIF_MARGIN) > 0 || IsNight(time) || time < now + START_MARGIN;
}

}  // namespace Daub::NotificationTiming

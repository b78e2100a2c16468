// When a notification may fire. Days run from 23:00 to 23:00 and begin with a night, in which the player is left
// alone. All times are local.
#pragma once

#include <array>
#include <span>

#include "engine/time/wall_clock.h"

namespace Daub::NotificationTiming {

inline constexpr Ticks DAY_OFFSET = -TICKS_PER_HOUR;
inline constexpr Ticks NIGHT_DURATION = 11 * TICKS_PER_HOUR;
inline constexpr Ticks NIGHT_DELAYED_DURATION = TICKS_PER_HOUR;
inline constexpr Ticks NOTIF_MARGIN = 59 * TICKS_PER_MINUTE;
inline constexpr Ticks START_MARGIN = 30 * TICKS_PER_MINUTE;

// The most notifications in a day and in a block of seven days.
struct Limit {
    int day = 0;
    int week = 0;
};

inline constexpr std::array<Limit, 8> LIMIT_TABLE{
    {{1, 5}, {2, 8}, {3, 12}, {4, 16}, {5, 16}, {5, 18}, {6, 20}, {6, 24}}};

// A time that was counted from the clock is an instant, and is stored so that it stays one in another time zone. One
// that was counted from the start of a day is a reading of the clock, wherever that is.
struct Moment {
    Ticks local = 0;
    bool fromClock = true;
};

Ticks GetNotifDayStart(Ticks time);
// A time at night moves to the hour after the night's end.
Moment DelayOnNightTime(Ticks time);
// Whole seconds, from 0 to just below `duration`.
Ticks RandomDelay(Ticks duration);

// `taken` holds the times of all other notifications.
bool AreLimitsViolated(Limit limit, std::span<const Ticks> taken, Ticks time, Ticks now);
bool ArePoliciesViolated(std::span<const Ticks> taken, Ticks time, Ticks now);

}  // namespace Daub::NotificationTiming

// The date and time of day, as ticks: 100-nanosecond intervals since the start of year 1. It is the machine's clock
// until it is set, and from then on moves only with the frames.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Daub {

using Ticks = int64_t;

inline constexpr Ticks TICKS_PER_SECOND = 10'000'000;
inline constexpr Ticks TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
inline constexpr Ticks TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
inline constexpr Ticks TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
inline constexpr Ticks UNIX_EPOCH_TICKS = 719'162 * TICKS_PER_DAY;
// The last tick of the year 9999.
inline constexpr Ticks MAX_TICKS = 3'652'059 * TICKS_PER_DAY - 1;

namespace WallClock {

Ticks UtcNow();
Ticks LocalNow();
Ticks ToLocal(Ticks utc);
Ticks ToUtc(Ticks local);

// Reads and writes the form "2026-03-04T12:00:00", without regard to a time zone.
std::optional<Ticks> Parse(const std::string& text);
std::string Format(Ticks time);

void SetLocal(Ticks local);
// Moves a clock that has been set; the machine's clock moves by itself.
void Advance(double seconds);

}  // namespace WallClock
}  // namespace Daub

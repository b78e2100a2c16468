/*
 * Tells the time as UTC ticks, from a stored value if one has been set and otherwise from the
 * system clock. Local time is worked out from UTC on demand with the machine's time zone, and
 * SetLocal converts the other way before storing. The C library does the calendar work in whole
 * Unix seconds, so ToLocal and ToUtc carry the fraction of a second around it.
 */
#include "engine/time/wall_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/run_state.h"

namespace Daub::WallClock {
namespace {

struct SetClock {
    std::optional<Ticks> utc;
};

// Dividing before subtracting makes times before 1970 round down too: half a second before it
// gives -1, not 0.
std::time_t ToUnix(Ticks time) {
    return time / TICKS_PER_SECOND - UNIX_EPOCH_TICKS / TICKS_PER_SECOND;
}
Ticks FromUnix(std::time_t seconds) {
    return UNIX_EPOCH_TICKS + seconds * TICKS_PER_SECOND;
}

std::tm ToFields(Ticks time) {
    const std::time_t seconds = ToUnix(time);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

}  // namespace

Ticks UtcNow() {
    if (const std::optional<Ticks> utc = RunState<SetClock>().utc) return *utc;
    using TickDuration = std::chrono::duration<Ticks, std::ratio<1, TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UNIX_EPOCH_TICKS + std::chrono::duration_cast<TickDuration>(sinceEpoch).count();
}

Ticks LocalNow() {
    return ToLocal(UtcNow());
}

Ticks ToLocal(Ticks utc) {
    const std::time_t seconds = ToUnix(utc);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return utc + fields.tm_gmtoff * TICKS_PER_SECOND;
}

Ticks ToUtc(Ticks local) {
    std::tm fields = ToFields(local);
    // The fields were split without any zone shift, so mktime can read them as local time. The -1
    // lets it find out for itself whether summer time applies.
    fields.tm_isdst = -1;
    return FromUnix(std::mktime(&fields)) + local % TICKS_PER_SECOND;
}

std::optional<Ticks> Parse(const std::string& text) {
    std::tm fields{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields)) return std::nullopt;
    // A date in year 0 would survive the round trip below but lies before tick 0, hence the check
    // of the sign.
    const Ticks time = FromUnix(timegm(&fields));
    // The round trip refuses trailing text and days that the month does not have.
    return time >= 0 && Format(time) == text ? std::optional(time) : std::nullopt;
}

std::string Format(Ticks time) {
    const std::tm f = ToFields(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour,
                       f.tm_min, f.tm_sec);
}

void SetLocal(Ticks local) {
    RunState<SetClock>().utc = ToUtc(local);
}

void Advance(double seconds) {
    // Bound by reference, so that the stored time itself moves. A frame of 1/60 s adds 166,667
    // ticks.
    if (std::optional<Ticks>& utc = RunState<SetClock>().utc) *utc += std::llround(seconds * TICKS_PER_SECOND);
}

}  // namespace Daub::WallClock

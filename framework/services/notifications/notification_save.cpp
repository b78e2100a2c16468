/*
 * Turns the scheduler's memory into a versioned binary file and back. Writing and reading go
 * through the same fields in the same order, with nothing in the file to tell them apart, so a
 * change on one side needs its match on the other. Times pass through a pair of helpers that keep
 * instants in universal time and clock readings as they are. A time out of range or an unknown
 * type makes loading give nothing, not a part of the state.
 */
#include "framework/services/notifications/notification_save.h"

#include <limits>

#include "engine/core/log.h"
#include "framework/core/save/game_save.h"

namespace Daub {
namespace {

using NotificationTiming::Moment;

// A stored time has two flag bits above its ticks. With the top one set, the ticks are universal time.
constexpr int64_t LOCAL_FLAG = std::numeric_limits<int64_t>::min();
constexpr int64_t TICKS_MASK = std::numeric_limits<int64_t>::max() >> 1;
// Two numbers, a time and two empty texts.
constexpr size_t MIN_NOTIFICATION_SIZE = 18;

void WriteMoment(GameSave& file, Moment moment) {
    // The clamp to 0 keeps the sign bit free for the flag. A moment not counted from the clock is
    // stored bare, so 10:20 stays 10:20 in every time zone.
    file.WriteLong(moment.fromClock ? std::max<Ticks>(WallClock::ToUtc(moment.local), 0) | LOCAL_FLAG : moment.local);
}

std::optional<Moment> ReadMoment(GameSave& file) {
    const int64_t stored = file.ReadLong();
    const bool fromClock = (stored & LOCAL_FLAG) != 0;
    const Ticks ticks = stored & TICKS_MASK;
    const Ticks local = fromClock ? WallClock::ToLocal(ticks) : ticks;
    // Tested after the change to local time, which can push a small value below 0.
    if (local < 0 || local > MAX_TICKS) return std::nullopt;
    return Moment{local, fromClock};
}

std::optional<NotificationSave> Read(GameSave& file) {
    using Type = NotificationSave::Type;
    NotificationSave save;
    const bool hasAuthorizationFlags = file.GetVersion() >= 1;
    // Version 0 lacks these two flags: they count as true, and the short circuit reads nothing,
    // which leaves the reader at the next field.
    save.authorizationRequested = !hasAuthorizationFlags || file.ReadBool();
    save.authorizationFirstTimeAnalyticsSent = !hasAuthorizationFlags || file.ReadBool();
    save.authorized = file.ReadBool();
    for (int left = file.ReadCount(MIN_NOTIFICATION_SIZE); left > 0; --left) {
        const auto type = static_cast<Type>(file.ReadInt());
        const int id = file.ReadInt();
        const std::optional<Moment> time = ReadMoment(file);
        if (!time || (type != Type::STANDARD && type != Type::CUSTOM)) return std::nullopt;
        // Braces evaluate from left to right, so the context id is read before the content id, as
        // they were written.
        save.notifications.push_back({type, id, *time, file.ReadString(), file.ReadString()});
    }
    for (int left = file.ReadCount(sizeof(int64_t)); left > 0; --left) {
        const std::optional<Moment> time = ReadMoment(file);
        if (!time) return std::nullopt;
        save.sessionStarts.push_back(time->local);
    }
    save.contentIndex = std::max(file.ReadInt(), 0);
    save.contentSeed = file.ReadInt();
    return save;
}

}  // namespace

std::optional<NotificationSave> NotificationSave::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) return std::nullopt;
    GameSave file(GameSave::Type::READ);
    file.Load(SAVE_FILE_NAME);
    std::optional<NotificationSave> save = Read(file);
    if (!save) Log::Error("{} is damaged, so the notifications start afresh", SAVE_FILE_NAME);
    return save;
}

void NotificationSave::Save() const {
    GameSave file(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    file.WriteBool(authorizationRequested);
    file.WriteBool(authorizationFirstTimeAnalyticsSent);
    file.WriteBool(authorized);
    file.WriteInt(static_cast<int>(notifications.size()));
    for (const Notification& notification : notifications) {
        file.WriteInt(static_cast<int>(notification.type));
        file.WriteInt(notification.id);
        WriteMoment(file, notification.dateTime);
        file.WriteString(notification.contextId);
        file.WriteString(notification.contentId);
    }
    file.WriteInt(static_cast<int>(sessionStarts.size()));
    // Only the time is given, so the moment counts as one from the clock and is stored as
    // universal time.
    for (const Ticks start : sessionStarts) WriteMoment(file, {start});
    file.WriteInt(contentIndex);
    file.WriteInt(contentSeed);
    file.Save(SAVE_FILE_NAME);
}

}  // namespace Daub

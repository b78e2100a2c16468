/*
 * Keeps a schedule of notifications by id and shows those whose time has passed. RegisterChannel
 * has to come first, because loading replaces the schedule in memory and the frame hooks begin
 * there. Sending and cancelling only change the map and mark it as changed; the hooks then show
 * what is due, hand the new schedule to a background write, and later tell the game that something
 * was received.
 */
#include "platform/desktop/desktop_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/engine.h"
#include "engine/files/disk.h"
#include "engine/files/file_name.h"

namespace Daub {

using Json = nlohmann::ordered_json;

DesktopNotifications::~DesktopNotifications() {
    // An exception that left a destructor would end the program.
    try {
        // The background write is finished first, so that its older text cannot land on top of the
        // final schedule.
        if (writing) writing->Finish();
        if (changed && disk) disk->WriteAtomically(path, ScheduleText());
    } catch (const std::exception& failure) {
        Log::Warning("Could not write {}: {}", SCHEDULE_FILE, failure.what());
    }
}

// A desktop has no channels, so this only starts the client.
void DesktopNotifications::RegisterChannel(const Channel& /*channel*/) {
    // Further channels stop here, or the hooks would be added twice and the schedule loaded over
    // newer entries.
    if (disk) return;
    disk = Disk::Current();
    path = Engine::Options().dataDir + "/" + SCHEDULE_FILE;
    Load();

    auto& hooks = RunState<FrameHooks>();
    const auto keepSchedule = [self = Ref(this)] {
        if (!self) return;
        self->ShowDue();
        self->WriteChanges();
    };
    // Due notifications are shown and changes written during a pause too, but the report to the
    // game is in deliver alone.
    hooks.whilePaused.emplace_back(keepSchedule);
    hooks.deliver.emplace_back(keepSchedule);
    hooks.deliver.emplace_back([self = Ref(this)] {
        if (self) self->ReportReceived();
    });
}

void DesktopNotifications::Send(const Notification& notification, const std::string& /*channelId*/, int id) {
    schedule[id] = {WallClock::ToUtc(notification.fireTime), notification.title, notification.text,
                    notification.largeIcon};
    changed = true;
}

void DesktopNotifications::CancelScheduled(int id) {
    // Keeps a mark that is already set, while an unknown id causes no write.
    changed |= schedule.erase(id) > 0;
}

void DesktopNotifications::CancelAllScheduled() {
    changed |= !schedule.empty();
    schedule.clear();
}

void DesktopNotifications::Load() {
    if (!Disk::FileExists(path)) return;
    try {
        // Filled apart from the schedule, so that one bad row rejects the file as a whole and
        // leaves no half-read state.
        std::map<int, Entry> stored;
        for (const Json& row : Json::parse(disk->ReadFile(path))) {
            const Ticks utc = WallClock::Parse(row.at("utc")).value();
            if (utc >= WallClock::UtcNow())
                stored[row.at("id")] = {utc, row.at("title"), row.at("text"), row.at("icon")};
        }
        schedule = std::move(stored);
    } catch (const std::exception&) {
        Log::Warning("{} cannot be read and is ignored", SCHEDULE_FILE);
    }
}

std::string DesktopNotifications::ScheduleText() const {
    Json rows = Json::array();
    // A time of 10.2 s is stored as 11 s, while exactly 10 s stays 10, because one tick less than
    // a second is added before the fraction is cut.
    for (const auto& [id, entry] : schedule) {
        // Rounded up, so that nothing is shown before its time.
        const std::string utc = WallClock::Format(entry.utc + TICKS_PER_SECOND - 1);
        rows.push_back({{"id", id}, {"utc", utc}, {"title", entry.title}, {"text", entry.text}, {"icon", entry.icon}});
    }
    return rows.dump(1, ' ', false, Json::error_handler_t::replace);
}

void DesktopNotifications::WriteChanges() {
    // One write at a time. Changes made meanwhile keep their mark and are written in a later
    // frame.
    if (writing && !writing->IsDone()) return;
    // The member is emptied before Finish is called, so a failure thrown there does not leave the
    // old task in place.
    if (const std::optional<BackgroundTask> done = std::exchange(writing, std::nullopt)) done->Finish();
    if (!std::exchange(changed, false)) return;
    // The task gets the finished text and its own copies of the disk and path, and so does not
    // read the map that the game goes on changing.
    writing.emplace([to = disk, file = path, text = ScheduleText()] { to->WriteAtomically(file, text); });
}

void DesktopNotifications::ShowDue() {
    const Ticks now = WallClock::UtcNow();
    for (auto row = schedule.begin(); row != schedule.end();) {
        const Entry& entry = row->second;
        if (entry.utc >= now) {
            ++row;
            continue;
        }
        Log::Info("Notification: {} / {}", entry.title, entry.text);
        // Without outside effects the entry is still used up and later reported as received.
        if (effects == OutsideEffects::CARRY_OUT) {
            popups.Show(entry.title, entry.text, IsPlainFileName(entry.icon) ? Assets::Path(entry.icon + ".png") : "");
        }
        // Each showing restarts the reading time: with one at 0 s and another at 4 s, the game
        // hears once, at 10 s.
        lastShownUtc = now;
        changed = true;
        row = schedule.erase(row);
    }
    if (const std::optional<std::string> failure = popups.TakeFailure()) {
        Log::Warning("Could not show a notification: {}", *failure);
    }
}

void DesktopNotifications::ReportReceived() {
    // The absolute difference matters when the clock is set back: a jump of 6 s or more counts as
    // time passed, where a signed one would delay the report until the clock had caught up.
    if (!lastShownUtc || std::abs(WallClock::UtcNow() - *lastShownUtc) < READING_TIME) return;
    lastShownUtc.reset();
    if (onReceived) onReceived();
}

}  // namespace Daub

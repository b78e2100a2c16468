// Notifications on a desktop. The schedule is kept in the data folder, and what falls due while the game runs, with or
// without the focus, goes to the desktop's notification service. What fell due between two runs is dropped.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/files/background_task.h"
#include "platform/desktop/notification_popups.h"
#include "platform/desktop/outside_effects.h"
#include "platform/notifications.h"

namespace Daub {

class Disk;

class DesktopNotifications final : public NotificationsClient, public Tracked {
public:
    static constexpr const char* SCHEDULE_FILE = "notification-schedule.json";
    // The game takes down what it hears of, so it hears of a notification only when there has been time to read it.
    static constexpr Ticks READING_TIME = 6 * TICKS_PER_SECOND;

    explicit DesktopNotifications(OutsideEffects outsideEffects) : effects(outsideEffects) {}
    ~DesktopNotifications() override;

    void RegisterChannel(const Channel& channel) override;
    void SubscribeToReceived(std::function<void()> callback) override { onReceived = std::move(callback); }
    void Send(const Notification& notification, const std::string& channelId, int id) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void CancelAllReceived() override { popups.CloseAll(); }
    // A notification cannot start the game, because none is shown unless it runs.
    int GetRespondedId() const override { return NO_ID; }

private:
    struct Entry {
        Ticks utc = 0;
        std::string title;
        std::string text;
        std::string icon;
    };

    void Load();
    std::string ScheduleText() const;
    void WriteChanges();
    void ShowDue();
    void ReportReceived();

    OutsideEffects effects;
    NotificationPopups popups;
    std::function<void()> onReceived;
    std::map<int, Entry> schedule;
    std::optional<Ticks> lastShownUtc;

    std::shared_ptr<Disk> disk;
    std::string path;
    std::optional<BackgroundTask> writing;
    bool changed = false;
};

}  // namespace Daub

// What the notification scheduler remembers between runs, and its file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/services/notifications/notification_timing.h"

namespace Daub {

struct NotificationSave {
    static constexpr const char* SAVE_FILE_NAME = "notifications.bin";
    static constexpr int SAVE_FILE_VERSION = 1;

    // The scheduler plans the STANDARD ones itself; a feature asks for a CUSTOM one.
    enum class Type { STANDARD, CUSTOM };

    struct Notification {
        Type type = Type::STANDARD;
        // The client's name for it.
        int id = 0;
        NotificationTiming::Moment dateTime;
        // What timed it and which text it has. A custom one has its feature's id for both.
        std::string contextId;
        std::string contentId;
    };

    bool authorizationRequested = true;
    bool authorizationFirstTimeAnalyticsSent = false;
    bool authorized = false;
    // Scheduled and not yet cleared: the custom ones, newest first, and then the standard ones.
    std::vector<Notification> notifications;
    std::vector<Ticks> sessionStarts;
    // Where the next dealing of standard texts begins, in the order that the seed gives them.
    int contentIndex = 0;
    int contentSeed = 0;

    // Nothing when there is no file, or it holds a time or a type that cannot be.
    static std::optional<NotificationSave> Load();
    void Save() const;
};

}  // namespace Daub

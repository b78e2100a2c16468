// Notifications that the system shows at a set time.
#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"
#include "engine/time/wall_clock.h"

namespace Daub {

class NotificationsClient {
public:
    static constexpr int NO_ID = -1;

    enum class Importance { LOW = 2, DEFAULT, HIGH };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::DEFAULT;
    };

    struct Notification {
        std::string title;
        std::string text;
        Color color;
        std::string smallIcon;
        std::string largeIcon;
        // Local time.
        Ticks fireTime = 0;
    };

    virtual ~NotificationsClient() = default;

    // Comes before everything else.
    virtual void RegisterChannel(const Channel& channel) = 0;
    // For notifications that are shown while the app runs. The callback comes on the main thread.
    virtual void SubscribeToReceived(std::function<void()> onReceived) = 0;

    virtual void Send(const Notification& notification, const std::string& channelId, int id) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllReceived() = 0;

    // The notification whose tap launched the app, or NO_ID.
    virtual int GetRespondedId() const = 0;
};

}  // namespace Daub

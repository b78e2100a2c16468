// The one scheduler of local notifications: the standard reminders, which it plans itself, and those that features
// ask for. Nothing is scheduled while the player's setting is off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/config/config.h"
#include "engine/scene/component.h"
#include "framework/services/notifications/notification_config.h"
#include "framework/services/notifications/notification_save.h"
#include "framework/services/notifications/standard_contexts.h"

namespace Daub {

struct NotificationContent;

class NotificationManager final : public Component {
public:
    using Type = NotificationSave::Type;
    using Notification = NotificationSave::Notification;

    static inline Ref<NotificationManager> instance;

    // Replaces a pending notification with that id. The time is local; one at night is moved to the morning.
    void Schedule(const std::string& uniqueId, Ticks dateTime, std::string_view title, std::string_view text,
                  NotificationConfig::Feel feel = NotificationConfig::Feel::NONE);
    void Cancel(const std::string& uniqueId);
    bool IsScheduled(Type type, std::string_view contextId) const;

    void OnPreferenceChanged();

    const std::vector<Ticks>& GetSessionStarts() const { return save.sessionStarts; }
    int GetContentSeed() const { return save.contentSeed; }

private:
    void Awake() override;
    void Start() override;
    void Init();
    void InitFirstTime();
    void InitAuthorization();
    void UpdateAuthorization();
    void InitData();
    void OnInit();
    void OnSessionStart();

    int GetLimitIndex() const;
    void ReScheduleStandards();
    void Schedule(Type type, const StandardContexts::Context& context, const NotificationContent& content);
    void CancelReceived();
    void CancelScheduled(Type type);
    void CancelScheduled(Type type, std::string_view contextId);

    const NotificationConfig& config = Config<NotificationConfig>();
    NotificationSave save;
    // Each asks for a replanning at the next level start.
    bool customUpdatedJustNow = false;
    bool authorizedJustNow = false;
    int lastLimitIndex = 0;
};

}  // namespace Daub

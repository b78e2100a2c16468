// The analytics service, which takes the game's events and hands out remote configuration values.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Daub {

class AnalyticsClient {
public:
    enum class Progression { START, COMPLETE, FAIL };
    enum class Flow { SOURCE, SINK };
    enum class Severity { INFO, WARNING, ERROR };

    virtual ~AnalyticsClient() = default;

    virtual void Initialize() = 0;

    virtual void SendDesignEvent(std::string_view name, float value) = 0;
    virtual void SendProgressionEvent(Progression status, std::string_view id) = 0;
    virtual void SendResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                                   std::string_view itemId) = 0;
    virtual void SendErrorEvent(Severity severity, std::string_view message) = 0;
    // Dimension 1, 2 or 3, which then goes with every event.
    virtual void SetCustomDimension(int dimension, std::string_view value) = 0;

    // The callback runs on the main thread whenever values have arrived, which may be never.
    virtual void SubscribeToRemoteValues(std::function<void()> onUpdated) = 0;
    virtual std::string GetRemoteValue(const std::string& key, const std::string& defaultValue) const = 0;
};

}  // namespace Daub

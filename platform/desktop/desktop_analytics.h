// Analytics on a desktop. Nothing leaves the machine: each event is a line of JSON in a file of the data folder, and
// the remote values are those of a file beside it.
#pragma once

#include <fstream>
#include <map>
#include <vector>

#include "platform/analytics.h"

namespace Daub {

class DesktopAnalytics final : public AnalyticsClient {
public:
    static constexpr const char* EVENTS_FILE = "analytics.jsonl";
    // What the events file becomes when it is full.
    static constexpr const char* OLDER_EVENTS_FILE = "analytics.1.jsonl";
    static constexpr const char* REMOTE_VALUES_FILE = "remote-config.json";
    static constexpr size_t MAX_EVENTS_FILE_SIZE = 1'000'000;

    // Reads the remote values.
    void Initialize() override;

    void SendDesignEvent(std::string_view name, float value) override;
    void SendProgressionEvent(Progression status, std::string_view id) override;
    void SendResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                           std::string_view itemId) override;
    void SendErrorEvent(Severity severity, std::string_view message) override;
    void SetCustomDimension(int dimension, std::string_view value) override { dimensions[dimension] = value; }

    void SubscribeToRemoteValues(std::function<void()> onUpdated) override;
    std::string GetRemoteValue(const std::string& key, const std::string& defaultValue) const override;

private:
    struct Event;

    void Record(std::string_view type, const Event& event);

    std::ofstream eventsFile;
    std::map<int, std::string> dimensions;
    std::map<std::string, std::string> remoteValues;
    std::vector<std::function<void()>> subscribers;
    bool warnedOfFailure = false;
};

}  // namespace Daub

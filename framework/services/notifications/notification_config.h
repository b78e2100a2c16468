// The texts of the standard reminders, and the levels from which a player gets more of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Daub {

class ConfigReader;

struct NotificationConfig {
    static constexpr std::string_view FILE = "notifications";

    // The mood of a notification, which chooses its emojis.
    enum class Feel { ALL, JOYFUL, COOL, ACHIEVEMENT, PRIZE, SAD, COMPETITIVE, HUNGRY, FRUSTRATED, SURPRISED, NONE };

    struct StandardContent {
        std::string title;
        std::string text;
        Feel feel = Feel::NONE;
        // The row's position in the file.
        int index = 0;

        std::string GetContentId() const { return std::to_string(index); }
    };

    // The scheduler consults neither of these two: notifications follow the player's setting alone.
    bool enabled = true;
    bool requestAuthorizationOnAppLaunch = false;
    // The common levels at which the limits rise.
    std::vector<int> levelThresholds;
    std::vector<StandardContent> standardContents;

    // In the order in which the installation with this seed sends them.
    std::vector<StandardContent> GetStandardContents(int seed) const;
    int GetStandardContentsLength() const { return static_cast<int>(standardContents.size()); }
    int GetLimitIndex(int commonLevel) const;

    static NotificationConfig Read(ConfigReader& in);
};

}  // namespace Daub

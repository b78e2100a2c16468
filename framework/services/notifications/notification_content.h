// The composed text of one notification. In a raw text, a feel's name in braces becomes one of its emojis, and {NAME},
// {LEVEL} and {NEIGHBORS} become random values. Emojis of the notification's own feel are appended.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "framework/services/notifications/notification_config.h"

namespace Daub {

struct NotificationContent {
    using Feel = NotificationConfig::Feel;
    enum class Expression { NAME, LEVEL, NEIGHBORS };

    NotificationContent(std::string contentId, std::string_view rawTitle, std::string_view rawText, Feel feel);

    std::string id;
    std::string title;
    std::string text;
    Color color;

    static std::string BuildString(std::string_view rawString, Feel feel, int emojiCount);
    static std::string_view GetEmoji(Feel feel);
    static std::string_view GetArgument(Expression expression);
    static Color GetColor();

    static std::vector<std::string_view> Emojis(Feel feel);
    // Ignores case.
    static std::optional<Feel> FindFeel(std::string_view name);
};

}  // namespace Daub

// Reports whether the player allows notifications, and which ones were shown and tapped.
#pragma once

#include <string_view>

namespace Daub::NotificationAnalytics {

// The first answer.
void OnAuthorized();
void OnDeclined();
// A change of mind.
void OnAuthorizedLater();
void OnDeclinedLater();

void OnReceived(std::string_view contextId, std::string_view contentId);
void OnResponded(std::string_view contextId, std::string_view contentId);

}  // namespace Daub::NotificationAnalytics

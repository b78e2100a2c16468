/*
 * Names the notification events and sends them through Analytics as custom events with a value of
 * 1. Answers about permission become one event each, while a received or tapped notification
 * becomes two.
 */
#include "framework/services/notifications/notification_analytics.h"

#include "framework/services/analytics/analytics.h"

namespace Daub::NotificationAnalytics {
namespace {

void ReportAuthorization(std::string_view answer) {
    Analytics::SendCustomEvent("Notification", "Authorization", answer, 1);
}

// Context and content are counted separately, since together they would need five parts and
// SendCustomEvent takes at most four. A context id of "STANDARD_x" is sent as
// "Notification:Context:Received:STANDARD_x".
void Report(std::string_view what, std::string_view contextId, std::string_view contentId) {
    Analytics::SendCustomEvent("Notification", "Context", what, contextId, 1);
    Analytics::SendCustomEvent("Notification", "Content", what, contentId, 1);
}

}  // namespace

void OnAuthorized() {
    ReportAuthorization("Authorized");
}

void OnDeclined() {
    ReportAuthorization("Declined");
}

void OnAuthorizedLater() {
    ReportAuthorization("AuthorizedLater");
}

void OnDeclinedLater() {
    ReportAuthorization("DeclinedLater");
}

void OnReceived(std::string_view contextId, std::string_view contentId) {
    Report("Received", contextId, contentId);
}

void OnResponded(std::string_view contextId, std::string_view contentId) {
    Report("Responded", contextId, contentId);
}

}  // namespace Daub::NotificationAnalytics

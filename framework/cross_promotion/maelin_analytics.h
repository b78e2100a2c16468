// The analytics events of the cross-promotion card.
#pragma once

#include "framework/services/analytics/analytics.h"

namespace Daub::MaelinAnalytics {

// Both helpers' ids are plain string views, so swapping them compiles; the game's id goes second
// in the event and the ad's id last, each time with a value of 1.
inline void OnMaelinAdReady(std::string_view gameId, std::string_view adId) {
    Analytics::SendCustomEvent("Maelin", gameId, "Ready", adId, 1);
}
inline void OnMaelinAdImpression(std::string_view gameId, std::string_view adId) {
    Analytics::SendCustomEvent("Maelin", gameId, "Impression", adId, 1);
}
inline void OnMaelinAdClick(std::string_view gameId, std::string_view adId) {
    Analytics::SendCustomEvent("Maelin", gameId, "Click", adId, 1);
}

}  // namespace Daub::MaelinAnalytics

/*
 * Slows time to a crawl, shows a rewarded ad, and passes two callbacks that both restore it, one
 * of them also skipping the level.
 */
#include "framework/common_ui/skip_level_button.h"

#include "engine/time/time.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/progression/progression_events.h"
#include "framework/services/ads/ad_manager.h"

namespace Daub {
namespace {

// The level stands all but still behind the ad.
constexpr float TIME_SCALE_DURING_AD = 0.001F;

void Resume() {
    Time::SetScale(1);
}

void Skip() {
    // Before the event, so its listeners start at normal speed.
    Resume();
    EventManager::Call<Events::Progression::SkipLevel>();
}

}  // namespace

void SkipLevelButton::OnPressed() {
    // Without a level in play, time is left alone and no ad starts.
    if (!MessageManager::AskBool("IsPlaying")) return;
    Time::SetScale(TIME_SCALE_DURING_AD);
    AdManager::instance->ShowRewardedAd("skip-level", Skip, Resume);
}

}  // namespace Daub

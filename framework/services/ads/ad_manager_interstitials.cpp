// The ad manager's interstitials: one is kept loaded, and shown when a played level gives way to the next.
#include "framework/core/events/message_manager.h"
#include "framework/core/time/game_time.h"
#include "framework/services/ads/ad_config_base.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/analytics/analytics.h"

namespace Daub {
namespace {

constexpr float INTERSTITIAL_AD_LOAD_TRY_INTERVAL = 5;
// At 0 a rewarded video adds nothing to the interval; it only restarts the timer from which the
// interval is measured.
constexpr float REWARDED_AD_INTERSTITIAL_DISABLE_EXTRA_DURATION = 0;
constexpr float FIRST_INTERSTITIAL_AD_EXTRA_INTERVAL = 0;
constexpr float BETWEEN_LEVELS_DELAY = 0.3F;
// The provider does not tell when an interstitial ends.
constexpr float ASSUMED_SHOW_DURATION = 0.5F;

// For a provider with several zones: every so many interstitials one is a video, and a zone that keeps failing loses
// its turn.
constexpr int DEFAULT_INTERSTITIAL_AD_VIDEO_INTERVAL = 2;
// The count must exceed this, so a zone loses its turn after five failures in a row, not four.
constexpr int MAX_INTERSTITIAL_AD_ZONE_TRY_COUNT = 4;

}  // namespace

// The policy is asked once, when the routine starts. After that one interstitial is held at a
// time, and a load that reports failure is repeated once the 5-second wait is over.
Routine AdManager::UpdateInterstitialAds() {
    if (!AreAdsEnabled() || IsLessAggressiveAdsOn()) co_return;
    while (true) {
        while (interstitialAdReady || interstitialAdLoading || interstitialAdPlaying) co_await NextFrame();
        LoadInterstitialAd(NextInterstitialAdZone());
        co_await WaitRealtime(INTERSTITIAL_AD_LOAD_TRY_INTERVAL);
    }
}

std::string AdManager::NextInterstitialAdZone() {
    if (!Provider().HasMultipleInterstitialZones()) return INTERSTITIAL_ZONE;
    if (currentInterstitialAdZoneTryCount > MAX_INTERSTITIAL_AD_ZONE_TRY_COUNT) {
        currentInterstitialAdZoneTryCount = 0;
        ++sessionInterstitialAdSkipCount;
    }
    // The first turn is 1, whose remainder picks the plain zone; after one interstitial the turn
    // is 2 and the video zone follows. A skip moves the turn on in the same way, so five failures
    // at turn 1 also lead to the video zone.
    const int turn = sessionInterstitialAdCount + sessionInterstitialAdSkipCount + 1;
    return turn % DEFAULT_INTERSTITIAL_AD_VIDEO_INTERVAL == 0 ? INTERSTITIAL_VIDEO_ZONE : INTERSTITIAL_ZONE;
}

void AdManager::LoadInterstitialAd(const std::string& zone) {
    Analytics::OnInterstitialAdRequest();
    // Both flags are set before the call, since a callback that runs at once must have the last
    // word on them.
    interstitialAdReady = false;
    interstitialAdLoading = true;
    TryProvider([&](auto& provider) {
        provider.LoadInterstitialAd(zone, std::bind_front(&AdManager::OnInterstitialAdLoaded, this),
                                    std::bind_front(&AdManager::OnInterstitialAdLoadFailed, this));
    });
}

void AdManager::OnInterstitialAdLoaded(const std::string& zone, AdHandle handle) {
    interstitialAdReady = true;
    interstitialAdLoading = false;
    currentInterstitialAdZone = zone;
    interstitialAdHandle = std::move(handle);
    currentInterstitialAdZoneTryCount = 0;
    Analytics::OnInterstitialAdLoad();
}

void AdManager::OnInterstitialAdLoadFailed(const std::string& /*zone*/, AdError /*error*/) {
    interstitialAdReady = false;
    interstitialAdLoading = false;
    ++currentInterstitialAdZoneTryCount;
}

bool AdManager::ShouldShowInterstitialAd() const {
    // At a scene start, startedLevel is still the level started last, not the one about to begin.
    // With an interval of 60 and a timer set at 100 seconds, the time condition holds from 160 on.
    return AreAdsEnabled() && !IsLessAggressiveAdsOn() && !MessageManager::AskBool("IsBonusLevel") &&
           startedLevel >= AdConfigBase::instance->GetInterstitialAdStartLevel() && interstitialAdReady &&
           GetInterstitialAdInterval() <= GameTime::RealTimeSinceStart() - interstitialTimerStart.value_or(0);
}

float AdManager::GetInterstitialAdInterval() const {
    const float interval = AdConfigBase::instance->GetInterstitialAdInterval();
    // The flag stays set from a rewarded video until the next interstitial, and takes precedence
    // over the extra for the session's first one.
    if (rewardedAdInterstitialDisableActive) return interval + REWARDED_AD_INTERSTITIAL_DISABLE_EXTRA_DURATION;
    return sessionInterstitialAdCount == 0 ? interval + FIRST_INTERSTITIAL_AD_EXTRA_INTERVAL : interval;
}

Routine AdManager::ShowInterstitialAdBetweenLevels() {
    interstitialAdPending = true;
    co_await WaitRealtime(BETWEEN_LEVELS_DELAY);
    interstitialAdPending = false;
    Analytics::OnInterstitialAdStart();
    rewardedAdInterstitialDisableActive = false;
    ++sessionInterstitialAdCount;
    // The ad was last known to be ready before the delay, so this is asked again. Leaving here
    // does not restart the timer.
    if (!interstitialAdReady) co_return;

    interstitialAdReady = false;
    // Takes over from the ready flag in holding UpdateInterstitialAds back; otherwise it could
    // load the next ad while this one is being shown.
    interstitialAdPlaying = true;
    TryProvider([this](auto& provider) {
        provider.ShowInterstitialAd(currentInterstitialAdZone, std::move(interstitialAdHandle));
    });
    co_await WaitRealtime(ASSUMED_SHOW_DURATION);
    interstitialAdPlaying = false;
    // The next interval counts from the assumed end of the show, even when the provider threw.
    interstitialTimerStart = GameTime::RealTimeSinceStart();
}

}  // namespace Daub

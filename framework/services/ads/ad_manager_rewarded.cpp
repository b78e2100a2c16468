// The ad manager's rewarded videos: the upkeep of their zones, and the course of a request.
#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/random/p_random.h"
#include "framework/core/time/game_time.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/analytics/analytics.h"

namespace Daub {
namespace {

constexpr float REWARDED_AD_LOAD_TRY_INTERVAL = 5.5F;
// Checked only once per pass of the zone's routine. A load begun in one pass is looked at after
// about 5.5, 11, 16.5 and 22 seconds, so one that gets no answer is replaced at about 22 seconds,
// not 20.
constexpr float REWARDED_AD_LOAD_REQUEST_TIMEOUT = 20;
// How long a player who asked for a video waits for one.
constexpr float REWARDED_AD_LOAD_USER_TIMEOUT = 3;
constexpr float REWARDED_AD_RELOAD_DELAY = 0.3F;

void TellUi(std::string_view methodName) {
    if (UiManagerBase::main) UiManagerBase::main->Invoke(methodName);
}

}  // namespace

// The name is taken by value, because a reference to the caller's loop variable would dangle once
// the routine has waited.
Routine AdManager::UpdateRewardedAdZone(std::string zone) {
    while (true) {
        Log::Guarded([&] { UpdateRewardedAdZoneInternal(zone); });
        co_await WaitRealtime(REWARDED_AD_LOAD_TRY_INTERVAL);
    }
}

void AdManager::UpdateRewardedAdZoneInternal(const std::string& zone) {
    using enum RewardedAdZoneState::State;
    const RewardedAdZoneState& record = rewardedAdZoneStates.at(zone);
    const bool overdue = GameTime::RealTimeSinceStart() - record.loadStartTime > REWARDED_AD_LOAD_REQUEST_TIMEOUT;
    if (record.state == IDLE || (record.state == LOADING && overdue)) LoadRewardedAd(zone);
}

void AdManager::LoadRewardedAd(const std::string& zone) {
    Analytics::OnRewardedAdRequest(GetAdZoneNameCamelCase(zone));
    // Written before the call, since OnRewardedAdLoaded may run before the provider returns and
    // its READY would be lost. If the provider throws, the zone stays in LOADING until the timeout
    // lets a later pass try again.
    rewardedAdZoneStates.at(zone) = {.state = RewardedAdZoneState::State::LOADING,
                                     .loadStartTime = GameTime::RealTimeSinceStart()};
    TryProvider([&](auto& provider) {
        provider.LoadRewardedAd(zone, std::bind_front(&AdManager::OnRewardedAdLoaded, this),
                                std::bind_front(&AdManager::OnRewardedAdLoadFailed, this));
    });
}

void AdManager::OnRewardedAdLoaded(const std::string& zone, AdHandle handle) {
    rewardedAdZoneStates.at(zone) = {.state = RewardedAdZoneState::State::READY, .loadedAdHandle = std::move(handle)};
    Analytics::OnRewardedAdLoad(GetAdZoneNameCamelCase(zone));
}

void AdManager::OnRewardedAdLoadFailed(const std::string& zone, AdError /*error*/) {
    // The zone goes back to IDLE without an immediate retry; its routine loads again on a later
    // pass, which keeps a failing network from being asked in a tight loop.
    rewardedAdZoneStates.at(zone) = {};
}

bool AdManager::IsRewardedAdReady() const {
    const auto isReady = [](const auto& entry) { return entry.second.state == RewardedAdZoneState::State::READY; };
    // A provider that does the waiting itself makes this true with no video loaded, so callers
    // must not take it to mean that a READY zone exists.
    return AreAdsEnabled() &&
           (Provider().IsUserWaitingForRewardedAdOk() || std::ranges::any_of(rewardedAdZoneStates, isReady));
}

std::string AdManager::ChooseReadyZone() const {
    std::vector<std::string> ready;
    for (const auto& [zone, record] : rewardedAdZoneStates) {
        if (record.state == RewardedAdZoneState::State::READY) ready.push_back(zone);
    }
    // With nothing loaded the answer is a name that has no entry in rewardedAdZoneStates.
    // HandToProvider then passes a null handle, as a provider that does its own waiting expects.
    return ready.empty() ? AD_ZONE_ID_UNDEFINED : PRandom::Random(ready);
}

void AdManager::ShowRewardedAd(const std::string& zoneName, Callback successCallback, Callback failureCallback) {
    Analytics::OnRewardedAdStart(GetAdZoneNameCamelCase(zoneName));
    // A refused request leaves the earlier one untouched and never gets a number, so its failure
    // callback is called here and not through OnAdRewardFail.
    if (rewardedAdRequest) {
        if (failureCallback) failureCallback();
        return;
    }
    rewardedAdRequest = {++rewardedAdRequestCount, std::move(successCallback), std::move(failureCallback)};
    StartRoutine(ServeRewardedAdRequest(zoneName, rewardedAdRequestCount));
}

// Waits up to 3 seconds for a video, checking once per frame, then hands it over and sees to the
// zone's next load. The request itself is ended by the provider's callbacks, which may come before
// or after this routine finishes.
Routine AdManager::ServeRewardedAdRequest(std::string zoneName, int request) {
    if (!IsRewardedAdReady()) {
        TellUi("OnAdRequested");
        const float waitStart = GameTime::RealTimeSinceStart();
        while (!IsRewardedAdReady()) {
            if (GameTime::RealTimeSinceStart() - waitStart >= REWARDED_AD_LOAD_USER_TIMEOUT) {
                OnAdError(AdError::TRY_LATER);
                TellUi("OnAdRequestOver");
                // Ends the request as well as reporting it: while rewardedAdRequest is set,
                // ShowRewardedAd refuses every further one.
                OnAdRewardFail(request);
                co_return;
            }
            co_await EndOfFrame();
        }
        TellUi("OnAdRequestOver");
    }
    const std::string zone = ChooseReadyZone();
    HandToProvider(zoneName, zone, request);

    co_await NextFrame();
    rewardedAdInterstitialDisableActive = true;
    // The interstitial interval is counted afresh from here, so with an interval above 0 an
    // interstitial does not follow straight after a rewarded video.
    interstitialTimerStart = GameTime::RealTimeSinceStart();
    EventManager::Call<Events::Monetization::RewardedAdStarted>();

    co_await WaitRealtime(REWARDED_AD_RELOAD_DELAY);
    // Uses find, because the zone may be the undefined one. Only an IDLE zone is loaded, as its
    // own routine may have begun a load during the delay.
    const auto shown = rewardedAdZoneStates.find(zone);
    if (shown != rewardedAdZoneStates.end() && shown->second.state == RewardedAdZoneState::State::IDLE) {
        LoadRewardedAd(zone);
    }
}

void AdManager::HandToProvider(const std::string& zoneName, const std::string& zone, int request) {
    // The zone is emptied first, because a failure callback may ask for another video before the show returns.
    const auto record = rewardedAdZoneStates.find(zone);
    // The exchange leaves the zone IDLE with no handle, so the same video cannot be chosen twice.
    // The local copy keeps the ad alive during the call.
    const AdHandle video =
        record == rewardedAdZoneStates.end() ? nullptr : std::exchange(record->second, {}).loadedAdHandle;
    const bool started = TryProvider([&](auto& provider) {
        provider.ShowRewardedAd(
            zoneName, zone, std::bind_front(&AdManager::OnAdRewardSuccessful, this, request),
            [this, request](const std::string& /*zoneName*/) { OnAdRewardFail(request); },
            [this, request](const std::string& /*zoneName*/) { OnAdRewardIncomplete(request); }, video);
    });
    // A throw may come after a callback has already ended the request; OnAdRewardFail then finds
    // nothing to end and calls nothing.
    if (!started) OnAdRewardFail(request);
}

// Yields the request only once, so that it has one outcome whatever the provider goes on to report.
std::optional<AdManager::RewardedAdRequest> AdManager::EndRequest(int request) {
    // When request 4 is open, a late report about request 3 finds another number and gets nothing,
    // so it cannot end the newer one.
    if (!rewardedAdRequest || rewardedAdRequest->number != request) return std::nullopt;
    // The slot is emptied before the caller runs any callback, which lets that callback ask for
    // the next video without being refused.
    return std::exchange(rewardedAdRequest, std::nullopt);
}

void AdManager::OnAdRewardSuccessful(int request, const std::string& zoneName) {
    const auto ended = EndRequest(request);
    if (!ended) return;
    Analytics::OnRewardedAdFinish(GetAdZoneNameCamelCase(zoneName));
    Log::Guarded(ended->successCallback);
}

// Tells whether this report was the one that ended the request. The failure callback is optional,
// so the answer does not depend on it.
bool AdManager::OnAdRewardFail(int request) {
    const auto ended = EndRequest(request);
    if (ended && ended->failureCallback) Log::Guarded(ended->failureCallback);
    return ended.has_value();
}

void AdManager::OnAdRewardIncomplete(int request) {
    // The message appears only if the request was still open; a report of an incomplete view after
    // the reward stays silent.
    if (OnAdRewardFail(request)) OnAdError(AdError::WATCH_COMPLETELY);
}

}  // namespace Daub

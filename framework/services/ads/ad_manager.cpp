/*
 * Sets the ad system going and turns game events into ad decisions. Init registers the zones,
 * starts an upkeep routine for each rewarded zone, one for interstitials and one for the banner,
 * and then subscribes to the events. A level start sets gameStarted and startedLevel; the next
 * scene start uses both to decide on an interstitial, then clears the flag. Calls that act on the
 * ad network go through TryProvider, which turns an exception into false, while policy questions
 * go to Provider() directly and need its instance to be present.
 */
#include "framework/services/ads/ad_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/startup/app.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/core/time/game_time.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/services/analytics/remote_config_manager.h"

namespace Daub {
namespace {

std::string MessageFor(AdError error) {
    switch (error) {
        case AdError::NO_INTERNET: return "No Internet connection";
        case AdError::TRY_LATER: return "Please try again later";
        case AdError::WATCH_COMPLETELY: return "Please watch the ad completely";
        case AdError::CRITICAL: break;
    }
    return "";
}

}  // namespace

bool AdManager::AreAdsEnabled() {
    return App::AreAdsEnabled();
}

bool AdManager::AreBannerAdsEnabled() {
    return App::AreBannerAdsEnabled();
}

bool AdManager::IsLessAggressiveAdsOn() {
    return !Provider().IsAggressive();
}

bool AdManager::IsLessAggressiveAdsDelayOver() {
    // The comparison is strict: with the default delay of 180 seconds it is still false at exactly
    // 180.
    return !IsLessAggressiveAdsOn() || GameTime::RealTimeSinceStart() > Provider().GetNonAggressiveDelay();
}

void AdManager::OnAdError(AdError error) {
    if (UiManagerBase::main) UiManagerBase::main->Invoke("ShowMessage", {MessageFor(error)});
}

std::string AdManager::GetAdZoneNameCamelCase(std::string_view zoneId) {
    std::string name;
    bool startsWord = true;
    // The letter is unsigned because std::toupper and std::tolower are undefined for negative
    // values other than EOF. Digits pass through, so "rewarded-1" becomes "Rewarded1".
    for (const unsigned char letter : zoneId) {
        if (letter != '-') name += static_cast<char>(startsWord ? std::toupper(letter) : std::tolower(letter));
        startsWord = letter == '-';
    }
    return name;
}

std::string AdManager::GetRewardedZoneName(int number) {
    return "rewarded-" + std::to_string(number);
}

void AdManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void AdManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &AdManager::Init);
}

void AdManager::Init() {
    AddDefaultZones();
    TryProvider([](auto& provider) { provider.Init(); });
    StartRoutine(UpdateInterstitialAds());
    StartRoutine(UpdateBannerAds());
    EventManager::AddListener<Events::Core::Init>(this, &AdManager::OnGameSceneStart);
    EventManager::AddListener<Events::Progression::Start>(this, &AdManager::OnGameStart);
    EventManager::AddListener<Events::Analytics::RemoteConfigReceived>(this, &AdManager::OnRemoteConfigReceived);
}

void AdManager::AddDefaultZones() {
    AddZone(INTERSTITIAL_ZONE);
    if (Provider().HasMultipleInterstitialZones()) AddZone(INTERSTITIAL_VIDEO_ZONE);
    AddZone(BANNER_ZONE);
    for (int number = 1; number <= REWARDED_ZONE_COUNT; ++number) {
        const std::string zone = GetRewardedZoneName(number);
        // The entry must exist before the routine runs, since UpdateRewardedAdZoneInternal looks
        // it up with at(), which throws for a missing zone.
        rewardedAdZoneStates[zone] = {};
        StartRoutine(UpdateRewardedAdZone(zone));
    }
}

void AdManager::AddZone(std::string id, std::function<bool()> shouldAutoLoad) {
    if (std::ranges::find(zones, id, &AdZone::id) != zones.end()) return;
    zones.push_back({std::move(id), std::move(shouldAutoLoad)});
}

void AdManager::OnGameStart() {
    gameStarted = true;
    startedLevel = MessageManager::AskInt("CommonLevel");
}

void AdManager::OnGameSceneStart() {
    ++initCount;
    // The first scene start only sets the timer, so the earliest interstitial can come at the
    // second, and then only if a level was started in between.
    if (!interstitialTimerStart) {
        interstitialTimerStart = GameTime::RealTimeSinceStart();
    } else if (ShouldShowInterstitialAd() && gameStarted) {
        StartRoutine(ShowInterstitialAdBetweenLevels());
    }
    UpdateBannerAdVisibility();
    // Cleared only after the check above, so a further scene start without a level start brings no
    // interstitial.
    gameStarted = false;
}

void AdManager::OnRemoteConfigReceived() {
    if (RemoteConfigManager::GetConfig("ad_max", "0") == "unlimited" && Provider().IsKillSwitchEnabled()) {
        Log::Info("The remote configuration closes the app");
        Engine::RequestQuit();
    }
}

// Catches what derives from std::exception; anything else passes through. True means only that the
// call returned: a failed load or show is reported through the callbacks.
bool AdManager::TryProvider(const std::function<void(AdProviderInterfaceBase&)>& call) {
    try {
        call(Provider());
        return true;
    } catch (const std::exception& exception) {
        Log::Warning("The ad provider failed: {}", exception.what());
        return false;
    }
}

}  // namespace Daub

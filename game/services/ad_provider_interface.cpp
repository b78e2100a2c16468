/*
 * Connects the ad manager's zones to the platform's ads client. Init starts the client, and loads
 * are refused until it reports that it is ready. A loaded ad goes to the caller as a handle, which
 * comes back to the matching show method. Reward and close events are passed on after a short
 * delay, while the single banner is held here.
 */
#include "game/services/ad_provider_interface.h"

#include "framework/services/ads/ad_manager.h"
#include "game/services/ad_config.h"
#include "platform/services.h"

namespace Daub {
namespace {

// A network may report the reward just after the close, and it still counts.
constexpr float HANDOVER_DELAY = 0.05F;

// The action is taken by value so that the coroutine owns it across the wait; a reference could
// dangle by then.
Routine RunAfterHandoverDelay(std::function<void()> action) {
    co_await WaitRealtime(HANDOVER_DELAY);
    action();
}

void HandOver(std::function<void()> action) {
    AdManager::instance->StartRoutine(RunAfterHandoverDelay(std::move(action)));
}

}  // namespace

void AdProviderInterface::Init() {
    auto& mediation = Service<MediationAdapter>();
    mediation.Initialize();
    mediation.SetUserConsent(false);
    Service<AdsClient>().Initialize([this] { adsClientInitialized = true; });
}

// The failure callback runs before this returns, so a load that gets false must simply stop.
bool AdProviderInterface::CanLoad(const std::string& zone, const FailedCallback& failure) const {
    if (!adsClientInitialized) failure(zone, AdError::TRY_LATER);
    return adsClientInitialized;
}

void AdProviderInterface::LoadRewardedAd(const std::string& zone, LoadedCallback success, FailedCallback failure) {
    if (!CanLoad(zone, failure)) return;
    const auto ad = Service<AdsClient>().CreateRewardedAd(GetZoneId(zone));
    // Weakly, or the ad would own itself through its events.
    ad->onLoaded = [=, self = std::weak_ptr(ad)] { success(zone, self.lock()); };
    ad->onFailedToLoad = [=] { failure(zone, AdError::TRY_LATER); };
    ad->Load({});
}

void AdProviderInterface::ShowRewardedAd(const std::string& zone, const std::string& /*internalZoneName*/,
                                         ZoneCallback reward, ZoneCallback failure, ZoneCallback incomplete,
                                         AdHandle data) {
    rewardedAdRewardSuccess = false;
    // The cast is unchecked: data has to be a handle that LoadRewardedAd delivered.
    const auto ad = std::static_pointer_cast<RewardedAd>(data);
    ad->onUserEarnedReward = [=, this] {
        rewardedAdRewardSuccess = true;
        HandOver([=] { reward(zone); });
    };
    // The flag is read after the delay, not at the close. If the close comes at 0 s and the reward
    // at 0.03 s, the check at 0.05 s finds the flag set and skips incomplete; the reward callback
    // follows at about 0.08 s.
    ad->onClosed = [=, this] {
        HandOver([=, this] {
            if (!rewardedAdRewardSuccess) incomplete(zone);
        });
    };
    ad->onFailedToShow = [=] { failure(zone); };
    ad->Show();
}

void AdProviderInterface::LoadInterstitialAd(const std::string& zone, LoadedCallback success, FailedCallback failure) {
    if (!CanLoad(zone, failure)) return;
    const auto ad = Service<AdsClient>().CreateInterstitialAd(GetZoneId(zone));
    const std::weak_ptr self = ad;
    ad->onLoaded = [=] { success(zone, self.lock()); };
    ad->onFailedToLoad = [=] {
        failure(zone, AdError::TRY_LATER);
        self.lock()->Destroy();
    };
    ad->Load({});
}

void AdProviderInterface::ShowInterstitialAd(const std::string& /*zone*/, AdHandle data) {
    std::static_pointer_cast<InterstitialAd>(data)->Show();
}

void AdProviderInterface::ShowBannerAd(const std::string& zone, ZoneCallback success, FailedCallback failure) {
    if (!CanLoad(zone, failure)) return;
    // One banner exists at a time, so the old one goes before its successor is made.
    ReleaseBanner();
    bottomBanner = Service<AdsClient>().CreateBottomBanner(GetZoneId(zone));
    bottomBanner->onLoaded = [=] { success(zone); };
    bottomBanner->onFailedToLoad = [=, this] {
        failure(zone, AdError::TRY_LATER);
        ReleaseBanner();
    };
    bottomBanner->Load({});
}

void AdProviderInterface::HideBannerAd(const std::string& /*zone*/) {
    if (bottomBanner) bottomBanner->Hide();
}

void AdProviderInterface::ReleaseBanner() {
    // The member is cleared before Destroy runs, and the temporary keeps the banner alive until
    // the call is over.
    if (bottomBanner) std::exchange(bottomBanner, nullptr)->Destroy();
}

std::string AdProviderInterface::GetZoneId(const std::string& zone) const {
    const AdSettings& settings = Config<AdSettings>();
    if (zone == AdManager::INTERSTITIAL_ZONE || zone == AdManager::INTERSTITIAL_VIDEO_ZONE) {
        return settings.interstitialUnit;
    }
    if (zone == AdManager::BANNER_ZONE) return settings.bannerUnit;
    for (int i = 0; i < AdManager::REWARDED_ZONE_COUNT; ++i) {
        // Zone names count from 1 and the list from 0, so the first zone takes rewardedUnits[0].
        if (zone == AdManager::GetRewardedZoneName(i + 1)) return settings.rewardedUnits[i];
    }
    return AdManager::AD_ZONE_ID_UNDEFINED;
}

}  // namespace Daub

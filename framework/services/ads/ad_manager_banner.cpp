// The ad manager's banner, which in one store takes turns with the cross-promotion card.
#include "engine/core/log.h"
#include "framework/core/startup/app.h"
#include "framework/services/ads/ad_manager.h"

namespace Daub {
namespace {

constexpr float BANNER_AD_LOAD_TRY_INTERVAL = 5;

}  // namespace

// Asks for a banner at least 5 seconds apart until one shows, then returns or, for a provider that
// wants it, goes on refreshing. If the card takes the place before that, the routine ends, and
// UpdateBannerAdVisibility starts a new one later.
Routine AdManager::UpdateBannerAds() {
    if (!AreBannerAdsEnabled()) co_return;
    while (!bannerAdVisible) {
        if (overrideHideBannerAd) co_return;
        if (bannerAdLoading) {
            co_await NextFrame();
            continue;
        }
        if (IsLessAggressiveAdsDelayOver()) LoadBannerAd(BANNER_ZONE);
        co_await WaitRealtime(BANNER_AD_LOAD_TRY_INTERVAL);
    }
    while (Provider().RequiresManualBannerRefresh()) {
        co_await WaitRealtime(Provider().GetManualBannerRefreshInterval());
        LoadBannerAd(BANNER_ZONE);
    }
}

void AdManager::LoadBannerAd(const std::string& zone) {
    // Set before the call, because a callback may run before ShowBannerAd returns and its result
    // must not be overwritten.
    bannerAdLoading = true;
    bannerAdVisible = false;
    TryProvider([&](auto& provider) {
        provider.ShowBannerAd(zone, std::bind_front(&AdManager::OnBannerAdLoaded, this),
                              std::bind_front(&AdManager::OnBannerAdLoadFailed, this));
    });
}

void AdManager::OnBannerAdLoaded(const std::string& /*zone*/) {
    bannerAdLoading = false;
    bannerAdVisible = true;
}

void AdManager::OnBannerAdLoadFailed(const std::string& /*zone*/, AdError /*error*/) {
    bannerAdLoading = false;
    bannerAdVisible = false;
}

void AdManager::HideBannerAd() {
    if (!bannerAdVisible) return;
    TryProvider([](auto& provider) { provider.HideBannerAd(BANNER_ZONE); });
    bannerAdVisible = false;
}

void AdManager::UpdateBannerAdVisibility() {
    if (!AreBannerAdsEnabled() || !App::IsCrossPromotionEnabled()) return;
    if (App::GetTargetStore() != App::Store::GOOGLE_PLAY) return;

    const int increment = App::GetCrossPromotionLevelIncrement();
    // The test for 0 keeps the remainder from dividing by zero. With an increment of 3 the card
    // has the scene starts 3, 6 and 9, and the banner those between.
    const bool isCardsTurn = increment != 0 && initCount % increment == 0;
    if (bannerAdVisible && isCardsTurn) {
        HideBannerAd();
        overrideHideBannerAd = true;
        Log::Info("Hide");
    } else if (overrideHideBannerAd && !isCardsTurn) {
        // Cleared before the routine starts, since UpdateBannerAds gives up while it is set and no
        // banner is visible.
        overrideHideBannerAd = false;
        StartRoutine(UpdateBannerAds());
        Log::Info("Show");
    }
}

}  // namespace Daub

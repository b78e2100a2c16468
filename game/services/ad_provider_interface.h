// This game's ad provider, over the platform's ads client. Whatever goes wrong with a load is reported as TRY_LATER.
#pragma once

#include "framework/services/ads/ad_provider_interface_base.h"
#include "platform/ads.h"

namespace Daub {

class AdProviderInterface final : public AdProviderInterfaceBase {
public:
    void Init() override;
    void LoadRewardedAd(const std::string& zone, LoadedCallback success, FailedCallback failure) override;
    void ShowRewardedAd(const std::string& zone, const std::string& internalZoneName, ZoneCallback reward,
                        ZoneCallback failure, ZoneCallback incomplete, AdHandle data) override;
    void LoadInterstitialAd(const std::string& zone, LoadedCallback success, FailedCallback failure) override;
    void ShowInterstitialAd(const std::string& zone, AdHandle data) override;
    void ShowBannerAd(const std::string& zone, ZoneCallback success, FailedCallback failure) override;
    void HideBannerAd(const std::string& zone) override;
    std::string GetZoneId(const std::string& zone) const override;

private:
    // Reports the failure when the client is not ready for loads yet.
    bool CanLoad(const std::string& zone, const FailedCallback& failure) const;
    void ReleaseBanner();

    bool adsClientInitialized = false;
    // The video that is showing has granted its reward.
    bool rewardedAdRewardSuccess = false;
    std::shared_ptr<BannerView> bottomBanner;
};

}  // namespace Daub

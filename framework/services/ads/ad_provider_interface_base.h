// What the ad manager needs of an ad network: loads and shows by zone name, and the answers to its policy questions.
// Every callback runs on the main thread, and may do so before the call returns.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/core/events/singleton.h"

namespace Daub {

enum class AdError { NO_INTERNET, TRY_LATER, WATCH_COMPLETELY, CRITICAL };

// The provider's own object for a loaded ad, which others only hand back to it.
using AdHandle = std::shared_ptr<void>;

class AdProviderInterfaceBase : public Component {
public:
    using ZoneCallback = std::function<void(const std::string& zone)>;
    using LoadedCallback = std::function<void(const std::string& zone, AdHandle handle)>;
    using FailedCallback = std::function<void(const std::string& zone, AdError error)>;

    static inline Ref<AdProviderInterfaceBase> instance;

    virtual void Init() {}
    virtual void LoadRewardedAd(const std::string& zone, LoadedCallback success, FailedCallback failure) = 0;
    // `zone` is the placement that asked, and `internalZoneName` the zone that loaded the video.
    virtual void ShowRewardedAd(const std::string& zone, const std::string& internalZoneName, ZoneCallback reward,
                                ZoneCallback failure, ZoneCallback incomplete, AdHandle data) = 0;
    virtual void LoadInterstitialAd(const std::string& zone, LoadedCallback success, FailedCallback failure) = 0;
    virtual void ShowInterstitialAd(const std::string& zone, AdHandle data) = 0;
    virtual void ShowBannerAd(const std::string& zone, ZoneCallback success, FailedCallback failure) = 0;
    virtual void HideBannerAd(const std::string& zone) = 0;
    // The network's ad unit for the zone.
    virtual std::string GetZoneId(const std::string& zone) const = 0;

    virtual bool HasMultipleInterstitialZones() const { return false; }
    // When false there are no interstitials, and the banner waits for the delay below.
    virtual bool IsAggressive() const { return true; }
    virtual float GetNonAggressiveDelay() const { return NON_AGGRESSIVE_DELAY; }
    // Whether a remote value may close the app.
    virtual bool IsKillSwitchEnabled() const { return true; }
    virtual bool RequiresManualBannerRefresh() const { return false; }
    virtual float GetManualBannerRefreshInterval() const { return MANUAL_BANNER_REFRESH_INTERVAL; }
    // When true, a video may be asked for while none is loaded: ShowRewardedAd then gets no data and does the waiting.
    virtual bool IsUserWaitingForRewardedAdOk() const { return false; }

protected:
    AdProviderInterfaceBase() = default;

private:
    static constexpr float NON_AGGRESSIVE_DELAY = 180;
    static constexpr float MANUAL_BANNER_REFRESH_INTERVAL = 60;

    void Awake() final { Singleton::SetInstance(this, instance); }
};

}  // namespace Daub

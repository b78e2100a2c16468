// The game's ad policy: keeps rewarded videos loaded and shows one to any feature that asks, and decides on the
// interstitials between levels and on the banner. It reaches the network only through the ad provider.
//
//     AdManager::instance->ShowRewardedAd("roulette", [self = Ref(this)] { self->Spin(); });
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/services/ads/ad_provider_interface_base.h"

namespace Daub {

class AdManager final : public Component {
public:
    using AdError = Daub::AdError;
    using Callback = std::function<void()>;

    static constexpr const char* AD_ZONE_ID_UNDEFINED = "undefined";
    static constexpr const char* INTERSTITIAL_ZONE = "interstitial";
    static constexpr const char* INTERSTITIAL_VIDEO_ZONE = "interstitial-video";
    static constexpr const char* BANNER_ZONE = "banner";
    static constexpr int REWARDED_ZONE_COUNT = 3;
    static inline Ref<AdManager> instance;

    static bool AreAdsEnabled();
    static bool AreBannerAdsEnabled();
    static bool IsLessAggressiveAdsOn();
    static bool IsLessAggressiveAdsDelayOver();

    bool IsRewardedAdReady() const;
    // Exactly one of the callbacks runs, perhaps before this returns. `zoneName` is the placement, such as
    // "skip-level". A request fails at once while another is waiting or showing.
    void ShowRewardedAd(const std::string& zoneName, Callback successCallback, Callback failureCallback = nullptr);

    bool ShouldShowInterstitialAd() const;
    // From the level start that calls for an interstitial until it has been handed to the provider.
    bool IsInterstitialAdPending() const { return interstitialAdPending; }

    // Tells the player, in the message box.
    static void OnAdError(AdError error);
    // "skip-level" becomes "SkipLevel".
    static std::string GetAdZoneNameCamelCase(std::string_view zoneId);
    // For the numbers from 1 to REWARDED_ZONE_COUNT.
    static std::string GetRewardedZoneName(int number);

private:
    struct AdZone {
        std::string id;
        std::function<bool()> shouldAutoLoad;
    };
    struct RewardedAdZoneState {
        enum class State { IDLE, LOADING, READY };

        State state = State::IDLE;
        AdHandle loadedAdHandle;
        float loadStartTime = 0;
    };
    struct RewardedAdRequest {
        // Tells this request's outcome from a late word about an earlier one.
        int number = 0;
        Callback successCallback;
        Callback failureCallback;
    };

    void Awake() override;
    void Start() override;
    void Init();
    void AddDefaultZones();
    void AddZone(std::string id, std::function<bool()> shouldAutoLoad = nullptr);
    void OnGameStart();
    void OnGameSceneStart();
    static void OnRemoteConfigReceived();
    static AdProviderInterfaceBase& Provider() { return *AdProviderInterfaceBase::instance; }
    // Answers false when the provider threw, which must never stop the game.
    static bool TryProvider(const std::function<void(AdProviderInterfaceBase&)>& call);

    // Rewarded videos.
    Routine UpdateRewardedAdZone(std::string zone);
    void UpdateRewardedAdZoneInternal(const std::string& zone);
    void LoadRewardedAd(const std::string& zone);
    void OnRewardedAdLoaded(const std::string& zone, AdHandle handle);
    void OnRewardedAdLoadFailed(const std::string& zone, AdError error);
    std::string ChooseReadyZone() const;
    Routine ServeRewardedAdRequest(std::string zoneName, int request);
    void HandToProvider(const std::string& zoneName, const std::string& zone, int request);
    std::optional<RewardedAdRequest> EndRequest(int request);
    void OnAdRewardSuccessful(int request, const std::string& zoneName);
    bool OnAdRewardFail(int request);
    void OnAdRewardIncomplete(int request);

    // Interstitials.
    Routine UpdateInterstitialAds();
    std::string NextInterstitialAdZone();
    void LoadInterstitialAd(const std::string& zone);
    void OnInterstitialAdLoaded(const std::string& zone, AdHandle handle);
    void OnInterstitialAdLoadFailed(const std::string& zone, AdError error);
    float GetInterstitialAdInterval() const;
    Routine ShowInterstitialAdBetweenLevels();

    // The banner.
    Routine UpdateBannerAds();
    void LoadBannerAd(const std::string& zone);
    void OnBannerAdLoaded(const std::string& zone);
    void OnBannerAdLoadFailed(const std::string& zone, AdError error);
    void HideBannerAd();
    void UpdateBannerAdVisibility();

    std::vector<AdZone> zones;
    int initCount = 0;
    // Whether a level has been started since the last Init, and the common level number at the latest start.
    bool gameStarted = false;
    int startedLevel = 0;

    std::map<std::string, RewardedAdZoneState> rewardedAdZoneStates;
    std::optional<RewardedAdRequest> rewardedAdRequest;
    int rewardedAdRequestCount = 0;
    bool rewardedAdInterstitialDisableActive = false;

    // Nothing until the run's first level.
    std::optional<float> interstitialTimerStart;
    int sessionInterstitialAdCount = 0;
    int sessionInterstitialAdSkipCount = 0;
    // Failed loads in a row.
    int currentInterstitialAdZoneTryCount = 0;
    bool interstitialAdReady = false;
    bool interstitialAdLoading = false;
    bool interstitialAdPending = false;
    bool interstitialAdPlaying = false;
    AdHandle interstitialAdHandle;
    std::string currentInterstitialAdZone;

    bool bannerAdLoading = false;
    bool bannerAdVisible = false;
    // The banner is held back for the cross-promotion card.
    bool overrideHideBannerAd = false;
};

}  // namespace Daub

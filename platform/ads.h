// The ad network, and the adapter through which it also serves the ads of a second one. Every event is raised on the
// main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Daub {

// Asks for any ad, without targeting.
struct AdRequest {};

// Serves one load and one show. The client keeps it alive while it is loading or on the screen.
class Ad {
public:
    using Event = std::function<void()>;

    Event onLoaded = [] {};
    Event onFailedToLoad = [] {};

    virtual ~Ad() = default;

    virtual void Load(const AdRequest& request) = 0;
};

class RewardedAd : public Ad {
public:
    Event onUserEarnedReward = [] {};
    Event onClosed = [] {};
    Event onFailedToShow = [] {};

    virtual void Show() = 0;
};

class InterstitialAd : public Ad {
public:
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

// Appears as soon as it has loaded.
class BannerView : public Ad {
public:
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

class AdsClient {
public:
    virtual ~AdsClient() = default;

    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId) = 0;
    // Of the standard size, at the bottom of the screen.
    virtual std::shared_ptr<BannerView> CreateBottomBanner(const std::string& unitId) = 0;
};

class MediationAdapter {
public:
    virtual ~MediationAdapter() = default;

    virtual void Initialize() = 0;
    virtual void SetUserConsent(bool given) = 0;
};

}  // namespace Daub

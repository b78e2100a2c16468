// The ad network on a desktop: a local client that takes a moment over each load and draws plain cards of its own.
#pragma once

#include "engine/scene/node.h"
#include "platform/ads.h"
#include "platform/desktop/full_screen_ad_view.h"

namespace Daub {

class DesktopAds final : public AdsClient {
public:
    struct Layouts {
        // For a FullScreenAdView. Only the rewarded one has the "Video" part.
        std::function<Node()> rewarded;
        std::function<Node()> interstitial;
        std::function<Node()> banner;
    };

    // How the network behaves from now on.
    struct Conditions {
        enum class Showing { WORKS, FAILS, THROWS };

        double initializeSeconds = 0.1;
        double loadSeconds = 0.25;
        // Without fill every load fails.
        bool hasFill = true;
        Showing showing = Showing::WORKS;
    };

    Conditions conditions;

    explicit DesktopAds(Layouts adLayouts) : layouts(std::move(adLayouts)) {}

    // The run's ads client, which must be of this class.
    static DesktopAds& Current();
    // The full-screen ad that is up, or null.
    const FullScreenAdView* Showing() const;

    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
    std::shared_ptr<BannerView> CreateBottomBanner(const std::string& unitId) override;

private:
    template <class Interface>
    class LocalAd;
    class Rewarded;
    class Interstitial;
    class Banner;

    void After(double seconds, std::function<void()> action);
    // False when the ad could not be shown.
    bool ShowFullScreen(FullScreenAdView::Kind kind, FullScreenAdView::Closed onClosed);

    Layouts layouts;
    Ref<Component> routineHost;
    Ref<FullScreenAdView> fullScreen;
};

}  // namespace Daub

// The ad manager under providers whose policy is not this game's.
#include "framework/services/ads/ad_manager.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has a banner, and nothing else to show.
struct PolicyProvider final : AdProviderInterfaceBase {
    bool aggressive = true;
    std::vector<std::string> interstitialLoads;
    int bannerLoads = 0;

    void LoadRewardedAd(const std::string&, LoadedCallback, FailedCallback) override {}
    void ShowRewardedAd(const std::string& zone, const std::string&, ZoneCallback reward, ZoneCallback failure,
                        ZoneCallback incomplete, AdHandle) override {
        // Reports the reward twice and then both other outcomes, so the manager has to settle on
        // the first and ignore the rest.
        for (const ZoneCallback& report : {reward, reward, failure, incomplete}) report(zone);
    }
    // Fails before the call returns, so the manager hears of it while it is still asking for the
    // ad.
    void LoadInterstitialAd(const std::string& zone, LoadedCallback, FailedCallback failure) override {
        interstitialLoads.push_back(zone);
        failure(zone, AdError::TRY_LATER);
    }
    void ShowInterstitialAd(const std::string&, AdHandle) override {}
    void ShowBannerAd(const std::string& zone, ZoneCallback success, FailedCallback) override {
        ++bannerLoads;
        success(zone);
    }
    void HideBannerAd(const std::string&) override {}
    std::string GetZoneId(const std::string& zone) const override { return zone; }

    bool HasMultipleInterstitialZones() const override { return true; }
    bool IsAggressive() const override { return aggressive; }
    // Makes the manager ask for the banner again and again, which the count of loads then shows.
    bool RequiresManualBannerRefresh() const override { return true; }
    bool IsUserWaitingForRewardedAdOk() const override { return true; }
};

class AdPolicyTest : public FrameworkTest {
protected:
    // Spawned with the fixture, so it is in place before a test loads the AdManager.
    PolicyProvider& provider = Spawn<PolicyProvider>();
};

TEST_F(AdPolicyTest, ALessAggressiveProviderGetsNoInterstitialsAndALateBanner) {
    provider.aggressive = false;
    Load<AdManager>();
    // No banner in the first 179 seconds, one by 189, and a refresh within the next 65.
    RunFor(179);
    EXPECT_EQ(provider.bannerLoads, 0);
    RunFor(10);
    EXPECT_EQ(provider.bannerLoads, 1);
    RunFor(65);
    EXPECT_EQ(provider.bannerLoads, 2);
    EXPECT_THAT(provider.interstitialLoads, IsEmpty());
}

TEST_F(AdPolicyTest, AnInterstitialZoneThatKeepsFailingLosesItsTurn) {
    Load<AdManager>();
    RunFor(27);
    // After five failures in a row the turn passes to the next zone, all within 27 seconds.
    std::vector<std::string> expected(5, "interstitial");
    expected.emplace_back("interstitial-video");
    EXPECT_EQ(provider.interstitialLoads, expected);
}

TEST_F(AdPolicyTest, AProviderThatReportsSeveralOutcomesPaysOnce) {
    std::vector<std::string> outcomes;
    Load<AdManager>().ShowRewardedAd(
        "roulette", [&] { outcomes.emplace_back("paid"); }, [&] { outcomes.emplace_back("failed"); });
    // Gives the manager a second to deliver the outcomes; a late second payment would show here
    // too.
    RunFor(1);
    EXPECT_THAT(outcomes, ElementsAre("paid"));
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace Daub

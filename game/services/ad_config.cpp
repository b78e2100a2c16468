/*
 * Reads the ad settings from a config, with bounds on the numbers, and requires one rewarded unit
 * for each zone.
 */
#include "game/services/ad_config.h"

#include "framework/services/ads/ad_manager.h"

namespace Daub {

AdSettings AdSettings::Read(ConfigReader& in) {
    AdSettings settings{.interstitialInterval = in.Float("interstitialInterval", 0, 86'400),
                        .interstitialStartLevel = in.Int("interstitialStartLevel", 0, 1'000'000),
                        .interstitialUnit = in.String("interstitialUnit"),
                        .bannerUnit = in.String("bannerUnit"),
                        .rewardedUnits = in.Strings("rewardedUnits")};
    // GetZoneId indexes this list by zone without checking its length, so the sizes must agree
    // here.
    in.Require(settings.rewardedUnits.size() == AdManager::REWARDED_ZONE_COUNT, "rewardedUnits",
               "must name " + std::to_string(AdManager::REWARDED_ZONE_COUNT) + " units");
    return settings;
}

}  // namespace Daub

// This game's ad settings: its units at the ad network, and when interstitials may be shown.
#pragma once

#include "engine/config/config.h"
#include "framework/services/ads/ad_config_base.h"

namespace Daub {

struct AdSettings {
    static constexpr std::string_view FILE = "ads";

    float interstitialInterval = 0;
    int interstitialStartLevel = 0;
    std::string interstitialUnit;
    std::string bannerUnit;
    // One for each rewarded zone.
    std::vector<std::string> rewardedUnits;

    static AdSettings Read(ConfigReader& in);
};

class AdConfig final : public AdConfigBase {
public:
    float GetInterstitialAdInterval() const override { return Config<AdSettings>().interstitialInterval; }
    int GetInterstitialAdStartLevel() const override { return Config<AdSettings>().interstitialStartLevel; }
};

}  // namespace Daub

// When interstitials may be shown. The game supplies the values.
#pragma once

#include "framework/core/events/singleton.h"

namespace Daub {

class AdConfigBase : public Component {
public:
    static inline Ref<AdConfigBase> instance;

    // The least seconds between two interstitials.
    virtual float GetInterstitialAdInterval() const { return INTERSTITIAL_AD_INTERVAL; }
    // The first common level after whose start one may be shown.
    virtual int GetInterstitialAdStartLevel() const { return INTERSTITIAL_AD_START_LEVEL; }

protected:
    AdConfigBase() = default;

private:
    static constexpr float INTERSTITIAL_AD_INTERVAL = 0;
    static constexpr int INTERSTITIAL_AD_START_LEVEL = 0;

    void Awake() final { Singleton::SetInstance(this, instance); }
};

}  // namespace Daub

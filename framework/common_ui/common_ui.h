// Publishes the configuration of the menus and the HUD.
#pragma once

#include "engine/config/config.h"
#include "framework/common_ui/common_ui_config.h"
#include "framework/core/events/singleton.h"

namespace Daub {

// Binds to the configuration as the component is built and hands it to the other screens through
// one shared instance. That instance is set only in Start, so nothing can use it earlier.
class CommonUi final : public Component {
public:
    static inline Ref<CommonUi> instance;

    const CommonUiConfig& config = Daub::Config<CommonUiConfig>();

    const CommonUiConfig& Config() const { return config; }
    bool ShouldShowLevelRewardsMultiplier() const { return config.showLevelRewardsMultiplier; }

private:
    void Start() override { Singleton::SetInstance(this, instance); }
};

}  // namespace Daub

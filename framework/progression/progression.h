// Publishes the configuration of the level flow.
#pragma once

#include "engine/config/config.h"
#include "engine/scene/component.h"
#include "framework/progression/progression_config.h"

namespace Daub {

class Progression final : public Component {
public:
    static inline Ref<Progression> instance;

    const ProgressionConfig& config = Config<ProgressionConfig>();

private:
    void Start() override;
};

}  // namespace Daub

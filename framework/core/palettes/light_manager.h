// At every level start, releases the scene's lights from forced per-vertex lighting.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class LightManager final : public Component {
public:
    // Leaves the lights as they are.
    bool lightsInitialized = false;

private:
    void Start() override;
    void OnInit() const;
};

}  // namespace Daub

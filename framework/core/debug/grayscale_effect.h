// Key C turns every camera's picture grey and back, to check that the game can be read without its colours.
#pragma once

#include "engine/render/screen_pass.h"

namespace Daub {

// On each camera while the picture is grey.
class GrayscaleEffect final : public ScreenPass {
private:
    void Awake() override;
};

class GrayscaleEffectManager final : public Component {
public:
    void Toggle();

private:
    void Start() override;

    bool grayscale = false;
};

}  // namespace Daub

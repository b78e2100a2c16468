// Builds the ball's model from the skin that is worn, under "Body/SkinParent". A challenge has a skin of its own.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class SkinFactory final : public Component {
    void Start() override;
    void OnBallSkinChanged();
};

}  // namespace Daub

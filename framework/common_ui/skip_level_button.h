// Wins the level in exchange for a rewarded ad.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class SkipLevelButton final : public Component {
public:
    void OnPressed();
};

}  // namespace Daub

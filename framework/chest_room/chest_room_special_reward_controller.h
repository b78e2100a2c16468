// Keeps a prize's model in motion, in the bar of the best prizes or in place of an opened chest.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/owned_tween.h"

namespace Daub {

class ChestRoomSpecialRewardController final : public Component {
public:
    enum class ItemAnimation { ROTATE, SWAY };

    // Moves the first child of the child of that name, or without a name this object itself.
    void Animate(ItemAnimation animation, std::string_view itemName = {});

private:
    OwnedTween tween;
};

}  // namespace Daub

// Lets the key in the maze bob and sway. The two periods differ, so that the motion does not soon repeat.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class KeyController final : public Component {
    void Start() override;
};

}  // namespace Daub

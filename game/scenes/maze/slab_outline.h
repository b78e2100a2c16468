// Fits its children to the current maze: "Rim", the slab's rounded outer edge, and "Shadow", on the ground.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class SlabOutline final : public Component {
    void Start() override;
    void OnInit();
};

}  // namespace Daub

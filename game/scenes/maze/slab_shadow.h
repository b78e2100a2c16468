// Gives its object's MeshRenderer the soft outline of the current maze's slab, as the shadow on the ground.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class SlabShadow final : public Component {
    void Start() override;
    void OnInit();
};

}  // namespace Daub

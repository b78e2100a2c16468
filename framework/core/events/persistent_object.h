// Keeps its top-level scene object, with the children, alive when the scene changes.
#pragma once

#include "engine/scene/scene_object.h"

namespace Daub {

class PersistentObject final : public Component {
    void Start() override { Object().KeepAcrossScenes(); }
};

}  // namespace Daub

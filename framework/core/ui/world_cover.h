// For an opaque screen that fades in and out: spares the drawing of the 3D world for as long as it hides all of it.
#pragma once

#include "engine/ui/canvas_group.h"

namespace Daub {

class WorldCover final : public Component {
    void Awake() override;
    void LateUpdate() override { SetCovering(group->alpha >= 1); }
    void OnDisable() override { SetCovering(false); }
    void SetCovering(bool value);

    Ref<CanvasGroup> group;
    bool covering = false;
};

}  // namespace Daub

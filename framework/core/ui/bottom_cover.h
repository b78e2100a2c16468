// For a UI object below whose upper edge the screen is covered from side to side: spares the main camera that part.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class CameraCrop;
class CanvasGroup;

class BottomCover final : public Component {
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Ref<CameraCrop> crop;
    // The world shows through while this fades.
    Ref<CanvasGroup> screen;
};

}  // namespace Daub

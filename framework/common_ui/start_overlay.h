// The home screen's invitation to play. Its child "Text" wobbles until the level starts, and a tap on it starts it.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/owned_tween.h"

namespace Daub {

class StartOverlay final : public Component {
public:
    void OnClick();

private:
    void Start() override;
    void OnInit();

    Ref<SceneObject> text;
    Vec3 initialTextScale{1};
    OwnedTween textSequence;
};

}  // namespace Daub

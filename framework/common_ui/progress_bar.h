// A bar from this level's number to the next, with a marker at the best share that an earlier try reached.
#pragma once

#include "engine/tween/owned_tween.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {
class Image;
}  // namespace Daub

// Apart from the widget of the same name, which draws it.
namespace Daub::Hud {

class ProgressBar final : public UiElement {
    void Start() override;
    void OnInit();
    void OnLevelProgressChange(float progress);

    Ref<Image> fill;
    OwnedTween fillTweener;
};

}  // namespace Daub::Hud

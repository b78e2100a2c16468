// The loading screen's bar, which fades in and fills as the loading queue runs and the game scene loads.
#pragma once

#include "framework/core/ui/ui_element.h"

namespace Daub {

class CanvasGroup;
class Image;

class LoadingBar final : public UiElement {
    void Start() override;
    void Update() override;
    void FollowProgress();

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> fill;
    float targetProgress = 0;
    float progressChangeStep = 0;
    bool firstUpdate = true;
};

}  // namespace Daub

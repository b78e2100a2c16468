// What lies over a level in play: the skip and restart buttons, and the picture of the joystick.
#pragma once

#include "engine/ui/canvas_group.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

class UiRect;

class InGameMenu final : public UiElement {
public:
    static constexpr float JOYSTICK_FADE_DURATION = 0.1F;

    using UiElement::OnShow;
    void OnShow() override;
    // Only announces the restart; the layout binds the restart itself.
    void OnResetButtonPressed();

private:
    void Update() override;

    void InitJoystick();
    Vec2 ToCanvas(Vec2 screenPoint) const;

    // Set at the first showing.
    Ref<CanvasGroup> joystick;
    Ref<UiRect> joystickBackground;
    Ref<UiRect> joystickHandle;
};

}  // namespace Daub

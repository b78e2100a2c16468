// Shifts an element that is anchored to an edge of the screen clear of notches and system bars.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Daub {

class SafeAreaUiElement final : public Component {
public:
    // How far an element may reach back under a notch, at the reference height.
    static constexpr float ANDROID_NOTCHED_MARGIN_OFFSET = 0;
    static constexpr float IOS_NOTCHED_MARGIN_OFFSET = 20;
    static constexpr float NOTCHED_MARGIN_OFFSET_REFERENCE_HEIGHT = 1280;

    // Each call shifts again, so call it once.
    void Adjust();
    // Canvas units for a pixel at that object; 1 where there is no scaler.
    static float GetCanvasScale(const SceneObject& object);

private:
    float GetNotchedMarginOffset() const;
    void AdjustAxis(int axis, float lowInset, float highInset, float highMargin);
};

}  // namespace Daub

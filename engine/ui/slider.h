// Picks a number by dragging along its rectangle. It fills the image of its child "Fill" and moves its child "Handle".
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/listeners.h"

namespace Daub {

class Slider final : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    Listeners<float> onValueChanged;

    float Value() const { return value; }
    // Clamped to the range. The listeners hear only of a change.
    void SetValue(float newValue);

private:
    void Start() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void ShowValue() const;

    float value = 0;
};

}  // namespace Daub

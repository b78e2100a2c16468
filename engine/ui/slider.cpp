/*
 * Turns a pointer position into a value within the range and shows it on the children. A press is
 * handled like a drag, so the value jumps to the pointer at once.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace Daub {

void Slider::SetValue(float newValue) {
    // Should the maximum lie below the minimum, the minimum wins.
    const float previous = std::exchange(value, std::max(minValue, std::min(newValue, maxValue)));
    ShowValue();
    if (value != previous) onValueChanged.Call(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = LocalRect();
    if (!IsInteractable() || track.size.x <= 0) return;
    const float x = ScreenMapping::Of(Object()).ToLocal(event.position).x;
    // On a track from -50 to 150, x = 0 is a quarter of the way.
    SetValue(Lerp(minValue, maxValue, (x - track.min.x) / track.size.x));
}

void Slider::ShowValue() const {
    const float fraction = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
    if (const SceneObject* fill = Object().Find("Fill")) fill->Get<Image>().fillAmount = fraction;
    if (const SceneObject* handle = Object().Find("Handle")) {
        handle->GetRect().SetAnchors({fraction, 0.5F}, {fraction, 0.5F});
    }
}

}  // namespace Daub

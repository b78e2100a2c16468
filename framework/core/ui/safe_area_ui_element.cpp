/*
 * Turns the display's insets from pixels into canvas units and moves the element inwards by them,
 * one axis at a time. Only edges anchored to the very border of the parent are moved.
 */
#include "framework/core/ui/safe_area_ui_element.h"

#include "engine/core/display.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_rect.h"

namespace Daub {

// A reference height of 1280 on a display 2560 pixels high gives 0.5, so an inset of 88 pixels
// becomes 44 units. The horizontal axis uses this factor too.
float SafeAreaUiElement::GetCanvasScale(const SceneObject& object) {
    const CanvasScaler* scaler = object.FindInParents<CanvasScaler>();
    return scaler ? scaler->referenceResolution.y / Display::Current().Height() : 1;
}

float SafeAreaUiElement::GetNotchedMarginOffset() const {
    const CanvasScaler* scaler = Object().FindInParents<CanvasScaler>();
    if (!scaler) return 0;
    return scaler->referenceResolution.y * ANDROID_NOTCHED_MARGIN_OFFSET / NOTCHED_MARGIN_OFFSET_REFERENCE_HEIGHT;
}

void SafeAreaUiElement::Adjust() {
    const Margin insets = Display::Current().safeInsets;
    const float scale = GetCanvasScale(Object());
    AdjustAxis(1, insets.bottom * scale, insets.top * scale, GetNotchedMarginOffset());
    AdjustAxis(0, insets.left * scale, insets.right * scale, 0);
}

void SafeAreaUiElement::AdjustAxis(int axis, float lowInset, float highInset, float highMargin) {
    UiRect& rect = Object().GetRect();
    Vec2 low(0);
    Vec2 high(0);
    if (rect.AnchorMin()[axis] == 0) low[axis] = lowInset;
    // Without an inset the margin must not apply, as it would push the element outwards past the
    // edge.
    if (rect.AnchorMax()[axis] == 1 && highInset != 0) high[axis] = highMargin - highInset;
    // A stretched element has its edges moved separately and so changes size; one with a single
    // anchor keeps its size and is shifted whole.
    if (rect.AnchorMin()[axis] != rect.AnchorMax()[axis]) {
        rect.SetOffsets(rect.OffsetMin() + low, rect.OffsetMax() + high);
    } else {
        rect.SetAnchoredPosition(rect.AnchoredPosition() + low + high);
    }
}

}  // namespace Daub

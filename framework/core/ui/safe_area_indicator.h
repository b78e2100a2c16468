// A frame that outlines the screen's safe area. Its anchors and pivot belong at the lower left.
#pragma once

#include "engine/core/display.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/ui/safe_area_ui_element.h"

namespace Daub {

class SafeAreaIndicator final : public Component {
    void Start() override {
        const Rect safe = Display::Current().SafeArea();
        const float scale = SafeAreaUiElement::GetCanvasScale(Object());
        Object().GetRect().SetAnchoredPosition(safe.min * scale);
        Object().GetRect().SetSizeDelta(safe.size * scale);
    }
};

}  // namespace Daub

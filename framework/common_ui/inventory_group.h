// What the gem and key counters share. They are not on the stack of screens, and fade in and out by themselves.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/ui/ui.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

class InventoryGroup : public UiElement {
public:
    static constexpr float APPEAR_SPEED = 3;

    bool IsShowing() const { return Object().IsActive(); }
    virtual void Show() { Ui::Show(Object().Get<CanvasGroup>(), true, false, APPEAR_SPEED); }
    void Hide() { Ui::Hide(Object().Get<CanvasGroup>(), true, false, APPEAR_SPEED); }
    // Unlike Show, leaves a counter that is showing to go on with its animations.
    void ShowIfHidden() {
        if (!IsShowing()) Show();
    }

protected:
    InventoryGroup() = default;
};

}  // namespace Daub

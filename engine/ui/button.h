// Calls its listeners when its rectangle is clicked.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/listeners.h"

namespace Daub {

class Button final : public Control {
public:
    // What the layout bound (Node::OnClick). These are given the button's object, so a copy of the button keeps them.
    std::vector<std::function<void(SceneObject&)>> actions;
    // Added at run time, and called after the actions.
    Listeners<> onClick;

    // Nothing happens unless the button is interactable.
    void Click();

private:
    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }
};

}  // namespace Daub

// Hands the presses on its object to listeners, for what must react before a click is complete.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_handlers.h"

namespace Daub {

class PointerRelay final : public Component, public PressHandler {
public:
    Listeners<> onDown;
    Listeners<> onUp;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { onDown.Call(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { onUp.Call(); }
};

}  // namespace Daub

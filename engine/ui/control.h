// The base of the widgets that the player operates. A control catches the pointer in its whole rectangle.
#pragma once

#include "engine/ui/canvas_element.h"
#include "engine/ui/pointer_handlers.h"

namespace Daub {

class Control : public CanvasElement, public PressHandler {
public:
    bool interactable = true;
    // Draws the object and its children grey while `interactable` is off.
    bool greysOut = false;

    // Its own switch, and that of every canvas group at or above it.
    bool IsInteractable() const;

    void Modify(CanvasState& state, const ScreenMapping& /*mapping*/) const override {
        state.grey = state.grey || (greysOut && !interactable);
    }
    bool CatchesPointer() const override { return true; }
};

}  // namespace Daub

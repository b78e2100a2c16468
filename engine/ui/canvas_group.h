// Fades a part of the UI as a whole, and decides whether it takes input.
#pragma once

#include "engine/ui/canvas_element.h"

namespace Daub {

class CanvasGroup final : public CanvasElement {
public:
    float alpha = 1;
    // When false, the controls below are still hit but do not answer.
    bool interactable = true;
    // When false, the pointer passes through everything below.
    bool blocksRaycasts = true;

    void Modify(CanvasState& state, const ScreenMapping& /*mapping*/) const override {
        state.alpha *= Clamp01(alpha);
        state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
    }
};

}  // namespace Daub

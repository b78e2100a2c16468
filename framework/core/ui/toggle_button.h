// An ON/OFF switch: a button with the children "On", "Off", "Toggle" (the knob) and "Text". It starts out on.
#pragma once

#include "engine/scene/scene_object.h"

namespace Daub {

class ToggleButton final : public Component {
public:
    ToggleButton() = default;
    // A copy has a button of its own to listen to.
    ToggleButton(const ToggleButton& original) : Component(original) {}

    void Init();
    void SetState(bool value);
    bool IsOn() const { return on; }
    void Toggle();

private:
    void Start() override;

    bool initialized = false;
    bool on = false;
};

}  // namespace Daub

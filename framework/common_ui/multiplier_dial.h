// The win screen's dial. Its child "Pointer" swings over five zones, and lights the label below "Texts" that is named
// after the zone's multiplier and side: "2L", "3L", "5", "3R" or "2R".
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "engine/tween/owned_tween.h"

namespace Daub {

class MultiplierDial final : public Component {
public:
    // Positive angles lie to the left. A border belongs to the zone inside it.
    static int MultiplierAt(float degrees);

    // From the left end, until it is stopped. The callback is given the multiplier at once and at every move.
    void Swing(std::function<void(int)> onMove);
    void Stop() const { swing.Kill(); }
    int GetMultiplier() const { return oscillatorMultiplier; }

private:
    void OnDisable() override { Stop(); }
    void OnOscillatorUpdate();

    Ref<SceneObject> pointer;
    Ref<SceneObject> labels;
    OwnedTween swing;
    int oscillatorMultiplier = 1;
};

}  // namespace Daub

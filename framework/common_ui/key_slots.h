// A row of places for keys. Each of its children is a canvas group that shows its child "Active" or "Inactive".
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class KeySlots final : public Component {
public:
    // Fills that many places from the first on.
    void ShowCount(int count) const;
    // Shows neither keys nor empty places.
    void Clear() const;
    // Pops the places in, one after the other.
    void WakeUp();
    // Shows every place whole at once, such as where a WakeUp was cut short by a deactivation.
    void FinishWakingUp();

private:
    Routine Appear();
};

}  // namespace Daub

// Lays out a button's skin, the sliced images "Outline", "Bevel", "TopStroke" and "TopStroke/Top", for its size.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class UiButton final : public Component {
public:
    // From 0 for square corners to 1 for fully round ends.
    float roundness = 0;
    float innerStrokeThickness = 5;
    float bevelThickness = 9;

    float GetRoundness() const { return roundness; }

private:
    void Start() override;
    void LayOutSkin() const;
};

}  // namespace Daub

// Asks for one to five stars, and sends a pleased player on to the store. The game holds it but does not show it.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

class RateOffer final : public UiElement {
public:
    using UiElement::OnShow;
    void OnShow() override;

    void OnStarClicked(int index) { SetRating(index + 1); }
    void OnRateClicked();
    void OnCloseClicked();

private:
    void SetRating(int stars);
    Routine ShowCloseButton();

    // 0 until a star is pressed.
    int selectedRating = 0;
};

}  // namespace Daub

// The screen after a won bonus level. It shows the gems that were picked up, and offers to multiply them for a video.
// A game without ads has nothing to offer, and moves on by itself.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

class BonusWinMenu final : public UiElement {
public:
    static constexpr int CLAIM_MULTIPLIER = 10;

    using UiElement::OnShow;
    void OnShow() override;

    void OnClaimPressed();
    void OnNoThanksPressed();

private:
    // One choice ends the screen, and neither button answers while a video is under way.
    enum class Offer { CLOSED, OPEN, CLAIMING };

    void OnDisable() override { offer = Offer::CLOSED; }

    Routine ShowResult();
    Routine ShowOffer();
    void OnClaimEnded(bool watched);
    Routine PayOut();
    static Routine MoveOn();

    Offer offer = Offer::CLOSED;
    int collectedGems = 0;
    Ref<SceneObject> claimButton;
    Ref<SceneObject> noThanksButton;
};

}  // namespace Daub

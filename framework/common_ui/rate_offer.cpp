/*
 * Lets the player pick a rating, and accept or close the offer. SetRating redraws the row and the
 * button from one number, both for a fresh showing and for a pressed star. Accepting tells the
 * offer manager, closes the screen and may open the store page.
 */
#include "framework/common_ui/rate_offer.h"

#include "engine/ui/button.h"
#include "framework/core/ui/animated_ui_element.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/services/social/offer_manager.h"
#include "framework/services/social/os.h"

namespace Daub {
namespace {

constexpr float CLOSE_BUTTON_DELAY = 3;
constexpr int MIN_RATING_FOR_STORE = 4;

}  // namespace

void RateOffer::OnShow() {
    // A close button still waiting from an earlier showing would otherwise appear too soon.
    StopAllRoutines();
    SetRating(0);
    StartRoutine(ShowCloseButton());
}

void RateOffer::SetRating(int stars) {
    selectedRating = stars;
    const SceneObject& row = Object().Child("Box/Stars");
    for (int i = 0; i < row.ChildCount(); ++i) {
        // With 3 stars, children 0 to 2 light up and the rest go dark.
        row.ChildAt(i).Child("Active").SetActive(i < stars);
        row.ChildAt(i).Child("Inactive").SetActive(i >= stars);
    }

    using enum AnimatedUiElement::Importance;
    const SceneObject& rateButton = Object().Child("Box/RateButton");
    rateButton.Get<Button>().interactable = stars > 0;
    rateButton.Get<AnimatedUiElement>().SetImportance(stars > 0 ? HIGH : NORMAL);
    rateButton.Child("LightMask").SetActive(stars > 0);
}

Routine RateOffer::ShowCloseButton() {
    auto& closeButton = Object().Child<CanvasGroup>("Box/CloseButton");
    Ui::MakeInvisible(closeButton);
    co_await WaitRealtime(CLOSE_BUTTON_DELAY);
    Ui::FadeIn(closeButton);
}

void RateOffer::OnRateClicked() {
    OfferManager::instance->OnRateOfferAccepted();
    OnCloseClicked();
    // A rating of 1 to 3 counts as accepted too, but ends here without the store.
    if (selectedRating >= MIN_RATING_FOR_STORE) Utils::OS::OpenRatePage(false);
}

void RateOffer::OnCloseClicked() {
    UiManagerBase::main->Hide<RateOffer>();
}

}  // namespace Daub

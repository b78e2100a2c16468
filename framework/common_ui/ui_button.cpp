/*
 * Sets the offsets and corner scaling of a button's nested images from its thicknesses, roundness
 * and size, once it starts.
 */
#include "framework/common_ui/ui_button.h"

#include "framework/core/ui/rounded_image.h"

namespace Daub {
namespace {

constexpr float MIN_MULTIPLIER = 0.001F;

}  // namespace

void UiButton::Start() {
    StartRoutine(UpdateNowAndNextFrame([this] { LayOutSkin(); }));
}

void UiButton::LayOutSkin() const {
    const SceneObject& bevel = Object().Child("Bevel");
    const SceneObject& stroke = Object().Child("TopStroke");
    const SceneObject& top = stroke.Child("Top");
    // Lifts the stroke's lower edge, so the bevel shows beneath it as a strip 9 high by default.
    stroke.GetRect().SetOffsets({0, bevelThickness}, Vec2(0));
    top.GetRect().SetOffsets(Vec2(innerStrokeThickness), Vec2(-innerStrokeThickness));

    // Bevel and stroke share one multiplier, worked out from the whole button, so their corners
    // are scaled alike.
    const float multiplier =
        RoundedImage::GetPpuMultiplier(roundness, RoundedImage::GetMinDimensions(Object()), bevel.Get<Image>().sprite);
    bevel.Get<Image>().pixelsPerUnitMultiplier = multiplier;
    stroke.Get<Image>().pixelsPerUnitMultiplier = multiplier;
    // The bevel fills the button, so it stands for it here.
    RoundedOutline::Follow(Object().Child("Outline"), bevel, MIN_MULTIPLIER);
    RoundedOutline::Follow(top, stroke, MIN_MULTIPLIER);
}

}  // namespace Daub

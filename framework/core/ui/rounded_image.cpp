/*
 * Sets an image's pixel density multiplier so that its corners take up a chosen share of its
 * smaller side. RoundedImage works this out from its roundness, and RoundedOutline derives its own
 * from the image it surrounds. Both do so at Start and a frame later; after other size changes
 * ForceUpdate has to be called.
 */
#include "framework/core/ui/rounded_image.h"

namespace Daub {
namespace {

// A sprite's border is 100 units wide at multiplier 1, so two corners span this much.
constexpr float CORNER_SPAN = 200;
constexpr float MIN_ROUNDNESS = 0.001F;
constexpr float MIN_SIZE = 0.001F;
constexpr float MIN_PPU = 0.0001F;

}  // namespace

// The function is taken by value, so the routine holds its own copy across the wait.
Routine UpdateNowAndNextFrame(std::function<void()> update) {
    update();
    co_await NextFrame();
    update();
}

// The sprite's density cancels out except at the lower limit. With a density of 100, a smaller
// side of 80 and roundness 0.5, fullyRound is 250 and the result 500 / 100 = 5, which makes the
// 100-unit border 20 units, half of the largest possible radius of 40.
float RoundedImage::GetPpuMultiplier(float roundness, float minDimensions, const Sprite& sourceSprite) {
    const float ppu = sourceSprite.pixelsPerUnit;
    const float fullyRound = ppu / std::max(minDimensions, MIN_SIZE) * CORNER_SPAN;
    return std::max(MIN_PPU, 1 / std::max(roundness, MIN_ROUNDNESS) * fullyRound) / ppu;
}

float RoundedImage::GetMinDimensions(const SceneObject& target) {
    const Vec2 size = target.GetRect().Size();
    return std::max(std::min(size.x, size.y), MIN_SIZE);
}

float RoundedImage::GetRoundnessFromPpu(float ppu) const {
    if (ppu < MIN_PPU) return 1;
    const float fullyRound = Object().Get<Image>().sprite.pixelsPerUnit / GetMinDimensions(Object()) * CORNER_SPAN;
    return Clamp01(1 / std::max(ppu / fullyRound, MIN_ROUNDNESS));
}

void RoundedImage::SetRoundness(float value) {
    roundness = value;
    ForceUpdate();
}

void RoundedImage::ForceUpdate() {
    if (!IsEnabled()) return;
    auto& image = Object().Get<Image>();
    image.pixelsPerUnitMultiplier = GetPpuMultiplier(roundness, GetMinDimensions(Object()), image.sprite);
}

void RoundedImage::Start() {
    StartRoutine(UpdateNowAndNextFrame([this] { ForceUpdate(); }));
}

// Reads the target's current multiplier, so the target has to be up to date first. A target of 80
// units at multiplier 5 gives a follower of 100 units 0.8 * 5 = 4: corners of 25 against 20, a
// quarter of the side in both.
void RoundedOutline::Follow(const SceneObject& follower, const SceneObject& target, float minMultiplier) {
    const float ratio = RoundedImage::GetMinDimensions(target) / RoundedImage::GetMinDimensions(follower);
    follower.Get<Image>().pixelsPerUnitMultiplier =
        std::max(minMultiplier, ratio * target.Get<Image>().pixelsPerUnitMultiplier);
}

void RoundedOutline::ForceUpdate() {
    if (IsEnabled()) Follow(Object(), Object().Child(target), MIN_PPU);
}

void RoundedOutline::Start() {
    StartRoutine(UpdateNowAndNextFrame([this] { ForceUpdate(); }));
}

}  // namespace Daub

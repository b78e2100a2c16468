/*
 * Switches one sector between its two looks and drives its overlay. RouletteMenu calls Init and
 * then ShowGems or ShowSkin when it lays out the wheel, and OnSelected when a spin has ended on
 * the sector. Init and OnSelected both work on the overlay, which is why the flash is kept where
 * it can be killed.
 */
#include "framework/roulette/roulette_part.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/roulette/roulette.h"
#include "framework/skins/skin_prizes.h"

namespace Daub {
namespace {

constexpr Color USED_COLOR{0.2F, 0.2F, 0.2F, 0.7F};
constexpr float FLASH_IN_SECONDS = 0.05F;
constexpr float FLASH_HOLD_SECONDS = 0.1F;
constexpr float DIM_SECONDS = 0.5F;

}  // namespace

void RoulettePart::Init(int index) {
    auto& usedOverlay = Object().Child<Image>("UsedOverlay");
    // A flash still running would go on tinting the overlay, over the colour set next.
    flash.Kill();
    usedOverlay.color = USED_COLOR;
    usedOverlay.Object().SetActive(!Roulette::instance->IsRewardAvailable(index));
}

void RoulettePart::ShowGems(int count) {
    Object().Child("Skin").SetActive(false);
    Object().Child("Gem").SetActive(true);
    Object().Child<Text>("Gem/Count").text = std::to_string(count);
}

void RoulettePart::ShowSkin(const SkinPrize& prize, const SceneObject& sizeHelper) {
    Object().Child("Gem").SetActive(false);
    Object().Child("Skin").SetActive(true);
    ShowSkinModel(prize, Object().Child("Skin/Item"), sizeHelper);
}

void RoulettePart::OnSelected() {
    auto& usedOverlay = Object().Child<Image>("UsedOverlay");
    usedOverlay.Object().SetActive(true);
    // Starts unseen, so that the white fades in. After 0.05 + 0.1 + 0.5 = 0.65 seconds the overlay
    // has the colour that Init sets, and looks the same when the wheel is laid out again.
    usedOverlay.color = Colors::WHITE.WithAlpha(0);
    flash.Replace(Tweens::NewSequence()
                      .Append(Tweens::Tint(usedOverlay, Colors::WHITE, FLASH_IN_SECONDS).SetEase(Ease::LINEAR))
                      .AppendInterval(FLASH_HOLD_SECONDS)
                      .Append(Tweens::Tint(usedOverlay, USED_COLOR, DIM_SECONDS).SetEase(Ease::LINEAR))
                      .SetTarget(usedOverlay)
                      .Unscaled());
}

Vec3 RoulettePart::GetGemPosition() const {
    return Object().Child("Gem/Icon").Position();
}

Vec3 RoulettePart::GetSkinPosition() const {
    return Object().Child("Skin/Item").Position();
}

}  // namespace Daub

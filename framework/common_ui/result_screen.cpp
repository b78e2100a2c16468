/*
 * Plays the entrance and exit motions of result screens on whatever objects it is handed, keeping
 * no state of its own.
 */
#include "framework/common_ui/result_screen.h"

#include "engine/tween/tweens.h"
#include "framework/core/ui/ui.h"

namespace Daub::ResultScreen {
namespace {

constexpr float BANNER_TEXTS_DELAY = 0.5F;

}  // namespace

Routine ShowBanner(Ref<SceneObject> banner, float growSeconds) {
    banner->Child("Texts").SetActive(false);
    banner->SetActive(true);
    // A tween left from an earlier showing would fight the reset below.
    Tweens::Kill(*banner);
    banner->SetLocalScale({0, 0, 1});
    banner->SetLocalRotation(NO_ROTATION);
    Tweens::Scale(*banner, 1, growSeconds).SetEase(Ease::IN_QUAD).Unscaled();
    // Counted from the start of the growth, so growSeconds must not exceed 0.5 if the texts are to
    // wait for its end.
    co_await WaitRealtime(BANNER_TEXTS_DELAY);
    Reveal(banner->Child("Texts"));
}

void Reveal(SceneObject& part) {
    part.SetActive(true);
    if (auto* group = part.TryGet<CanvasGroup>()) Ui::MakeVisible(*group);
    Ui::PlayAppearAnimation(part);
}

void Dismiss(SceneObject& part) {
    if (auto* group = part.TryGet<CanvasGroup>()) group->blocksRaycasts = false;
    Ui::PlayDisappearAnimation(part);
}

}  // namespace Daub::ResultScreen

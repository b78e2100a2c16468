#include "framework/core/startup/loading_bar.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/core/startup/app.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/time/game_time.h"

namespace Daub {
namespace {

constexpr float QUEUE_SHARE = 0.9F;
constexpr float SCENE_SHARE = 0.1F;
// Alpha per second.
constexpr float FADE_IN_SPEED = 2.5F;

}  // namespace

void LoadingBar::Start() {
    canvasGroup = Object().Get<CanvasGroup>();
    canvasGroup->alpha = 0;
    fill = Object().Child<Image>("FillParent/Fill");
    fill->fillAmount = 0;
    fill->Object().ChildAt(0).Get<Image>().color = App::GetSignatureColor();
}

void LoadingBar::Update() {
    FollowProgress();
    // The first frame's time is that of the program's start, and would use up the fade.
    if (std::exchange(firstUpdate, false)) return;
    canvasGroup->alpha = std::min(canvasGroup->alpha + FADE_IN_SPEED * GameTime::UnscaledDeltaTime(), 1.0F);
}

void LoadingBar::FollowProgress() {
    const float target = QUEUE_SHARE * ResourceManager::GetLoadingProgress() +
                         SCENE_SHARE * SceneTransitionManager::instance->GetSceneLoadProgress();
    float& amount = fill->fillAmount;
    if (amount == target) return;
    if (std::exchange(targetProgress, target) != target) {
        // Arrives just as the queue takes its next step.
        progressChangeStep =
            (target - amount) / static_cast<float>(ResourceManager::GetLoadingUpdateIntervalFrameCount());
    }
    amount = amount > target ? target : std::min(amount + progressChangeStep, 1.0F);
}

}  // namespace Daub

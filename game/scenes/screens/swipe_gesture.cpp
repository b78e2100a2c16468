/*
 * Runs an endless loop of a hand that sweeps along a stroke, as long as the level number is below
 * the start menu's minimum level. Otherwise the whole object turns transparent. Enabling starts
 * the loop, and disabling kills it.
 */
#include "game/scenes/screens/swipe_gesture.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "framework/common_ui/common_ui.h"
#include "framework/progression/level_manager.h"

namespace Daub {
namespace {

constexpr float PRESS_SECONDS = 0.25F;
constexpr float SWEEP_SECONDS = 0.8F;
constexpr float REST_SECONDS = 0.35F;

}  // namespace

void SwipeGesture::OnEnable() {
    const bool wanted = LevelManager::instance->commonLevelNumber < CommonUi::instance->config.startMenuMinLevel;
    Object().Get<CanvasGroup>().alpha = wanted ? 1 : 0;
    if (!wanted) return;

    auto& hand = Object().Child<Image>("Hand");
    auto& stroke = Object().Child<Image>("Stroke");
    // One share from 0 to 1 moves both, so the hand keeps to the end of the stroke: at 0.5 half is
    // filled and the hand is half the width along.
    const auto place = [&hand, &stroke](float share) {
        stroke.fillAmount = share;
        hand.Object().GetRect().SetAnchoredX(share * stroke.Object().GetRect().Size().x);
    };
    const auto start = [] { return 0.0F; };
    // A loop killed midway leaves its pose behind, so a new start has to clear it.
    place(0);
    hand.color.a = 0;
    sweep.Replace(Tweens::NewSequence()
                      .AppendCallback([place] { place(0); })
                      .Append(Tweens::Fade(hand, 1, PRESS_SECONDS))
                      .Append(Tweens::Value<float>(*this, start, place, 1, SWEEP_SECONDS).SetEase(Ease::IN_OUT_CUBIC))
                      .AppendInterval(REST_SECONDS)
                      .Append(Tweens::Fade(hand, 0, PRESS_SECONDS))
                      .SetLoops(LOOP_FOREVER)
                      .SetTarget(*this)
                      .Unscaled());
}

}  // namespace Daub

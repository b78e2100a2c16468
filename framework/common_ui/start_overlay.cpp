/*
 * Loops a wobble on the text until play starts, and turns a press into the start event. The click
 * does not stop the wobble itself: it raises the event, and the listener added in Start kills the
 * sequence. Init builds it anew.
 */
#include "framework/common_ui/start_overlay.h"

#include "engine/tween/tweens.h"
#include "engine/ui/pointer_relay.h"
#include "framework/core/events/event_manager.h"

namespace Daub {
namespace {

constexpr float TEXT_ANIMATION_INTERVAL = 0.75F;
constexpr float TEXT_ANIMATION_STEP = 0.2F;
constexpr float TEXT_SETTLE_SECONDS = 0.25F;
constexpr int TEXT_SWINGS = 3;
constexpr float TEXT_SCALE_CHANGE_X = 0.08F;
constexpr float TEXT_SCALE_CHANGE_Y = 0.064F;

// One axis of a cycle: still until 0.75 seconds, a swing to 1 + firstChange until 0.95, three
// swings that end at 1 - firstChange at 1.55, then back to 1 at 1.8. An even count of swings would
// end at the other extreme.
void AddWobble(const Sequence& sequence, SceneObject& text, Axis axis, float firstChange) {
    const auto swing = [&](float to) {
        return Tweens::Scale(text, axis, to, TEXT_ANIMATION_STEP).SetEase(Ease::IN_OUT_SINE);
    };
    const float swingsStart = TEXT_ANIMATION_INTERVAL + TEXT_ANIMATION_STEP;
    sequence.Insert(TEXT_ANIMATION_INTERVAL, swing(1 + firstChange))
        .Insert(swingsStart, swing(1 - firstChange).SetLoops(TEXT_SWINGS, LoopType::YOYO))
        .Insert(swingsStart + TEXT_SWINGS * TEXT_ANIMATION_STEP,
                Tweens::Scale(text, axis, 1, TEXT_SETTLE_SECONDS).SetEase(Ease::OUT_QUAD));
}

}  // namespace

void StartOverlay::Start() {
    text = Object().Child("Text");
    initialTextScale = text->LocalScale();
    EventManager::AddListener<Events::Core::Init>(this, &StartOverlay::OnInit);
    EventManager::AddListener<Events::Progression::Start>(this, [this] { textSequence.Kill(); });
    // At the press, so that a swipe that begins here is the first move like any other.
    Object().Get<PointerRelay>().onDown.Add([this] { OnClick(); });
    OnInit();
}

void StartOverlay::OnInit() {
    // A cycle cut short leaves the text stretched, so the scale is put back first.
    text->SetLocalScale(initialTextScale);
    const Sequence pulse = Tweens::NewSequence();
    // Opposite signs: as the width shrinks to 0.92, the height grows to 1.064.
    AddWobble(pulse, *text, Axis::X, -TEXT_SCALE_CHANGE_X);
    AddWobble(pulse, *text, Axis::Y, TEXT_SCALE_CHANGE_Y);
    textSequence.Replace(pulse.SetLoops(LOOP_FOREVER).SetTarget(*text));
}

void StartOverlay::OnClick() {
    EventManager::Call<Events::Progression::Start>();
}

}  // namespace Daub

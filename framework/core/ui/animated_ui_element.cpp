/*
 * Drives an element with two tweens: sequence for the larger motions and holdTweener for the
 * squeeze under a finger. Each larger motion begins in BeginSequence, which puts a new sequence in
 * the place of the running one and notes its type. Presses read that type to decide whether the
 * motion is paused and restarted or dropped. Both tweens change the scale, so Appear, Disappear
 * and SetInvisible kill both before they set it.
 */
#include "framework/core/ui/animated_ui_element.h"

#include "engine/tween/tweens.h"
#include "engine/ui/pointer_relay.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/ui/ui.h"

namespace Daub {
namespace {

// Z stays at 1 because Appear grows only X and Y back.
const Vec3 INVISIBLE_SCALE{0, 0, 1};
constexpr float APPEAR_Y_SECONDS = 0.6F;
constexpr float APPEAR_X_SECONDS = 0.66F;
constexpr float ATTENTION_DELAY = 0.33F;
constexpr float DISAPPEAR_SECONDS = 0.16F;
constexpr float SQUEEZE_SCALE = 0.9F;
constexpr float SQUEEZE_SECONDS = 0.1F;
constexpr float TOGGLE_IN_SECONDS = 0.075F;
constexpr float TOGGLE_OUT_SECONDS = 0.4F;

constexpr float SWELL_SECONDS = 0.175F;
constexpr float PULSE_PAUSE = 1;
constexpr float PULSE_SCALE = 1.1F;
constexpr float WIGGLE_PAUSE = 0.35F;
constexpr float WIGGLE_SCALE = 1.075F;
constexpr float WIGGLE_TURN_SECONDS = 0.14F;
constexpr float WIGGLE_TURNS[] = {5, -10, 10, -10, 5};

void AddPulse(const Sequence& loop, SceneObject& object) {
    loop.AppendInterval(PULSE_PAUSE)
        .Append(Tweens::Scale(object, PULSE_SCALE, SWELL_SECONDS).SetEase(Ease::IN_OUT_QUAD))
        .Append(Tweens::Scale(object, 1, SWELL_SECONDS).SetEase(Ease::IN_OUT_QUAD));
}

// The turns add up to zero (5 - 10 + 10 - 10 + 5), so each round ends at the angle where it began.
// They take 0.7 s between two pauses of 0.35 s, 1.4 s in all. The swell runs from 0.175 to 0.35 s,
// ending as the turns start, and the shrink from 1.05 to 1.225 s, inside the last pause, so
// neither lengthens the loop.
void AddWiggle(const Sequence& loop, SceneObject& object) {
    loop.AppendInterval(WIGGLE_PAUSE);
    for (const float degrees : WIGGLE_TURNS)
        loop.Append(Tweens::RotateBy(object, {0, 0, degrees}, WIGGLE_TURN_SECONDS));
    loop.AppendInterval(WIGGLE_PAUSE);
    loop.Insert(SWELL_SECONDS, Tweens::Scale(object, WIGGLE_SCALE, SWELL_SECONDS));
    loop.Insert(loop.Duration() - WIGGLE_PAUSE, Tweens::Scale(object, 1, SWELL_SECONDS));
}

}  // namespace

void AnimatedUiElement::ClickHandler::OnPointerDown(const PointerEvent& /*event*/) {
    Object().Get<AnimatedUiElement>().OnHold();
    if (AudioManager::instance) AudioManager::Sfx().Play("click");
}

void AnimatedUiElement::ClickHandler::OnPointerUp(const PointerEvent& /*event*/) {
    Object().Get<AnimatedUiElement>().OnRelease();
}

void AnimatedUiElement::OnEnable() {
    KillTweens();
    if (!clickable) return;
    // The first enabling records the scale as laid out. Later ones restore it only where a
    // PointerRelay is present, which undoes a squeeze that OnDisable cut short.
    if (!Object().TryGet<ClickHandler>()) {
        Object().Add<ClickHandler>();
        initialScale = Object().LocalScale();
    } else if (Object().TryGet<PointerRelay>()) {
        Object().SetLocalScale(initialScale);
    }
}

void AnimatedUiElement::Appear(bool force) {
    if (!doAppear && !force) return;
    SetInvisible(true);
    Object().SetLocalRotation(NO_ROTATION);
    const Sequence appear = BeginSequence(SequenceType::APPEAR);
    appear.Append(Tweens::Scale(Object(), Axis::Y, 1, APPEAR_Y_SECONDS).SetEase(Ui::GetElasticEase()))
        .Join(Tweens::Scale(Object(), Axis::X, 1, APPEAR_X_SECONDS).SetEase(Ui::GetElasticEase()));
    // Fires halfway through the 0.66 s pop-in. PlayImportanceAnimation then kills this sequence
    // and snaps the scale to 1, so the loop takes the place of the last elastic swings.
    if (importance != Importance::NORMAL) appear.InsertCallback(ATTENTION_DELAY, [this] { PlayImportanceAnimation(); });
}

void AnimatedUiElement::Disappear(bool force) {
    if (!doAppear && !force) return;
    KillTweens();
    BeginSequence(SequenceType::DISAPPEAR).Append(Tweens::Scale(Object(), 0, DISAPPEAR_SECONDS).SetEase(Ease::IN_BACK));
}

void AnimatedUiElement::SetInvisible(bool force) {
    if (!doAppear && !force) return;
    KillTweens();
    Object().SetLocalScale(INVISIBLE_SCALE);
}

void AnimatedUiElement::SetImportance(Importance value) {
    // Any running sequence counts here, so repeating the same value does not interrupt a pop-in or
    // restart a loop. Once the sequence has ended, the same value starts the loop again.
    if (value == importance && sequence.IsActive()) return;
    importance = value;
    PlayImportanceAnimation();
}

void AnimatedUiElement::PlayImportanceAnimation() {
    sequence.Kill();
    if (!Ui::IsActive(Object())) return;
    // The loops return to scale 1 and turn relative to the current angle, so leftovers of an
    // interrupted motion must be cleared first.
    ResetTransform();
    if (importance == Importance::HIGH) AddPulse(BeginSequence(SequenceType::HIGH), Object());
    if (importance == Importance::SUPER) AddWiggle(BeginSequence(SequenceType::SUPER), Object());
    sequence.SetLoops(LOOP_FOREVER);
}

void AnimatedUiElement::OnToggle() {
    BeginSequence(SequenceType::TOGGLE)
        .Append(Tweens::Scale(Object(), SQUEEZE_SCALE, TOGGLE_IN_SECONDS))
        .Append(Tweens::Scale(Object(), 1, TOGGLE_OUT_SECONDS).SetEase(Ui::GetElasticEase()));
    // The bounce has replaced the attention loop, which therefore has to be started anew at its
    // end.
    if (importance != Importance::NORMAL) sequence.OnComplete([this] { PlayImportanceAnimation(); });
}

void AnimatedUiElement::KillAnimation() {
    KillTweens();
    ResetTransform();
}

void AnimatedUiElement::OnHold() {
    const CanvasGroup* group = Object().Parent() ? Object().Parent()->TryGet<CanvasGroup>() : nullptr;
    if (group && !group->interactable) return;
    // A loop is only paused, so that OnRelease can restart it; a one-off motion is dropped for
    // good, as it would fight the squeeze over the scale.
    if (IsAttentionLoop()) {
        sequence.Pause();
    } else {
        sequence.Kill();
    }
    holdTweener.Replace(Tweens::Scale(Object(), SQUEEZE_SCALE, SQUEEZE_SECONDS).Unscaled());
}

void AnimatedUiElement::OnRelease() {
    if (IsAttentionLoop()) {
        // Both loops leave the scale alone for at least their first 0.175 s, which gives the 0.1 s
        // tween below time to bring it back to 1.
        sequence.Restart();
    } else {
        sequence.Kill();
    }
    holdTweener.Replace(Tweens::Scale(Object(), 1, SQUEEZE_SECONDS).Unscaled());
}

void AnimatedUiElement::ResetTransform() {
    Object().SetLocalScale(1);
    Object().SetLocalRotation(NO_ROTATION);
}

void AnimatedUiElement::KillTweens() {
    sequence.Kill();
    holdTweener.Kill();
}

// The returned handle refers to the sequence that the member now owns, so callers can go on
// appending to it.
Sequence AnimatedUiElement::BeginSequence(SequenceType type) {
    Sequence begun = Tweens::NewSequence();
    sequence.Replace(begun.SetTarget(*this).Unscaled());
    currentSequenceType = type;
    return begun;
}

bool AnimatedUiElement::IsAttentionLoop() const {
    return currentSequenceType == SequenceType::HIGH || currentSequenceType == SequenceType::SUPER;
}

}  // namespace Daub

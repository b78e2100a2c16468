/*
 * Shows and hides canvas groups, either at once or by a fade on unscaled time, and can set off the
 * pop-in or shrink-out of the animated elements below them. Each change first kills the group's
 * running tweens, so that an earlier fade-out cannot finish later and deactivate a group that is
 * shown again. SetActive and IsActive belong together: an object with a canvas is hidden by
 * disabling the canvas alone.
 */
#include "framework/core/ui/ui.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "framework/core/input/input.h"
#include "framework/core/pools/p_scene_object.h"
#include "framework/core/startup/app.h"
#include "framework/core/ui/animated_ui_element.h"

namespace Daub::Ui {
namespace {

constexpr float FULL_FADE_SECONDS = 0.2F;

// The time follows the distance left: from alpha 0.5 to 1 at speed 1 takes 0.1 s, so a fade
// reversed midway keeps its pace. The speed must be above 0.
Tween FadeTo(CanvasGroup& group, float alpha, float speed) {
    const float seconds = std::abs(alpha - group.alpha) * FULL_FADE_SECONDS / speed;
    return Tweens::Fade(group, alpha, seconds).SetEase(Ease::LINEAR).Unscaled();
}

void SetVisible(CanvasGroup& group, bool visible) {
    Tweens::Kill(group);
    SetActive(group.Object(), visible);
    group.alpha = visible ? 1 : 0;
    group.blocksRaycasts = visible;
}

bool IsAnimatedElementActive(const AnimatedUiElement& element) {
    return element.IsEnabled() && IsActive(element.Object());
}

void AnimateElements(const SceneObject& parent, bool appear) {
    for (AnimatedUiElement* element : parent.FindAllInChildren<AnimatedUiElement>()) {
        if (!IsAnimatedElementActive(*element)) continue;
        if (appear) {
            element->Appear();
        } else {
            element->Disappear();
        }
    }
}

}  // namespace

void Show(CanvasGroup& group, bool fade, bool animated, float fadeSpeed) {
    if (fade) {
        FadeIn(group, fadeSpeed);
    } else {
        MakeVisible(group);
    }
    // Comes after the group is activated, because AnimateElements skips elements that are not
    // active.
    if (animated) PlayAppearAnimation(group.Object());
}

void Hide(CanvasGroup& group, bool fade, bool animated, float fadeSpeed) {
    if (!fade && !animated) return MakeInvisible(group);
    // Runs for an animation without a fade as well, since the end of the fade is what deactivates
    // the group. From full alpha at speed 1 it takes 0.2 s, enough for the 0.16 s shrink.
    FadeOut(group, fadeSpeed);
    if (animated) PlayDisappearAnimation(group.Object());
}

void FadeIn(CanvasGroup& group, float speed, bool nonInteractableTillFullyActive) {
    Tweens::Kill(group);
    // A group that is still active, perhaps halfway through a fade-out, goes on from its present
    // alpha and does not blink.
    if (!IsActive(group.Object())) {
        group.alpha = 0;
        SetActive(group.Object(), true);
    }
    group.blocksRaycasts = true;
    group.interactable = !nonInteractableTillFullyActive;
    const Tween fade = FadeTo(group, 1, speed);
    if (nonInteractableTillFullyActive) fade.OnComplete([&group] { group.interactable = true; });
}

void FadeOut(CanvasGroup& group, float speed) {
    Tweens::Kill(group);
    // Presses are let through from the start of the fade, not only once the group is gone.
    group.blocksRaycasts = false;
    FadeTo(group, 0, speed).OnComplete([&group] { SetActive(group.Object(), false); });
}

void MakeVisible(CanvasGroup& group) {
    SetVisible(group, true);
}

void MakeInvisible(CanvasGroup& group) {
    SetVisible(group, false);
}

void PlayAppearAnimation(SceneObject& parent) {
    AnimateElements(parent, true);
}

void PlayDisappearAnimation(SceneObject& parent) {
    AnimateElements(parent, false);
}

bool IsActive(const SceneObject& element) {
    // An object can be active under a disabled canvas, as SetActive leaves it, so both have to be
    // checked.
    if (!element.IsActiveInHierarchy()) return false;
    const Canvas* canvas = element.FindInParents<Canvas>();
    return !canvas || canvas->IsEnabled();
}

void SetActive(SceneObject& element, bool active) {
    Canvas* canvas = element.TryGet<Canvas>();
    // Showing always activates the object, as it may have been inactive in the layout. Hiding
    // leaves an object with a canvas active, so its components keep running.
    if (active || !canvas) element.SetActive(active);
    if (canvas && canvas->IsEnabled() != active) {
        canvas->SetEnabled(active);
        PSceneObject::SetLayer(element, active ? "UI" : "Default");
    }
}

bool IsPointerOverSceneObject() {
    return Canvas::Raycast(Input::MousePosition()) != nullptr;
}

const Curve& GetElasticEase() {
    return App::GetUiElasticEase();
}

}  // namespace Daub::Ui

// Gives one UI element its motion: an elastic pop-in, a quick shrink-out, a bounce when toggled, a loop that asks for
// attention, and a squeeze with a click while it is pressed. All of it runs on unscaled time.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/owned_tween.h"
#include "engine/ui/pointer_handlers.h"

namespace Daub {

class AnimatedUiElement final : public Component {
public:
    // No loop, a pulse, a wiggle.
    enum class Importance { NORMAL, HIGH, SUPER };
    enum class SequenceType { APPEAR, DISAPPEAR, TOGGLE, HIGH, SUPER };

    // Added to a clickable element when it is first enabled.
    class ClickHandler final : public Component, public PressHandler {
        void OnPointerDown(const PointerEvent& event) override;
        void OnPointerUp(const PointerEvent& event) override;
    };

    // For layouts; at run time use SetImportance.
    Importance importance = Importance::NORMAL;
    bool clickable = false;
    // When false, Appear, Disappear and SetInvisible do nothing unless forced.
    bool doAppear = true;

    void Appear(bool force = false);
    // Shrinks to nothing; the object stays active.
    void Disappear(bool force = false);
    void SetInvisible(bool force = false);
    void SetImportance(Importance value);
    void OnToggle();
    void KillAnimation();

private:
    void OnEnable() override;
    void OnDisable() override { KillTweens(); }

    void PlayImportanceAnimation();
    void OnHold();
    void OnRelease();
    void ResetTransform();
    void KillTweens();
    Sequence BeginSequence(SequenceType type);
    bool IsAttentionLoop() const;

    OwnedTween sequence;
    OwnedTween holdTweener;
    Vec3 initialScale{1};
    SequenceType currentSequenceType = SequenceType::APPEAR;
};

}  // namespace Daub

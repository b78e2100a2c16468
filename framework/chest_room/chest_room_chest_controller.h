// One chest of the chest room: it pops in, turns and breathes while it waits, and opens with a key when it is tapped.
// All of it runs on unscaled time.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/owned_tween.h"

namespace Daub {

class ChestRoomChestController final : public Component {
public:
    // Where the key stands when it is in the lock: x and z in the units of "Model".
    static inline const Vec2 KEY_IN_LOCK{-15.7F, -80.8F};

    // Closes the chest and lets it appear, a little later than the one before it.
    void Init(int index);
    // Plays the opening, and answers the seconds after which the chest starts to make way for its prize.
    float OnClick(bool specialReward);
    // The chest stops turning while another one opens.
    void OnOtherClick();
    void OnOtherClickOver();

private:
    // A moving part, and how it stands at rest.
    struct Part {
        Ref<SceneObject> object;
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};

        static Part Record(SceneObject& part) {
            return {part, part.LocalPosition(), part.LocalRotation(), part.LocalScale()};
        }
        void Restore() const;
    };

    void OnDisable() override { KillTweens(); }

    void KillTweens();
    void ShowLidApart(bool apart) const;
    Routine Appear();
    void PlayRotateAnimation(bool delayed);
    void PlayBreatheAnimation();
    void StopRotating();
    void StopBreathing();

    void AddUnlocking(const Sequence& opening) const;
    void AddBursting(const Sequence& opening, bool specialReward) const;
    void AddVanishing(const Sequence& opening, float start) const;
    void ShowEffects(bool specialReward) const;

    Part model;
    Part chest;
    Part chestTop;
    Part key;
    Part shadow;

    RoutineHandle appearance;
    OwnedTween appearSequence;
    OwnedTween chestRotateSequence;
    OwnedTween chestBreatheSequence;
    OwnedTween openSequence;
    OwnedTween returnRotationTween;
    OwnedTween returnScaleTween;
    int indexInMenu = 0;
    bool clicked = false;
};

}  // namespace Daub

// Makes tweens. Each starts by itself, from the value that it finds when it first plays:
//
//     Tweens::Scale(badge, 1.1F, 0.2F).SetEase(Ease::OUT_BACK).Unscaled();
#pragma once

#include <functional>
#include <type_traits>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace Daub {

class SceneObject;

enum class Space { LOCAL, WORLD };

namespace Tweens {

Sequence NewSequence();
// Kills every tween of the target that is not a part of a sequence.
void Kill(const Tracked& target);

// Any value with a getter and a setter. T is float, Vec2, Vec3 or Color.
template <class T>
Tween Value(const Tracked& target, std::function<T()> get, std::function<void(T)> set, T to, float seconds);

// A variable that lives as long as the target, as a rule a field of it.
template <class T>
Tween Field(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
    return Value<T>(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

// For whatever has a field `color`: graphics, sprites, materials.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return Field(target, target.color, to, seconds);
}

// The same, or a canvas group with its field `alpha`.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    if constexpr (requires { target.alpha; }) {
        return Field(target, target.alpha, to, seconds);
    } else {
        return Field(target, target.color.a, to, seconds);
    }
}

// The object is the target of all of these. The forms with an axis leave the other axes alone.
Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween Move(SceneObject& object, Axis axis, float to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(SceneObject& object, Axis axis, float to, float seconds);
Tween AnchoredMove(SceneObject& object, Vec2 to, float seconds);
Tween AnchoredMove(SceneObject& object, Axis axis, float to, float seconds);
Tween SizeDelta(SceneObject& object, Vec2 to, float seconds);
Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float uniform, float seconds);
Tween Scale(SceneObject& object, Axis axis, float to, float seconds);
// To the Euler angles, each by its shortest way.
Tween Rotate(SceneObject& object, Vec3 to, float seconds, Space space = Space::LOCAL);
// Adds a turn of any size about the object's own or the world's axes.
Tween RotateBy(SceneObject& object, Vec3 degrees, float seconds, Space space = Space::LOCAL);

struct ShakeSettings {
    float strength = 1;
    // Changes of direction per second.
    int vibrato = 10;
    // How far in degrees a new direction may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};
// Shakes the local position and ends where it began.
Tween Shake(SceneObject& object, float seconds, const ShakeSettings& settings);

}  // namespace Tweens
}  // namespace Daub

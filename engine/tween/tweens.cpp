/*
 * Builds tweens that drive an object's transform, its UI rectangle or a pair of functions. Each of
 * them goes through Make, which registers a timeline with the run's TweenRunner and gives it a
 * motion made of two callables. The first reads the starting value when the tween first plays, not
 * when it is made, so a tween later in a sequence sets out from where the earlier ones left the
 * object. The second computes each step from that fixed start, so rounding does not build up, and
 * overwrites what other code wrote to the same value meanwhile.
 */
#include "engine/tween/tweens.h"

#include "engine/core/entropy.h"
#include "engine/core/run_state.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/ui_rect.h"

namespace Daub::Tweens {
namespace {

// `begin` reads the starting state once, and `apply` gets it back with each progress.
template <class BeginFunction, class ApplyFunction>
class FunctionMotion final : public Motion {
public:
    FunctionMotion(BeginFunction onBegin, ApplyFunction onApply)
        : begin(std::move(onBegin)), apply(std::move(onApply)) {}

    void Begin() override { start = begin(); }
    void Apply(float progress) override { apply(start, progress); }

private:
    BeginFunction begin;
    ApplyFunction apply;
    // The starting type must be default constructible. The placeholder is not passed to apply,
    // because the timeline calls Begin before its first Apply.
    std::invoke_result_t<BeginFunction> start{};
};

// The callables may hold references to the target or its parts. They are not called once the
// target is gone, since the timeline checks for that first. A target set later replaces this
// check, so it must not outlive the object.
template <class BeginFunction, class ApplyFunction>
Tween Make(const Tracked& target, float seconds, BeginFunction begin, ApplyFunction apply) {
    const std::shared_ptr<Timeline> timeline = RunState<TweenRunner>().Create();
    timeline->motion =
        std::make_unique<FunctionMotion<BeginFunction, ApplyFunction>>(std::move(begin), std::move(apply));
    // Negative times count as 0, and a tween of length 0 lands on its end value in its first step.
    timeline->duration = std::max(seconds, 0.0F);
    return Tween(timeline).SetTarget(target);
}

// Lands exactly on the end value, which callers compare with.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

// The target decides how long the tween lives, while the owner has the property. They differ for
// UI moves, where the owner is the object's UiRect.
template <class Owner, class T>
Tween Property(SceneObject& target, Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), T to, float seconds) {
    return Make(
        target, seconds, [&owner, get] { return (owner.*get)(); },
        [&owner, set, to](T from, float progress) { (owner.*set)(Blend(from, to, progress)); });
}

template <class Owner, class T>
Tween AxisProperty(SceneObject& target, Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), Axis axis,
                   float to, float seconds) {
    const int index = static_cast<int>(axis);
    return Make(
        target, seconds, [&owner, get, index] { return (owner.*get)()[index]; },
        [&owner, get, set, index, to](float from, float progress) {
            // Reads the whole value anew and replaces one component, so that tweens of x and y can
            // run side by side without undoing each other.
            T value = (owner.*get)();
            value[index] = Blend(from, to, progress);
            (owner.*set)(value);
        });
}

Quat GetRotation(const SceneObject& object, Space space) {
    return space == Space::LOCAL ? object.LocalRotation() : object.Rotation();
}

// Picks the points that a shake passes through. The first and last stay zero, so the object leaves
// from its starting position and comes back to it. Vibrato counts steps per second: 10 for 0.5 s
// gives 5 steps and 6 points, 4 of them displaced. At least 2 steps are made, so that one point is
// displaced even in a very short shake.
std::vector<Vec3> ShakeOffsets(float seconds, const ShakeSettings& settings) {
    const int steps = std::max(2, static_cast<int>(static_cast<float>(settings.vibrato) * seconds));
    std::vector<Vec3> offsets(steps + 1, Vec3(0));
    float angle = Entropy::Range(0.0F, 360.0F);
    for (int i = 1; i < steps; ++i) {
        // Half a turn sends each point to the other side of the last one, give or take the
        // randomness in degrees.
        angle += 180 + Entropy::Range(-settings.randomness, settings.randomness);
        // With 5 steps the four displaced points get 1, 0.8, 0.6 and 0.4 of the strength.
        const float fade = settings.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(steps) : 1;
        const Quat direction = FromEuler({0, Entropy::Range(-settings.randomness, settings.randomness), angle});
        // Turning a vector along x keeps its length, so the randomness changes the direction but
        // not the distance.
        offsets[i] = direction * Vec3(settings.strength * fade, 0, 0);
    }
    return offsets;
}

}  // namespace

// Add the first tween or interval before the runner's next update, which completes an unpaused
// sequence of length 0 that has no delay.
Sequence NewSequence() {
    return Sequence(RunState<TweenRunner>().Create());
}

void Kill(const Tracked& target) {
    RunState<TweenRunner>().Kill(target);
}

// Both functions must be set, as calling an empty std::function throws.
template <class T>
Tween Value(const Tracked& target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    return Make(target, seconds, std::move(get),
                [set = std::move(set), to](T from, float progress) { set(Blend(from, to, progress)); });
}

// The template's body is visible only in this file, so a further value type needs its own line
// here to link.
template Tween Value(const Tracked&, std::function<float()>, std::function<void(float)>, float, float);
template Tween Value(const Tracked&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Value(const Tracked&, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Value(const Tracked&, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    return Property(object, object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Move(SceneObject& object, Axis axis, float to, float seconds) {
    return AxisProperty(object, object, &SceneObject::Position, &SceneObject::SetPosition, axis, to, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Property(object, object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween LocalMove(SceneObject& object, Axis axis, float to, float seconds) {
    return AxisProperty(object, object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, to, seconds);
}

Tween AnchoredMove(SceneObject& object, Vec2 to, float seconds) {
    return Property(object, object.GetRect(), &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds);
}

// The anchored position is a Vec2, so the axis must have index 0 or 1.
Tween AnchoredMove(SceneObject& object, Axis axis, float to, float seconds) {
    return AxisProperty(object, object.GetRect(), &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, axis, to,
                        seconds);
}

Tween SizeDelta(SceneObject& object, Vec2 to, float seconds) {
    return Property(object, object.GetRect(), &UiRect::SizeDelta, &UiRect::SetSizeDelta, to, seconds);
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
    return Property<SceneObject, Vec3>(object, object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to,
                                       seconds);
}

Tween Scale(SceneObject& object, float uniform, float seconds) {
    return Scale(object, Vec3(uniform), seconds);
}

Tween Scale(SceneObject& object, Axis axis, float to, float seconds) {
    return AxisProperty<SceneObject, Vec3>(object, object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, axis,
                                           to, seconds);
}

Tween Rotate(SceneObject& object, Vec3 to, float seconds, Space space) {
    return Make(
        object, seconds, [&object, space] { return ToEuler(GetRotation(object, space)); },
        [&object, to, space](Vec3 from, float progress) {
            // The three angles move separately, each by its own DeltaAngle. The end is therefore
            // the start plus that difference, and is not set to the target angles themselves as
            // Blend would do.
            const Vec3 way{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
            const Vec3 angles = from + way * progress;
            space == Space::LOCAL ? object.SetLocalEulerAngles(angles) : object.SetEulerAngles(angles);
        });
}

// Scales the degrees by the progress before making a rotation of them, so a turn of 360 degrees
// passes through 180 halfway instead of standing still. With incremental loops the progress
// exceeds 1 and the turn goes on: 90 degrees about one axis reach 180 after two loops.
Tween RotateBy(SceneObject& object, Vec3 degrees, float seconds, Space space) {
    return Make(
        object, seconds, [&object, space] { return GetRotation(object, space); },
        [&object, degrees, space](const Quat& from, float progress) {
            const Quat turn = FromEuler(degrees * progress);
            // The factor on the right acts first. Locally the turn is thus about the object's own
            // axes as they stood at the start, otherwise about the world's.
            space == Space::LOCAL ? object.SetLocalRotation(from * turn) : object.SetRotation(turn * from);
        });
}

Tween Shake(SceneObject& object, float seconds, const ShakeSettings& settings) {
    // The points are drawn once, when the tween is made, so loops and restarts repeat the same
    // shake.
    const auto apply = [&object, offsets = ShakeOffsets(seconds, settings)](Vec3 from, float progress) {
        // With 6 points a progress of 0.5 gives 2.5, halfway between points 2 and 3. Clamping
        // keeps the index in range when an ease or incremental loops take the progress outside
        // 0..1.
        const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        // At progress 1 the place is 5, and step + 1 would lie past the last point. Step 4 with a
        // blend of 1 lands on point 5 instead.
        const size_t step = std::min(static_cast<size_t>(place), offsets.size() - 2);
        object.SetLocalPosition(from + Blend(offsets[step], offsets[step + 1], place - static_cast<float>(step)));
    };
    return Make(
               object, seconds, [&object] { return object.LocalPosition(); }, apply)
        .SetEase(Ease::LINEAR);
}

}  // namespace Daub::Tweens

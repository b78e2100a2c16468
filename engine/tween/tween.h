// Handles of running tweens and sequences; tweens.h makes them. A handle may be empty or outlive its tween, and then
// does nothing. Dropping a handle does not stop the tween.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/math/curve.h"
#include "engine/tween/ease.h"

namespace Daub {

struct Timeline;

enum class LoopType { RESTART, YOYO, INCREMENTAL };
inline constexpr int LOOP_FOREVER = -1;

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(const std::shared_ptr<Timeline>& running) : timeline(running) {}

    // The settings, to be made before the tween's first frame. The default is OUT_QUAD on scaled time.
    Tween SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    // Each way of a yoyo counts as one loop.
    Tween SetLoops(int count, LoopType type = LoopType::RESTART) const;
    Tween Unscaled(bool unscaled = true) const;
    // What Tweens::Kill finds it by. A tween ends silently when its target is destroyed.
    Tween SetTarget(const Tracked& target) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    // Runs when the tween is killed, and also after it has completed.
    Tween OnKill(Callback callback) const;

    // Neither completed nor killed; it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;
    // Of one loop.
    float Duration() const;

    void Pause() const;
    void Play() const;
    void Restart() const;
    // Goes on from that position; a sequence's callbacks on the way are skipped.
    void JumpTo(float seconds) const;
    // Goes to the end at once. An endless tween has none and goes on.
    void Complete() const;
    // Stops where it is, without completing.
    void Kill() const;

protected:
    friend class Sequence;
    std::weak_ptr<Timeline> timeline;
};

// Tweens and callbacks on a common timeline. A tween that is added belongs to the sequence and follows its clock.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // At the end.
    Sequence Append(const Tween& tween) const;
    // Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float atSeconds, Callback callback) const;
};

}  // namespace Daub

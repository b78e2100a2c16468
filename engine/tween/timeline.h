// The state behind a tween or a sequence. Internal to the tween folder.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace Daub {

// What a tween changes.
class Motion {
public:
    virtual ~Motion() = default;
    // Reads the starting value, when the tween first plays.
    virtual void Begin() = 0;
    // The eased progress, which may lie outside 0..1.
    virtual void Apply(float progress) = 0;
};

struct Timeline {
    // A tween or a callback in a sequence.
    struct Entry {
        float start = 0;
        std::shared_ptr<Timeline> tween;
        Tween::Callback callback;
        bool reached = false;
        bool passed = false;
    };
    enum class Callbacks { RUN, SKIP };

    std::unique_ptr<Motion> motion;
    // In order of their start.
    std::vector<Entry> entries;
    float lastAppendTime = 0;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::RESTART;
    Ease ease = Ease::OUT_QUAD;
    float overshoot = DEFAULT_OVERSHOOT;
    Curve curve;
    bool unscaled = false;
    std::optional<Ref<const Tracked>> target;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;
    Tween::Callback onKill;

    // Seconds played, the delay included.
    double elapsed = 0;
    int64_t currentLoop = 0;
    bool begun = false;
    bool paused = false;
    bool nested = false;
    bool ended = false;
    // Set by every move to another time, so that the step whose callback made the move goes no further.
    bool moved = false;
    bool inUpdateCallback = false;

    bool IsEndless() const { return loops < 0; }
    bool HasLostTarget() const { return target && !*target; }
    // Of all loops; an endless tween counts as one.
    float Length() const { return duration * static_cast<float>(std::max(loops, 1)); }

    // Plays on to `elapsed`, and completes when that is the end.
    void PlayTo(double time, Callbacks callbacks);
    void Rewind();
    void Kill();

private:
    // Whether the step in progress still counts, after a callback has had its say.
    bool MayGoOn() const { return !ended && !moved && !HasLostTarget(); }
    // `position` counts from the end of the delay. Answers whether the end has been reached.
    bool Seek(double position, Callbacks callbacks);
    void SeekEntries(float time, Callbacks callbacks);
};

}  // namespace Daub

#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace Daub {
namespace {

// Absorbs rounding, so that a tween of a whole number of frames takes exactly that many.
constexpr float TIME_TOLERANCE = 1e-5F;

void Call(const Tween::Callback& callback) {
    if (callback) Log::Guarded(callback);
}

}  // namespace

void Timeline::PlayTo(double time, Callbacks callbacks) {
    elapsed = time;
    const bool completes =
        elapsed + TIME_TOLERANCE >= delay && Seek(std::max(elapsed - delay, 0.0), callbacks) && MayGoOn();
    moved = true;
    if (!completes) return;
    ended = true;
    Call(onComplete);
    Call(onKill);
}

void Timeline::Kill() {
    if (!std::exchange(ended, true)) Call(onKill);
}

void Timeline::Rewind() {
    currentLoop = 0;
    // Backwards, so that of two tweens of one value the earlier has the last word.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->reached && entry->tween) entry->tween->Rewind();
        entry->reached = false;
        entry->passed = false;
    }
    if (motion && begun && !HasLostTarget()) motion->Apply(0);
}

bool Timeline::Seek(double position, Callbacks callbacks) {
    if (HasLostTarget()) return true;
    moved = false;
    if (!std::exchange(begun, true) && motion) motion->Begin();

    const bool atEnd = !IsEndless() && position + TIME_TOLERANCE >= Length();
    int64_t loop = std::max(loops - 1, 0);
    float t = 1;
    if (!atEnd && duration > 0) {
        loop = static_cast<int64_t>(position / duration);
        t = static_cast<float>(position / duration - static_cast<double>(loop));
    }
    if (loopType == LoopType::YOYO && loop % 2 == 1) t = 1 - t;

    if (motion) {
        const float eased = curve.IsEmpty() ? Evaluate(ease, t, overshoot) : curve.Evaluate(t);
        motion->Apply(loopType == LoopType::INCREMENTAL ? eased + static_cast<float>(loop) : eased);
    } else {
        if (loop != currentLoop && loopType != LoopType::YOYO) {
            SeekEntries(duration, callbacks);
            if (!MayGoOn()) return false;
            Rewind();
        }
        currentLoop = loop;
        SeekEntries(t * duration, callbacks);
    }
    // An update callback that completes its own tween must not be called again from within itself.
    if (MayGoOn() && !std::exchange(inUpdateCallback, true)) {
        Call(onUpdate);
        inUpdateCallback = false;
    }
    return atEnd;
}

void Timeline::SeekEntries(float time, Callbacks callbacks) {
    // On a yoyo's way back, what now lies ahead returns to its start.
    for (auto entry = entries.rbegin(); entry != entries.rend() && time + TIME_TOLERANCE < entry->start; ++entry) {
        if (std::exchange(entry->reached, false) && entry->tween) entry->tween->Rewind();
        entry->passed = false;
    }
    // By index: a callback may add to the sequence.
    for (size_t i = 0; i < entries.size() && MayGoOn() && entries[i].start <= time + TIME_TOLERANCE; ++i) {
        Entry& entry = entries[i];
        const float position = std::max(time - entry.start, 0.0F);
        if (entry.passed && (!entry.tween || position + TIME_TOLERANCE >= entry.tween->Length())) continue;
        entry.reached = true;
        Timeline* tween = entry.tween.get();
        if (!tween) {
            entry.passed = true;
            if (callbacks == Callbacks::RUN) Call(Tween::Callback(entry.callback));
            continue;
        }
        const bool finished = tween->Seek(position, callbacks);
        if (!MayGoOn()) return;
        entries[i].passed = finished;
        if (finished && callbacks == Callbacks::RUN && !tween->HasLostTarget()) Call(tween->onComplete);
    }
}

}  // namespace Daub

/*
 * Changes the shared Timeline behind a handle, which is why the methods can be const and return
 * copies of the handle. Access goes through IfActive, so calls on an empty handle or an ended
 * tween fall through and the queries answer false or 0. Sequence methods turn tweens and callbacks
 * into entries sorted by start time, and Insert hands an added tween over from the runner to the
 * sequence.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/timeline.h"

namespace Daub {
namespace {

// The locked pointer keeps the timeline alive while the action runs, even if a callback within it
// drops the last other owner.
template <class Action>
void IfActive(const std::weak_ptr<Timeline>& handle, const Action& action) {
    const std::shared_ptr<Timeline> timeline = handle.lock();
    if (timeline && !timeline->ended && !timeline->HasLostTarget()) action(*timeline);
}

// Grows the sequence to hold the entry: a 2 s tween with 3 loops placed at 1 s makes it at least 7
// s long. The length is read only now, so loops set on the added tween later do not lengthen the
// sequence.
void AddEntry(Timeline& sequence, Timeline::Entry entry) {
    sequence.duration = std::max(sequence.duration, entry.start + (entry.tween ? entry.tween->Length() : 0));
    // The upper bound puts the entry behind those with the same start, so that equal starts play
    // in the order of adding.
    const auto place = std::ranges::upper_bound(sequence.entries, entry.start, {}, &Timeline::Entry::start);
    sequence.entries.insert(place, std::move(entry));
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
    IfActive(timeline, [&](Timeline& state) {
        state.ease = ease;
        state.overshoot = overshoot;
    });
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    IfActive(timeline, [&](Timeline& state) { state.curve = std::move(curve); });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    IfActive(timeline, [&](Timeline& state) { state.delay = seconds; });
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    IfActive(timeline, [&](Timeline& state) {
        state.loops = count;
        state.loopType = type;
    });
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    IfActive(timeline, [&](Timeline& state) { state.unscaled = unscaled; });
    return *this;
}

Tween Tween::SetTarget(const Tracked& target) const {
    IfActive(timeline, [&](Timeline& state) { state.target = Ref<const Tracked>(target); });
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    IfActive(timeline, [&](Timeline& state) { state.onUpdate = std::move(callback); });
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    IfActive(timeline, [&](Timeline& state) { state.onComplete = std::move(callback); });
    return *this;
}

Tween Tween::OnKill(Callback callback) const {
    IfActive(timeline, [&](Timeline& state) { state.onKill = std::move(callback); });
    return *this;
}

bool Tween::IsActive() const {
    bool active = false;
    IfActive(timeline, [&](const Timeline&) { active = true; });
    return active;
}

bool Tween::IsPlaying() const {
    bool playing = false;
    // Also true while the delay is still running.
    IfActive(timeline, [&](const Timeline& state) { playing = !state.paused; });
    return playing;
}

float Tween::Duration() const {
    float duration = 0;
    IfActive(timeline, [&](const Timeline& state) { duration = state.duration; });
    return duration;
}

void Tween::Pause() const {
    IfActive(timeline, [](Timeline& state) { state.paused = true; });
}

void Tween::Play() const {
    IfActive(timeline, [](Timeline& state) { state.paused = false; });
}

// Plays the delay again, but keeps the starting value that was read when the tween first played.
// Only a tween that has not ended can be restarted.
void Tween::Restart() const {
    IfActive(timeline, [](Timeline& state) {
        state.Rewind();
        state.elapsed = 0;
        // If a callback of this tween asked for the restart, this stops the step in progress from
        // completing it.
        state.moved = true;
        state.paused = false;
    });
}

// Seconds count from the end of the delay. A jump to the end or beyond completes the tween, and
// onUpdate, onComplete and onKill of the tween itself still run. A paused tween stays paused.
void Tween::JumpTo(float seconds) const {
    IfActive(timeline, [&](Timeline& state) { state.PlayTo(state.delay + seconds, Timeline::Callbacks::SKIP); });
}

void Tween::Complete() const {
    IfActive(timeline, [](Timeline& state) {
        // Two loops of 1.5 s after a delay of 0.5 s play to 3.5 s.
        if (!state.IsEndless()) state.PlayTo(double{state.delay} + state.Length(), Timeline::Callbacks::SKIP);
    });
}

void Tween::Kill() const {
    IfActive(timeline, [](Timeline& state) { state.Kill(); });
}

// Moves the join point to the present end, then joins there. After 2 s of content the tween starts
// at 2, and so does each Join that follows until the next append of a tween or interval.
Sequence Sequence::Append(const Tween& tween) const {
    IfActive(timeline, [](Timeline& state) { state.lastAppendTime = state.duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    IfActive(timeline, [&](const Timeline& state) { Insert(state.lastAppendTime, tween); });
    return *this;
}

// Set the added tween's delay and loops before this call, as the entry's place and the sequence's
// length are worked out from them here.
Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    IfActive(tween.timeline, [&](Timeline& added) {
        // Makes the runner skip this timeline and drop it from its list; the entry then keeps it
        // alive.
        added.nested = true;
        // An endless tween would never finish inside the sequence, so it becomes a single loop.
        added.loops = std::max(added.loops, 1);
        // The delay becomes part of the start, because a sequence seeks its tweens by a position
        // that leaves the delay out.
        IfActive(timeline, [&](Timeline& state) { AddEntry(state, {atSeconds + added.delay, tween.timeline.lock()}); });
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    IfActive(timeline, [&](Timeline& state) {
        // A Join after the interval starts together with it, not after it: with 1 s added to 2 s,
        // Join starts at 2 and Append at 3.
        state.lastAppendTime = state.duration;
        state.duration += seconds;
    });
    return *this;
}

// Leaves the join point alone, so a later Join still goes with the tween or interval appended
// last.
Sequence Sequence::AppendCallback(Callback callback) const {
    return InsertCallback(Duration(), std::move(callback));
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
    IfActive(timeline, [&](Timeline& state) { AddEntry(state, {atSeconds, nullptr, std::move(callback)}); });
    return *this;
}

}  // namespace Daub

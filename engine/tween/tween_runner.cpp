/*
 * Owns the timelines that play by themselves and moves each on by the scaled or the unscaled frame
 * step. Callbacks may create or kill tweens in the middle of a loop, so killing only marks a
 * timeline as ended. Removal waits for the end of Update, which keeps the indexes valid.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/tween/timeline.h"

namespace Daub {

std::shared_ptr<Timeline> TweenRunner::Create() {
    return timelines.emplace_back(std::make_shared<Timeline>());
}

// Matches by the target's address and takes paused tweens too. A nested tween is left to its
// sequence.
void TweenRunner::Kill(const Tracked& target) {
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks make new tweens, which are left alone.
    for (size_t i = 0, count = timelines.size(); i < count; ++i) {
        Timeline& timeline = *timelines[i];
        if (!timeline.nested && timeline.target && timeline.target->Get() == &target) timeline.Kill();
    }
}

void TweenRunner::Update() {
    const float scaledStep = Time::Delta();
    const float unscaledStep = Time::UnscaledDelta();
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks make new tweens, which begin in the next frame.
    for (size_t i = 0, count = timelines.size(); i < count; ++i) {
        // Refers to the timeline and not to its place in the vector, so it stays valid when a
        // callback's new tween makes the vector grow.
        Timeline& timeline = *timelines[i];
        // Set directly instead of through Timeline::Kill, so onKill does not run.
        if (timeline.HasLostTarget()) timeline.ended = true;
        if (timeline.ended || timeline.nested || timeline.paused) continue;
        try {
            timeline.PlayTo(timeline.elapsed + (timeline.unscaled ? unscaledStep : scaledStep),
                            Timeline::Callbacks::RUN);
        } catch (const std::exception& exception) {
            Log::Exception(exception);
            timeline.ended = true;
        }
    }
    // A nested timeline lives on in its sequence's entry.
    std::erase_if(timelines, [](const auto& timeline) { return timeline->ended || timeline->nested; });
}

}  // namespace Daub

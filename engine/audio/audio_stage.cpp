/*
 * Keeps the run's shared audio state. Preload queues a clip once, ignoring null, until AudioOutput
 * uploads and clears the queue.
 */
#include "engine/audio/audio_stage.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace Daub {

AudioStage& AudioStage::Current() {
    return RunState<AudioStage>();
}

void AudioStage::Preload(const AudioClipPtr& clip) {
    if (clip && std::ranges::find(preloadedClips, clip) == preloadedClips.end()) preloadedClips.push_back(clip);
}

}  // namespace Daub

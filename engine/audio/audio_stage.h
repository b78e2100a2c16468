// What there is to hear in this run. The scene's side fills it in, and an AudioOutput, if there is one, reads it.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

namespace Daub {

class AudioSource;

struct AudioStage {
    static AudioStage& Current();

    // Has the clip handed to the device ahead of its first use.
    void Preload(const AudioClipPtr& clip);

    // The active and enabled ones.
    std::vector<Ref<AudioSource>> sources;
    std::vector<AudioClipPtr> preloadedClips;
};

}  // namespace Daub

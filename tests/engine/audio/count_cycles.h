// Tells which tone dominates a clip.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Daub {

inline int CountCycles(const AudioClip& clip) {
    int cycles = 0;
    for (size_t i = 1; i < clip.samples.size(); ++i) {
        if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) ++cycles;
    }
    return cycles;
}

}  // namespace Daub

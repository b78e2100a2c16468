// A named set of sound effects. An effect has one or more clips, of which one is picked each time it plays.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Daub {

struct SoundEffect {
    struct Clip {
        // Loads the clip when first called, and is cheap after that.
        std::function<AudioClipPtr()> audioClip;
        float volume = 1;
        // Not consulted: every clip is equally likely.
        float probability = 1;
    };

    std::string id;
    float volume = 1;
    std::vector<Clip> clips;
};

struct SfxConfig {
    static constexpr std::string_view DEFAULT_ID = "default";

    std::string id;
    std::vector<SoundEffect> soundEffects;

    const SoundEffect* Get(std::string_view effectId) const {
        for (const SoundEffect& effect : soundEffects) {
            if (effect.id == effectId) return &effect;
        }
        return nullptr;
    }
};

}  // namespace Daub

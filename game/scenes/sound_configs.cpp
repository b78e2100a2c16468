/*
 * Builds the sound sets by listing clip names only; a clip is looked up, and made if need be, when
 * its callback runs.
 */
#include "game/scenes/sound_configs.h"

#include "game/scenes/sounds/sounds.h"

namespace Daub {
namespace {

// Each effect has the one clip of its own name.
SfxConfig SoundSet(std::string_view id, std::initializer_list<const char*> names) {
    SfxConfig config{.id = std::string(id)};
    for (const char* name : names) {
        // The callback keeps the pointer, not the text, so names must outlive the config, as
        // string literals do. A misspelt name throws only when the clip is requested.
        config.soundEffects.push_back({.id = name, .clips = {{.audioClip = [name] { return SoundClip(name); }}}});
    }
    return config;
}

}  // namespace

SfxConfig DefaultSfxConfig() {
    return SoundSet(SfxConfig::DEFAULT_ID, {"click", "win", "confetti-burst", "gem-pickup"});
}

SfxConfig GameSfxConfig() {
    return SoundSet("game", {"transition", "kick"});
}

SfxConfig ChestRoomSfxConfig() {
    return SoundSet("chest-room", {"key-collect", "key-pickup", "key", "special", "gem"});
}

}  // namespace Daub

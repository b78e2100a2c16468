// Every sound of the game, by name. Each is synthesised when it is first asked for and kept for the run.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Daub {

// The clips are balanced against each other, so all of them are meant to be played at the same volume.
// Throws `std::invalid_argument` for a name that is not among `SoundNames()`.
AudioClipPtr SoundClip(std::string_view name);

std::vector<std::string_view> SoundNames();

}  // namespace Daub

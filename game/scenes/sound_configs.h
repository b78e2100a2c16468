// The game's sounds, sorted into the sets that its features register with the SfxManager.
#pragma once

#include "framework/core/audio/sfx_config.h"

namespace Daub {

SfxConfig DefaultSfxConfig();
SfxConfig GameSfxConfig();
SfxConfig ChestRoomSfxConfig();

}  // namespace Daub

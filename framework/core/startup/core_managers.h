// The managers that everything else stands on, as one object of the start-up scene.
#pragma once

#include "engine/scene/node.h"
#include "framework/core/audio/sfx_config.h"

namespace Daub {

// Survives the change of scene. It goes first in the scene, so that it has woken before the features do.
// The scene must also have the overlay that the SceneTransitionManager looks for.
Node CoreManagers(SfxConfig defaultSounds);

}  // namespace Daub

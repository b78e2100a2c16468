// The curtain behind which one level gives way to the next.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

// Goes below the object "Other", where the SceneTransitionManager picks it up.
Node TransitionOverlay();

}  // namespace Daub

// The ranking panel of the win screen.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node LeaderboardsLayout();

}  // namespace Daub

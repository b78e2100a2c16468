// The ball with its shadow, trail and droplets. Its model comes from the skin that is worn.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node BallLayout();

}  // namespace Daub

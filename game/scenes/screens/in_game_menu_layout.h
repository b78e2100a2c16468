// The buttons around a level in play.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node InGameMenuLayout();

}  // namespace Daub

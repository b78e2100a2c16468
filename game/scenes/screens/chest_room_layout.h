// The chest room: a vault with nine chests below the best prizes, and the keys or the ways on beneath them.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node ChestRoomLayout();

}  // namespace Daub

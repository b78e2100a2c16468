// The gem and key counters, and the gems and keys that fly into them.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node InventoryLayout();
Node InventoryEffectsLayout();

}  // namespace Daub

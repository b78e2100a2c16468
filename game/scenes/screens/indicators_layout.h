// What tells the player where they are, and the flash of a win.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node LevelNumberLayout();
Node BonusLevelLayout();
Node FlashLayout();

}  // namespace Daub

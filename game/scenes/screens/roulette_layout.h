// The prize wheel's screen.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node RouletteMenuLayout();

}  // namespace Daub

// The home screen.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node StartMenuLayout();

}  // namespace Daub

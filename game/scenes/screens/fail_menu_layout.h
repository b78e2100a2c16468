// The screen of a failed level.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node FailMenuLayout();

}  // namespace Daub

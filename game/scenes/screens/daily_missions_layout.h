// The look of the daily missions screen.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node DailyMissionsLayout();

}  // namespace Daub

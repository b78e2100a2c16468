// The look of the daily reward's calendar.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node DailyRewardLayout();

}  // namespace Daub

// The screens after a won level.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node WinMenuLayout();
Node BonusWinMenuLayout();

}  // namespace Daub

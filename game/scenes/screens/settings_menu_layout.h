// The settings panel.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node SettingsMenuLayout();

}  // namespace Daub

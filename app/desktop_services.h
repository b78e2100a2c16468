// Picks the implementation of every outside service.
#pragma once

#include "platform/desktop/outside_effects.h"

namespace Daub {

void ProvideDesktopServices(OutsideEffects effects);

}  // namespace Daub

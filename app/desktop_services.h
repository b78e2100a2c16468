// Picks the implementation of every outside service.
#pragma once

namespace Daub {

// Whether links, shares, desktop notifications and the like are carried out, or only logged.
enum class OutsideEffects { CARRY_OUT, LOG_ONLY };

void ProvideDesktopServices(OutsideEffects effects);

}  // namespace Daub

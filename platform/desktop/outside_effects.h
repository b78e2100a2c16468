// Whether links, shares, desktop notifications and the like are carried out, or only logged.
#pragma once

namespace Daub {

enum class OutsideEffects { CARRY_OUT, LOG_ONLY };

}  // namespace Daub

// The three kinds of level.
#pragma once

namespace Daub {

enum class LevelType { COMMON, BONUS, CHALLENGE };

}  // namespace Daub

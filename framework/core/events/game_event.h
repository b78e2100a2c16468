// The base of every event class. An event is plain data that nobody keeps after it has been raised.
#pragma once

namespace Daub {

struct IGameEvent {};

}  // namespace Daub

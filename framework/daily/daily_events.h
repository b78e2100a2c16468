// The events of the daily missions. Both are raised without an event object.
#pragma once

#include "framework/core/events/game_event.h"

namespace Daub::Events::Daily::Missions {

// A mission's progress has been set, perhaps to the value that it had.
struct MissionProgress : IGameEvent {};
// Once for each mission, before the MissionProgress of the step that completed it.
struct MissionComplete : IGameEvent {};

}  // namespace Daub::Events::Daily::Missions

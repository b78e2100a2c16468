// What the ball tells the rest of the game. Both are raised without an event object.
#pragma once

#include "framework/core/events/game_event.h"

namespace Daub::Events::Game {

// A swipe has started a move of at least one cell.
struct MoveBall : IGameEvent {};
// A floor cell has been painted for the first time; the start cell too.
struct PaintTile : IGameEvent {};

}  // namespace Daub::Events::Game

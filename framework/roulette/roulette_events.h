// The events of the prize wheel.
#pragma once

#include "framework/core/events/events.h"

namespace Daub::Events::Roulette {

// At the start of every spin, free or by ad.
struct Spin : IGameEvent {};

}  // namespace Daub::Events::Roulette

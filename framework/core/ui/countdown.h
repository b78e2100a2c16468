// The two parts of a clock that counts down to a moment on the wall clock: its text and its ticking hand.
#pragma once

#include <string_view>

#include "engine/time/wall_clock.h"

namespace Daub {

class SceneObject;
class Text;

namespace Countdown {

// Writes the prefix and "07:05:09". Whole days are left out, and a moment that has passed shows as zeros. Only the
// first call for a label allocates.
void Write(Text& label, Ticks remaining, std::string_view prefix = {});

// Sets the hand upright, and lets it spring a quarter turn on every second from then on.
void StartHand(SceneObject& hand);

}  // namespace Countdown
}  // namespace Daub

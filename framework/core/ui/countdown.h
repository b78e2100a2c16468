// The two parts of a clock that counts down to a moment on the wall clock: its text and its ticking hand.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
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

// Keeps the children "Clock/Hand" and "Text" of `clock` going. The moment is asked for anew on every second.
Routine Run(Ref<SceneObject> clock, std::string prefix, std::function<Ticks()> moment);

}  // namespace Countdown
}  // namespace Daub

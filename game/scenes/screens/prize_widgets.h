// What the screens of the wheel, the daily missions and the daily reward have in common.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

// "Time": a dark pill with a canvas group, the hand "Clock/Hand" at its left end and the countdown in "Text".
Node CountdownClock(float width);
// "Effects", with the confetti "SkinEffect" of a skin that has been won.
Node SkinPrizeEffects();
// "Helpers", with the unseen "SkinScaleHelper", to whose size a skin's model is fitted.
Node SkinScaleHelper(float size);

}  // namespace Daub

// What the screens that give prizes have in common.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace Daub {

// "Backdrop": opaque, and darker towards the bottom.
Node PrizeStage(Color color);
// "BackButton", with a canvas group, in the top left corner.
Node CornerBackButton();
// "Time": a dark pill with a canvas group, the hand "Clock/Hand" at its left end and the countdown in "Text".
Node CountdownClock(float width);
// "Keys": the KeySlots for a set of three.
Node KeyRow(float keySize);
// A particle system that waits to be told to emit.
Node ConfettiBurst(std::string name);
// "Effects", with the confetti "SkinEffect" of a skin that has been won.
Node SkinPrizeEffects();
// "Helpers", with the unseen "SkinScaleHelper", to whose size a skin's model is fitted.
Node SkinScaleHelper(float size);

}  // namespace Daub

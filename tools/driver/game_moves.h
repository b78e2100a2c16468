// The driver's actions that know this game: getting into a level, playing it, sitting through an ad.
#pragma once

#include <string_view>

namespace Daub {

class Driver;

// One swipe for each of the letters R, U, L and D, each after the ball has come to rest.
void SwipeThrough(Driver& driver, std::string_view directions);

}  // namespace Daub

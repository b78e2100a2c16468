// The list of challenges, and what lies over a challenge until it starts.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node ChallengesMenuLayout();
Node ChallengeStartMenuLayout();

}  // namespace Daub

// The two boxes that open over the list of challenges. Both are children of the ChallengesMenu.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

// Describes a challenge and starts it.
class ChallengesMenuChallengeBox final : public Component {
public:
    void OnOpen(int challengeIndex) const;
};

// Unlocks a challenge for a rewarded video.
class ChallengesMenuVideoLockBox final : public Component {
public:
    void OnOpen(int challengeIndex) const;
    void OnClosePressed() const;
};

}  // namespace Daub

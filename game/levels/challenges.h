// Describes the catalogue's challenge levels to the ladder of challenges: each is a maze with a move limit.
#pragma once

#include "engine/scene/component.h"
#include "framework/progression/challenge.h"

namespace Daub {

class ChallengeLimitedMoves final : public ChallengeData {
public:
    explicit ChallengeLimitedMoves(int moves) : moveCount(moves) {}

    std::string GetDescription() const override;

private:
    int moveCount;
};

class Challenges final : public Component {
    void Start() override;
};

}  // namespace Daub

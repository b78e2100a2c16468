/*
 * Turns each challenge level's perfect move count into its move limit and hands over the list in
 * the catalogue's order, so both share their indices. ChallengesManager::instance must be set
 * before Start runs.
 */
#include "game/levels/challenges.h"

#include <fmt/core.h>

#include "framework/progression/challenges_manager.h"
#include "game/levels/level_data.h"

namespace Daub {

std::string ChallengeLimitedMoves::GetDescription() const {
    return fmt::format("Finish in {} moves", moveCount);
}

void Challenges::Start() {
    std::vector<std::shared_ptr<const ChallengeData>> data;
    data.reserve(LevelData::challengeLevels.size());
    for (const LevelData::Level& level : LevelData::challengeLevels) {
        data.push_back(std::make_shared<ChallengeLimitedMoves>(level.GetPerfectMoveCount()));
    }
    ChallengesManager::instance->SetChallengesData(std::move(data));
}

}  // namespace Daub

/*
 * Places the player among made-up rivals by climbing the rank ladder anew from the bottom. An
 * AddScore event moves the total on and keeps the one before it. ResetIteration climbs once for
 * each of the two totals, and Iterate then hands out one rival a call: first those kept from below
 * the player, then those still ahead on the ladder. The ladder exists only after Init, and
 * ResetIteration has to come before a round of Iterate.
 */
#include "framework/common_ui/leaderboards/leaderboards_manager.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/textures.h"
#include "framework/common_ui/common_ui.h"
#include "framework/common_ui/leaderboards/leaderboards_name_generator.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/random/p_random.h"
#include "framework/core/save/game_save.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/progression/saturate.h"

namespace Daub {
namespace {

Sprite LoadFlag(const std::string& country) {
    const std::shared_ptr<Texture> picture = Textures::Load(Assets::Path("flags/" + country + ".png"));
    if (!picture) {
        Log::Error("There is no flag \"{}\"", country);
        // An empty sprite counts as not loaded, so the next request for this flag tries again.
        return {};
    }
    picture->mipmaps = true;
    return Textures::WholeSprite(picture);
}

}  // namespace

void LeaderboardsManager::Start() {
    Singleton::SetInstance(this, instance);
    ResourceManager::AddToLoadingQueue(this, &LeaderboardsManager::Init);
}

void LeaderboardsManager::Init() {
    Load();
    EventManager::AddListener<Events::Leaderboards::AddScore>(this, &LeaderboardsManager::OnAddScore);
    // Weights, sprites and the configured flags share one index, so their order must stay the
    // same.
    for (const LeaderboardsFlagData& flag : flagsConfig.flags) flagWeights.push_back(flag.weight);
    flagSprites.resize(flagWeights.size());
    const CommonUiConfig& config = CommonUi::instance->config;
    startingRank = config.leaderboardsStartingRank;
    ladder.emplace(config.leaderboardsMaxScore, startingRank);
}

void LeaderboardsManager::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) return Save();
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    // Reads in the order in which Save writes. Both scores start out equal, so there is no climb
    // to show until new points come in.
    playerName = save.ReadString(playerName);
    playerCurrentScore = playerPreviousScore = Saturate(save.ReadInt());
}

void LeaderboardsManager::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteString(playerName);
    save.WriteInt(playerCurrentScore);
    save.Save(SAVE_FILE_NAME);
}

void LeaderboardsManager::SetPlayerName(std::string name) {
    playerName = std::move(name);
    Save();
}

void LeaderboardsManager::OnAddScore(const Events::Leaderboards::AddScore& data) {
    // Only the latest event counts as new: 100 points, then 50 and 30 more, leave 150 as the
    // previous score and 180 as the current one.
    playerPreviousScore = playerCurrentScore;
    playerCurrentScore = SaturatingAdd(playerCurrentScore, data.score);
    Save();
}

std::deque<int> LeaderboardsManager::ClimbTo(int score) {
    std::deque<int> below;
    for (ladder->Reset(); ladder->Rank() > 0 && ladder->Score() < score; ladder->AdvanceIteration()) {
        below.push_back(ladder->Score());
        // Drops the lowest score, so that only the three nearest below the player remain.
        if (below.size() > OPPONENTS_BELOW_PLAYER_COUNT) below.pop_front();
    }
    return below;
}

void LeaderboardsManager::ResetIteration() {
    // Only the ladder's position matters here, so the scores are not kept. The climb to the
    // previous score must come second, because Iterate goes on from where it leaves the ladder.
    ClimbTo(playerCurrentScore);
    if (ladder->Rank() > 0) playerCurrentRank = ladder->Rank();
    behindList = ClimbTo(playerPreviousScore);
    if (ladder->Rank() > 0) playerPreviousRank = ladder->Rank();
    // Even a player without points has three rivals below.
    playerPreviousRank = std::min(playerPreviousRank, startingRank - RankLadder::RANKS_WITHOUT_POINTS);
}

void LeaderboardsManager::Iterate() {
    if (behindList.empty()) {
        SetCurrentIteration(ladder->Rank(), ladder->Rank(), ladder->Score());
        ladder->AdvanceIteration();
        return;
    }
    // The player stands above this rival, and has pushed it one rank down.
    const int ownRank = ladder->Rank() + static_cast<int>(behindList.size());
    // With the ladder at rank 50 and three scores waiting, the lowest belongs to the rival whose
    // own rank is 53 and is passed on with rank 54. As the list shrinks, 52 follows with 53.
    SetCurrentIteration(ownRank, ownRank + 1, behindList.front());
    behindList.pop_front();
}

// The seed is the rival's own rank, not the one shown, so a rival keeps its name and flag when the
// player pushes it down.
void LeaderboardsManager::SetCurrentIteration(int seed, int rank, int score) {
    const bool belowNewPlayer = score == 0 && rank + RankLadder::RANKS_WITHOUT_POINTS != startingRank;
    currentIterationRank = belowNewPlayer ? rank + 1 : rank;
    currentIterationScore = score;
    currentIterationName = LeaderboardsNameGenerator::Generate(seed);
    currentIterationFlag = PRandom::Index(flagWeights, seed);
}

const Sprite& LeaderboardsManager::GetCurrentIterationFlag() {
    Sprite& sprite = flagSprites.at(currentIterationFlag);
    if (!sprite) sprite = LoadFlag(flagsConfig.flags[currentIterationFlag].country);
    return sprite;
}

}  // namespace Daub

// The leaderboards without a server: every rival is made up from its rank alone. Keeps the player's name and total in
// "leaderboards.bin", finds the player's rank, and hands out the rivals around it from the bottom up.
#pragma once

#include <deque>
#include <optional>

#include "engine/config/config.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/common_ui/leaderboards/leaderboards_flags_config.h"
#include "framework/common_ui/leaderboards/rank_ladder.h"
#include "framework/core/events/game_event.h"

namespace Daub {

namespace Events::Leaderboards {
struct AddScore : IGameEvent {
    explicit AddScore(int points) : score(points) {}
    int score;
};
}  // namespace Events::Leaderboards

class LeaderboardsManager final : public Component {
public:
    static constexpr const char* SAVE_FILE_NAME = "leaderboards.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr int OPPONENTS_BELOW_PLAYER_COUNT = 3;
    static inline Ref<LeaderboardsManager> instance;

    const std::string& GetPlayerName() const { return playerName; }
    void SetPlayerName(std::string name);
    // Before and after the latest points. The ranks are those of the nearest rival above, as of ResetIteration.
    int GetPreviousScore() const { return playerPreviousScore; }
    int GetCurrentScore() const { return playerCurrentScore; }
    int GetPreviousRank() const { return playerPreviousRank; }
    int GetCurrentRank() const { return playerCurrentRank; }

    // Finds the player's ranks, and goes back to just before the lowest rival shown.
    void ResetIteration();
    // Moves on to the next rival up, whom the four getters then describe.
    void Iterate();
    int GetCurrentIterationRank() const { return currentIterationRank; }
    int GetCurrentIterationScore() const { return currentIterationScore; }
    const std::string& GetCurrentIterationName() const { return currentIterationName; }
    // Loads the picture when it is first asked for.
    const Sprite& GetCurrentIterationFlag();

private:
    void Start() override;
    void Init();
    void Load();
    void Save() const;
    void OnAddScore(const Events::Leaderboards::AddScore& data);

    // Leaves the ladder at the first rank with that score, or at 0 above them all. Answers the scores just below.
    std::deque<int> ClimbTo(int score);
    void SetCurrentIteration(int seed, int rank, int score);

    const LeaderboardsFlagsConfig& flagsConfig = Config<LeaderboardsFlagsConfig>();
    std::vector<float> flagWeights;
    std::vector<Sprite> flagSprites;

    std::string playerName = "You";
    int playerPreviousScore = 0;
    int playerCurrentScore = 0;
    int playerPreviousRank = 0;
    int playerCurrentRank = 0;

    int startingRank = 0;
    std::optional<RankLadder> ladder;
    // The scores of the rivals below the player that are still to be handed out, lowest first.
    std::deque<int> behindList;
    std::string currentIterationName;
    int currentIterationRank = 0;
    int currentIterationScore = 0;
    int currentIterationFlag = 0;
};

}  // namespace Daub

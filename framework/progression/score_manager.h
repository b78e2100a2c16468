// The running score and the highscore, kept in "score.bin". A fail sets the score aside and a revive brings it back.
// Challenges leave both alone.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class ScoreManager final : public Component {
public:
    static constexpr const char* SAVE_FILE_NAME = "score.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static inline Ref<ScoreManager> instance;

    // For others to read only.
    int score = 0;
    int highscore = 0;

    int GetScore() const { return score; }
    int GetHighscore() const { return highscore; }
    int GetScoreMultiplier() const { return scoreMultiplier; }
    // Whether the try that has just failed set the record.
    bool IsHighscore() const { return scoreBeforeFail > 0 && scoreBeforeFail >= highscore; }

    // Grows with the common level number, ever more slowly.
    static int CalculateScoreMultiplier(int levelNumber);
    // The multiples of `interval` from `rangeStart` up to the smaller of `rangeEnd` and `levelNumber`.
    static int GetAddedScoreMultiplierForRange(int levelNumber, int rangeStart, int rangeEnd, int interval);

private:
    void Awake() override;
    void Start() override;
    void Load();
    void Save() const;

    void OnStart();
    void OnAddScore(int points);
    void OnWin();
    void OnFail();
    void OnRevive();

    int scoreBeforeFail = 0;
    int scoreMultiplier = 1;
};

}  // namespace Daub

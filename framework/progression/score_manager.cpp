/*
 * Turns points into a running score and saves it when a level ends. OnStart fixes the multiplier
 * for the level, OnAddScore applies it and announces the new total, and OnWin, OnFail and OnRevive
 * settle the score and write the file. Points therefore reach the disk at the next of those three
 * events.
 */
#include "framework/progression/score_manager.h"

#include <algorithm>
#include <array>

#include "framework/core/events/event_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/save/game_save.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/progression/saturate.h"

namespace Daub {

namespace {

// Within a band, every `interval`th level raises the multiplier.
struct Band {
    int first;
    int last;
    int interval;
};
// The bands join without a gap, so a level collects the full share of each band below its own and
// part of the one it lies in.
constexpr std::array<Band, 6> MULTIPLIER_BANDS{
    {{1, 10, 1}, {11, 30, 2}, {31, 60, 3}, {61, 100, 4}, {101, 200, 5}, {201, std::numeric_limits<int>::max(), 10}}};

bool IsChallenge() {
    return ChallengesManager::instance->IsAnyChallengeActive();
}

}  // namespace

// Level 35 gets 10 from the first band, 30 / 2 - 10 / 2 = 10 from the second and 35 / 3 - 30 / 3 =
// 1 from the third, 21 in all.
int ScoreManager::CalculateScoreMultiplier(int levelNumber) {
    int multiplier = 0;
    for (const Band& band : MULTIPLIER_BANDS) {
        multiplier += GetAddedScoreMultiplierForRange(levelNumber, band.first, band.last, band.interval);
    }
    return multiplier;
}

int ScoreManager::GetAddedScoreMultiplierForRange(int levelNumber, int rangeStart, int rangeEnd, int interval) {
    // Without this, a band not yet reached would subtract: level 5 in the band from 11 would give
    // 5 / 2 - 10 / 2 = -3.
    if (levelNumber < rangeStart) return 0;
    return std::min(rangeEnd, levelNumber) / interval - (rangeStart - 1) / interval;
}

void ScoreManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void ScoreManager::Start() {
    using Events::Progression::AddScore;
    ResourceManager::AddToLoadingQueue(this, &ScoreManager::Load);
    EventManager::AddListener<AddScore>(this, [this](const AddScore& points) { OnAddScore(points.count); });
    EventManager::AddListener<Events::Progression::Start>(this, &ScoreManager::OnStart);
    EventManager::AddListener<Events::Progression::Win>(this, &ScoreManager::OnWin);
    EventManager::AddListener<Events::Progression::Fail>(this, &ScoreManager::OnFail);
    EventManager::AddListener<Events::Progression::Revive>(this, &ScoreManager::OnRevive);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &ScoreManager::Load);
}

void ScoreManager::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) {
        score = 0;
        highscore = 0;
        Save();
        return;
    }
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    // Same order as in Save: score first, then highscore.
    score = save.ReadInt(0);
    highscore = save.ReadInt(0);
}

void ScoreManager::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteInt(score);
    save.WriteInt(highscore);
    save.Save(SAVE_FILE_NAME);
}

void ScoreManager::OnStart() {
    // Forgets the last failed try, so that IsHighscore no longer reports its record.
    scoreBeforeFail = 0;
    scoreMultiplier = CalculateScoreMultiplier(LevelManager::instance->commonLevelNumber);
}

void ScoreManager::OnAddScore(int points) {
    if (IsChallenge()) return;
    // The product is formed in 64 bits, where two ints cannot overflow, and the sum is then held
    // between 0 and the highest int.
    score = SaturatingAdd(score, int64_t{points} * scoreMultiplier);
    EventManager::Call(Events::Progression::ScoreChanged(score));
}

void ScoreManager::OnWin() {
    if (IsChallenge()) return;
    // The score is not cleared here; it runs on into the next level until a fail.
    highscore = std::max(highscore, score);
    Save();
}

void ScoreManager::OnFail() {
    if (IsChallenge()) return;
    // Comes before the score is set aside. A record try thus leaves highscore equal to
    // scoreBeforeFail, which is what IsHighscore looks for.
    highscore = std::max(highscore, score);
    scoreBeforeFail = std::exchange(score, 0);
    Save();
}

void ScoreManager::OnRevive() {
    if (IsChallenge()) return;
    // Relies on a fail having come first. The stored score is handed back once; another revive
    // without a new fail would set the score to 0.
    score = std::exchange(scoreBeforeFail, 0);
    Save();
}

}  // namespace Daub

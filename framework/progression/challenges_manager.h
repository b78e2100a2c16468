// Owns the ladder of challenges, starts one, drops it when its try is over, and keeps them in "challenges.bin".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/progression/challenge.h"

namespace Daub {

class ChallengesManager final : public Component {
public:
    static constexpr int CHALLENGE_COUNT = 15;
    static constexpr const char* SAVE_FILE_NAME = "challenges.bin";
    static constexpr int SAVE_FILE_VERSION = 1;
    static inline Ref<ChallengesManager> instance;

    ChallengesManager() = default;
    ChallengesManager(const ChallengesManager&) = delete;

    // For others to read only. A challenge stays active until the first level end after its try is over.
    Ref<Challenge> activeChallenge;
    bool hasPlayedAnyChallenge = false;

    // Restarts into the challenge's level, locked or not. Indices start at 0 and numbers at 1.
    void StartChallenge(int index);
    void SetTryOver();

    bool IsInitialized() const { return !challenges.empty(); }
    int GetChallengeCount() const { return CHALLENGE_COUNT; }
    Challenge& GetChallenge(int index) const;
    // -1 for none.
    int GetChallengeIndex(const Ref<Challenge>& challenge) const;
    bool IsAnyChallengeActive() const { return static_cast<bool>(activeChallenge); }
    Challenge* GetActiveChallenge() const { return activeChallenge.Get(); }
    // 0 while none is active.
    int GetActiveChallengeNumber() const { return GetChallengeIndex(activeChallenge) + 1; }
    bool HasAnyChallengeBeenPlayed() const { return hasPlayedAnyChallenge; }
    bool WasCurrentChallengeFinishedForFirstTime() const;

    // Until every challenge before it is finished.
    bool IsChallengeLocked(int index) const;
    // Every third challenge also waits for a rewarded ad, unless the game has no ads.
    bool IsVideoLocked(int index) const;

    void SetChallengesData(std::vector<std::shared_ptr<const ChallengeData>> data);
    // Empty for a challenge without data.
    std::string GetChallengeDescription(int index) const;

    void Save() const;

private:
    void Awake() override;
    void Start() override;
    void Init();
    void InitChallenges();
    void Load();
    void InitFirstTime();
    void OnGameSceneEnd();
    void DeactivateAll();

    std::vector<std::unique_ptr<Challenge>> challenges;
    std::vector<std::shared_ptr<const ChallengeData>> challengesData;
    bool wasChallengeFinishedBeforeStart = false;
};

}  // namespace Daub

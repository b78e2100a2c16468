/*
 * Runs the challenges on top of the normal level flow. Init builds them and then loads their
 * flags, in that order because Load writes into existing challenges. StartChallenge activates one
 * and restarts the game scene; the challenge then reacts to the level's events by itself, and the
 * end of a scene drops it once its try is over.
 */
#include "framework/progression/challenges_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/save/game_save.h"
#include "framework/core/startup/app.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/progression/progression_events.h"

namespace Daub {

namespace {
constexpr int VIDEO_LOCK_INTERVAL = 3;
}

void ChallengesManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void ChallengesManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &ChallengesManager::Init);
    EventManager::AddListener<Events::Core::End>(this, &ChallengesManager::OnGameSceneEnd);
    // Before Init there are no challenges to load into, and Init does its own Load.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] {
        if (IsInitialized()) Load();
    });
}

void ChallengesManager::Init() {
    InitChallenges();
    Load();
    MessageManager::Listen("IsChallengeLevel", [this] { return IsAnyChallengeActive(); });
}

void ChallengesManager::InitChallenges() {
    for (int i = 0; i < CHALLENGE_COUNT; ++i) challenges.push_back(std::make_unique<ChallengeWinLevel>());
}

void ChallengesManager::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) return InitFirstTime();
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    if (save.GetVersion() == 0) return InitFirstTime();

    const int count = save.ReadCount(2);
    for (int i = 0; i < CHALLENGE_COUNT; ++i) {
        // The file may hold fewer challenges than CHALLENGE_COUNT. The test on count then skips
        // the read: with a count of 10, challenges 10 to 14 become false and the next value in the
        // file stays unread.
        GetChallenge(i).SetFinished(i < count && save.ReadBool(false));
        GetChallenge(i).SetSpecialUnlockConditionComplete(i < count && save.ReadBool(false));
    }
    // Surplus entries are read and discarded, or hasPlayedAnyChallenge would be taken from one of
    // them.
    for (int i = CHALLENGE_COUNT; i < count; ++i) {
        save.ReadBool(false);
        save.ReadBool(false);
    }
    hasPlayedAnyChallenge = save.ReadBool(false);
}

void ChallengesManager::InitFirstTime() {
    hasPlayedAnyChallenge = false;
    for (const auto& challenge : challenges) challenge->SetFinished(false);
    Save();
}

void ChallengesManager::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteInt(CHALLENGE_COUNT);
    for (const auto& challenge : challenges) {
        save.WriteBool(challenge->IsFinishedOnce());
        save.WriteBool(challenge->IsSpecialUnlockConditionComplete());
    }
    save.WriteBool(hasPlayedAnyChallenge);
    save.Save(SAVE_FILE_NAME);
}

void ChallengesManager::StartChallenge(int index) {
    Challenge& challenge = GetChallenge(index);
    // Comes before SetActive(true), which opens a new try only for an inactive challenge. Without
    // it, starting the active challenge again would keep its old tryOver.
    DeactivateAll();
    challenge.SetActive(true);
    challenge.SetProgress(0);
    activeChallenge = challenge;
    if (!std::exchange(hasPlayedAnyChallenge, true)) Save();
    // Noted before play, because afterwards IsFinishedOnce no longer tells a first finish from a
    // repeated one.
    wasChallengeFinishedBeforeStart = challenge.IsFinishedOnce();
    SceneTransitionManager::instance->RestartGameScene();
}

void ChallengesManager::SetTryOver() {
    if (activeChallenge) activeChallenge->SetTryOver();
}

void ChallengesManager::OnGameSceneEnd() {
    // StartChallenge opens the new try before it restarts the scene, so a scene that ends during
    // that restart does not drop the new challenge.
    if (activeChallenge && activeChallenge->IsTryOver()) DeactivateAll();
}

void ChallengesManager::DeactivateAll() {
    activeChallenge = nullptr;
    for (const auto& challenge : challenges) challenge->SetActive(false);
}

Challenge& ChallengesManager::GetChallenge(int index) const {
    // An index out of range, negative ones included, makes at() throw.
    return *challenges.at(static_cast<size_t>(index));
}

int ChallengesManager::GetChallengeIndex(const Ref<Challenge>& challenge) const {
    const auto found = std::find_if(challenges.begin(), challenges.end(),
                                    [&challenge](const auto& owned) { return owned.get() == challenge.Get(); });
    // No owned pointer is null, so an empty Ref finds nothing and gives -1, which
    // GetActiveChallengeNumber turns into 0.
    return found == challenges.end() ? -1 : static_cast<int>(found - challenges.begin());
}

bool ChallengesManager::WasCurrentChallengeFinishedForFirstTime() const {
    return activeChallenge && !wasChallengeFinishedBeforeStart && activeChallenge->IsFinishedOnce();
}

bool ChallengesManager::IsChallengeLocked(int index) const {
    for (int earlier = 0; earlier < index; ++earlier) {
        if (!GetChallenge(earlier).IsFinishedOnce()) return true;
    }
    return false;
}

bool ChallengesManager::IsVideoLocked(int index) const {
    // Applies to indices 2, 5, 8, 11 and 14, which the player sees as 3, 6, 9, 12 and 15.
    return App::AreAdsEnabled() && (index + 1) % VIDEO_LOCK_INTERVAL == 0 &&
           !GetChallenge(index).IsSpecialUnlockConditionComplete();
}

void ChallengesManager::SetChallengesData(std::vector<std::shared_ptr<const ChallengeData>> data) {
    if (data.size() != CHALLENGE_COUNT) Log::Error("Challenge data must have {} elements", CHALLENGE_COUNT);
    challengesData = std::move(data);
}

std::string ChallengesManager::GetChallengeDescription(int index) const {
    // As size_t, a negative index becomes a huge one and fails the same test as an index past the
    // end.
    const auto position = static_cast<size_t>(index);
    return position < challengesData.size() ? challengesData[position]->GetDescription() : "";
}

}  // namespace Daub

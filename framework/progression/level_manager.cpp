/*
 * Chooses the level for a start and moves the player's place on when it ends. The PreInit event
 * runs OnPreInit, which settles whether a bonus level is due, lets an active challenge go first,
 * and sends LoadLevel with the catalogue number. Win and Fail then change the counters and save
 * them. The length of the run to the next bonus level, the wins counted towards it and the flags
 * live in memory, so they start afresh with the component. Console commands change the same fields
 * and restart the scene.
 */
#include "framework/progression/level_manager.h"

#include <algorithm>

#include "framework/core/debug/debug_console.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/random/p_random.h"
#include "framework/core/save/game_save.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/saturate.h"

namespace Daub {

void LevelManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void LevelManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &LevelManager::Init);
    EventManager::AddListener<Events::Core::PreInit>(this, &LevelManager::OnPreInit);
    EventManager::AddListener<Events::Progression::Win>(this, &LevelManager::OnWin);
    EventManager::AddListener<Events::Progression::Fail>(this, &LevelManager::OnFail);
    // A cloud save that has come in goes through the same Load as the local file and replaces the
    // numbers held in memory.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &LevelManager::Load);
}

void LevelManager::Init() {
    // Draws the first run length. Without it currentLevelPerBonusCount would stay 0, and a bonus
    // level would fall due at the first start.
    BeginRunToNextBonus();
    InitConsoleCommands();
    Load();
    MessageManager::Listen("CommonLevel", [this] { return commonLevelNumber; });
    MessageManager::Listen("IsBonusLevel", [this] { return bonusActivated; });
}

// With 60 common levels of which 5 are unique, 55 are left to repeat.
int LevelManager::GetRepeatableCommonLevelCount() const {
    return config.commonLevelCount - static_cast<int>(config.uniqueLevels.size());
}

int LevelManager::GetRetargetedLevelNumber(LevelType levelType, int levelNumber) const {
    return order.CatalogueNumber(levelType, levelNumber);
}

void LevelManager::Load() {
    // Without a save file the player begins at level 1 of both kinds, and the file is written at
    // once.
    if (!GameSave::Exists(SAVE_FILE_NAME)) {
        commonLevelNumber = 1;
        bonusLevelNumber = 1;
        Save();
        return;
    }
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    // The values carry no names, so they must be read in the order in which Save writes them:
    // common number, percentage, bonus number. The lower limit of 1 matters because
    // CatalogueNumber subtracts 1 before it takes a remainder.
    commonLevelNumber = std::max(1, save.ReadInt(1));
    currentLevelMaxProgressPercent = save.ReadInt(1);
    bonusLevelNumber = std::max(1, save.ReadInt(1));
}

void LevelManager::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteInt(commonLevelNumber);
    save.WriteInt(currentLevelMaxProgressPercent);
    save.WriteInt(bonusLevelNumber);
    save.Save(SAVE_FILE_NAME);
}

void LevelManager::OnPreInit() {
    // Comes before the challenge check, so that a bonus level can fall due even when a challenge
    // is played first. bonusActivated then stays set for a later start.
    UpdateLevelStatus();
    const ChallengesManager& challenges = *ChallengesManager::instance;
    isChallengeActivated = challenges.IsAnyChallengeActive();

    LevelType type = LevelType::COMMON;
    int number = commonLevelNumber;
    if (isChallengeActivated) {
        type = LevelType::CHALLENGE;
        number = challenges.GetActiveChallengeNumber();
    } else if (bonusActivated) {
        type = LevelType::BONUS;
        number = bonusLevelNumber;
    }
    // The counters themselves keep counting past the catalogue; listeners get the number of the
    // maze to load. A challenge's number passes through unchanged.
    EventManager::Call(Events::Progression::LoadLevel(type, GetRetargetedLevelNumber(type, number)));
}

void LevelManager::UpdateLevelStatus() {
    // The exchange has to stand on the left of the ||. On the right it would be skipped after a
    // fail, and the chest room flag would linger and hold back a later start as well.
    const bool heldBack = std::exchange(chestRoomJustClosed, false) || hasFailedLastLevel;
    // Uses >= because a start that is held back leaves the count standing, and more wins may
    // follow. With a run of 3, the start after the third win turns into a bonus level; if that
    // start is held back, the next free one does.
    if (config.bonusLevelCount >= 1 && !heldBack && commonLevelsPlayedInSequence >= currentLevelPerBonusCount) {
        bonusActivated = true;
        commonLevelsPlayedInSequence = 0;
    }
}

void LevelManager::OnWin() {
    // Tests the flag that OnPreInit stored for this level. A won challenge moves neither level
    // number nor the run towards the bonus level, and a bonus level that was due stays due.
    if (isChallengeActivated) {
        isChallengeActivated = false;
    } else if (bonusActivated) {
        bonusLevelNumber = SaturatingAdd(bonusLevelNumber, 1);
        commonLevelsPlayedInSequence = 0;
        BeginRunToNextBonus();
    } else {
        commonLevelNumber = SaturatingAdd(commonLevelNumber, 1);
        // The percentage belongs to the level just won, so the next one starts from 0.
        currentLevelMaxProgressPercent = 0;
        ++commonLevelsPlayedInSequence;
    }
    Save();
    hasFailedLastLevel = false;
}

void LevelManager::OnFail(const Events::Progression::Fail& fail) {
    if (!bonusActivated)
        currentLevelMaxProgressPercent = std::max(currentLevelMaxProgressPercent, fail.progressPercent);
    Save();
    // UpdateLevelStatus reads this at the next start and puts off a bonus level that is due. The
    // count of wins is kept, so the bonus level is delayed and not lost.
    hasFailedLastLevel = true;
}

void LevelManager::BeginRunToNextBonus() {
    bonusActivated = false;
    // The + 1 lets the upper limit itself be drawn: limits of 3 and 5 give a run of 3, 4 or 5
    // wins.
    currentLevelPerBonusCount = PRandom::Range(config.minLevelsPerBonus, config.maxLevelsPerBonus + 1);
}

// Being nested gives these handlers access to the private methods. They are static, with no object
// bound to them, and reach the manager through `instance`.
struct LevelManager::ConsoleCommands {
    static void SetLevel(int level) { instance->OverrideLevel(LevelType::COMMON, level); }
    static void SetBonus(int level) { instance->OverrideLevel(LevelType::BONUS, level); }
    static void SetChallenge(int level) { instance->OverrideLevel(LevelType::CHALLENGE, level); }
    // Asks the game to finish the level and leaves the counters alone; they move when the Win
    // event arrives.
    static void Win() { EventManager::Call<Events::Progression::SkipLevel>(); }
    static void Fail() { EventManager::Call(Events::Progression::Fail(0, true)); }
    static void Restart() { EventManager::Call<Events::Progression::Restart>(); }
    static void PreviousLevel() { instance->PreviousLevelShortcut(); }
    static void NextLevel() { instance->NextLevelShortcut(); }
};

void LevelManager::InitConsoleCommands() {
    // `auto*` takes handlers with and without an int parameter, and std::function works out the
    // signature from the pointer.
    const auto add = [](const char* command, const char* description, auto* handler) {
        DebugConsole::AddCommand(command, description, std::function(handler), CONSOLE_NAMESPACE);
    };
    add("level", "Loads the desired level", ConsoleCommands::SetLevel);
    add("bonus", "Loads the desired bonus level", ConsoleCommands::SetBonus);
    add("challenge", "Loads the desired challenge level", ConsoleCommands::SetChallenge);
    add("win", "Wins the current level", ConsoleCommands::Win);
    add("fail", "Fails the current level", ConsoleCommands::Fail);
    add("restart", "Restarts the current level", ConsoleCommands::Restart);
    add("previouslevel", "Loads previous level", ConsoleCommands::PreviousLevel);
    add("nextlevel", "Loads next level", ConsoleCommands::NextLevel);
    // The shortcuts refer to commands by name, so these strings must match the names added above.
    DebugShortcuts::Add(KeyboardKey::LEFT_BRACKET, "previouslevel");
    DebugShortcuts::Add(KeyboardKey::RIGHT_BRACKET, "nextlevel");
}

void LevelManager::OverrideLevel(LevelType type, int level) {
    // Does nothing while a scene is still loading, so that a second restart does not cut into the
    // first.
    if (SceneTransitionManager::instance->GetSceneLoadProgress() < 1) return;
    if (type == LevelType::CHALLENGE) {
        // Challenges are counted from 0, unlike levels, which are counted from 1.
        if (level < 0 || level >= ChallengesManager::CHALLENGE_COUNT) {
            throw CommandError(fmt::format("The index must be from 0 to {}", ChallengesManager::CHALLENGE_COUNT - 1));
        }
        bonusActivated = false;
        ChallengesManager::instance->StartChallenge(level);
        return;
    }
    if (level < 1) throw CommandError("The level number must be 1 or more");
    if (type == LevelType::BONUS && config.bonusLevelCount == 0) throw CommandError("Bonus levels are turned off");
    // Must be set before the next line, which uses it to choose the counter that takes the new
    // number.
    bonusActivated = type == LevelType::BONUS;
    (bonusActivated ? bonusLevelNumber : commonLevelNumber) = level;
    SceneTransitionManager::instance->RestartGameScene();
}

void LevelManager::PreviousLevelShortcut() {
    if (isChallengeActivated) return;
    if (bonusActivated) BeginRunToNextBonus();
    if (commonLevelNumber == 1) return;
    --commonLevelNumber;
    // The percentage and the run of wins belonged to the level being left, so both start again.
    currentLevelMaxProgressPercent = 0;
    commonLevelsPlayedInSequence = 0;
    Save();
    hasFailedLastLevel = false;
    SceneTransitionManager::instance->RestartGameScene();
}

void LevelManager::NextLevelShortcut() {
    // Calls the handler directly and sends no Win event, so other listeners such as ScoreManager
    // do not take this as a win.
    OnWin();
    SceneTransitionManager::instance->RestartGameScene();
}

}  // namespace Daub

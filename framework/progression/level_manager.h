// Decides at every level start what is played: the next common level, a bonus level after a run of wins, or the
// challenge that the player started. Keeps the player's place in "progress.bin".
#pragma once

#include <string_view>

#include "engine/config/config.h"
#include "engine/scene/component.h"
#include "framework/progression/level_order.h"
#include "framework/progression/progression_events.h"

namespace Daub {

class LevelManager final : public Component {
public:
    using LevelType = Daub::LevelType;

    static constexpr const char* SAVE_FILE_NAME = "progress.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr const char* CONSOLE_NAMESPACE = "progression";
    static inline Ref<LevelManager> instance;

    // For others to read only. Both numbers start at 1 and count on past the end of the catalogue.
    int commonLevelNumber = 1;
    int bonusLevelNumber = 1;
    // The best of the failed tries of the current common level.
    int currentLevelMaxProgressPercent = 0;
    // Set from the start at which a bonus level falls due until it is won, also through a challenge in between.
    bool bonusActivated = false;

    int GetCommonLevelNumber() const { return commonLevelNumber; }
    int GetLevelNumber() const { return commonLevelNumber; }
    int GetBonusLevelNumber() const { return bonusLevelNumber; }
    int GetCurrentLevelMaxProgressPercent() const { return currentLevelMaxProgressPercent; }
    bool IsBonusLevel() const { return bonusActivated; }
    int GetCommonLevelCount() const { return config.commonLevelCount; }
    int GetBonusLevelCount() const { return config.bonusLevelCount; }
    int GetRepeatableCommonLevelCount() const;
    int GetRetargetedLevelNumber(LevelType levelType, int levelNumber) const;

    // Keeps the very next start from turning into a bonus level.
    void OnChestRoomJustClosed() { chestRoomJustClosed = true; }

private:
    void Awake() override;
    void Start() override;
    void Init();
    void Load();
    void Save() const;

    void OnPreInit();
    void UpdateLevelStatus();
    void OnWin();
    void OnFail(const Events::Progression::Fail& fail);
    void BeginRunToNextBonus();

    struct ConsoleCommands;
    static void InitConsoleCommands();
    void OverrideLevel(LevelType type, int level);
    void PreviousLevelShortcut();
    void NextLevelShortcut();

    const ProgressionConfig& config = Config<ProgressionConfig>();
    LevelOrder order{config};
    int currentLevelPerBonusCount = 0;
    int commonLevelsPlayedInSequence = 0;
    bool isChallengeActivated = false;
    bool hasFailedLastLevel = false;
    bool chestRoomJustClosed = false;
};

}  // namespace Daub

// The gem wallet. Gems come and go only through the events AddGems and SpendGems; the balance is kept in "gems.bin".
// Gems picked up one at a time are written at the level's end, or when the app pauses, since it may then be ended
// without warning. A bonus level whose gems went to the disk that way may be played again, so "bonus-gems.bin"
// remembers how many of its gems the balance already holds, and those are not paid a second time.
#pragma once

#include "engine/scene/component.h"
#include "framework/progression/progression_events.h"

namespace Daub {

class GemManager final : public Component {
public:
    static constexpr const char* SAVE_FILE_NAME = "gems.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr const char* PAID_GEMS_FILE_NAME = "bonus-gems.bin";
    static constexpr int PAID_GEMS_FILE_VERSION = 0;
    static inline Ref<GemManager> instance;

    // For others to read only.
    int gemCount = 0;
    // The gems that came one at a time since the level began playing.
    int currentLevelGemsCollected = 0;

    int GetGemCount() const { return gemCount; }
    int GetCurrentLevelCollectedGemCount() const { return currentLevelGemsCollected; }

private:
    // The gems of one bonus level, by its number in the player's run, that are in the balance.
    struct PaidGems {
        int bonusLevel = 0;
        int gems = 0;
        bool operator==(const PaidGems&) const = default;
    };

    void Awake() override;
    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void Init();
    void InitConsoleCommands();
    void Load();
    void Save();
    void SavePaid();
    void SaveIfBehind();

    void OnLoadLevel(LevelType type);
    void OnAddGems(int count);
    bool IsPaidAlready();
    void OnSpendGems(int count);
    void OnWin();
    void SaveAndAnnounce();

    // The bonus level being played, or 0.
    int bonusLevel = 0;
    PaidGems paid;
    PaidGems savedPaid;
    bool balanceSaved = true;
};

}  // namespace Daub

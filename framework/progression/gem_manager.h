// The gem wallet. Gems come and go only through the events AddGems and SpendGems; the balance is kept in "gems.bin".
#pragma once

#include "engine/scene/component.h"
#include "framework/progression/progression_events.h"

namespace Daub {

class GemManager final : public Component {
public:
    static constexpr const char* SAVE_FILE_NAME = "gems.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static inline Ref<GemManager> instance;

    // For others to read only.
    int gemCount = 0;
    // The gems that came one at a time since the level began playing.
    int currentLevelGemsCollected = 0;

    int GetGemCount() const { return gemCount; }
    int GetCurrentLevelCollectedGemCount() const { return currentLevelGemsCollected; }

private:
    void Awake() override;
    void Start() override;
    void Init();
    void InitConsoleCommands();
    void Load();
    void Save() const;

    void OnAddGems(int count);
    void OnSpendGems(int count);
    void SaveAndAnnounce() const;
};

}  // namespace Daub

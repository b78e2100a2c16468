// Keeps the time of the first play and the streak of calendar days with play in "retention.bin".
#pragma once

#include "engine/scene/component.h"
#include "engine/time/wall_clock.h"

namespace Daub {

class RetentionManager final : public Component {
public:
    static constexpr const char* SAVE_FILE_NAME = "retention.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static inline Ref<RetentionManager> instance;

    int GetConsecutiveDayCount() const { return consecutiveDayCount; }

private:
    void Awake() override;
    void Start() override;
    void Init();
    void InitFirstTime();
    void Load();
    void Save() const;

    Routine WatchStreak();
    void CheckStreak();
    void StartStreak();

    Ticks firstTime = 0;
    Ticks consecutiveStartTime = 0;
    int consecutiveDayCount = 1;
};

}  // namespace Daub

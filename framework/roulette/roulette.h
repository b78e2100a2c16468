// The prize wheel's state, kept in "roulette.bin". A period begins when the free spin becomes ready; a few spins by ad
// may follow that one, and no sector is won twice in a period.
#pragma once

#include <vector>

#include "engine/config/config.h"
#include "engine/scene/component.h"
#include "engine/time/wall_clock.h"
#include "framework/roulette/roulette_config.h"
#include "framework/roulette/roulette_events.h"

namespace Daub {

class Roulette final : public Component {
public:
    using PrizeType = RouletteConfig::PrizeType;
    using PrizeData = RouletteConfig::PrizeData;

    static constexpr const char* SAVE_FILE_NAME = "roulette.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr const char* NOTIFICATION_ID = "roulette";
    static inline Ref<Roulette> instance;

    const RouletteConfig& config = Config<RouletteConfig>();

    // The local time after which the free spin is ready.
    Ticks NextTime() const { return nextTime; }
    // The waits started so far. It seeds the wheel's resting angle and its skin prizes.
    int WaitCycleCount() const { return waitCycleCount; }
    bool IsReady() const { return nextTime < WallClock::LocalNow(); }

    // Uses up the free spin and starts the wait.
    void OnNormalSpin();
    // Draws among the sectors not yet won, by their chances; -1 when none is left.
    int DrawReward() const;
    void OnSelected(int rewardIndex);
    bool IsRewardAvailable(int index) const;
    std::vector<int> GetUsedRewards() const { return usedIndices; }
    int GetUsedRewardsCount() const { return static_cast<int>(usedIndices.size()); }
    void ResetRewards();

    void OverrideSetReady();
    static void ScheduleNotification(Ticks time);

private:
    void Start() override;
    void Init();
    void InitFirstTime();
    void Load();
    bool ReadFile();
    void Save() const;

    Ticks nextTime = 0;
    int waitCycleCount = 0;
    std::vector<int> usedIndices;
};

}  // namespace Daub

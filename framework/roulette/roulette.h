// The prize wheel's state, kept in "roulette.bin". A period begins when the free spin becomes ready; a few spins by ad
// may follow that one, and no sector is won twice in a period. A spin's outcome is on the disk, in "roulette-spin.bin",
// before the wheel turns, so that its prize reaches the player once, whenever and however the game ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/config/config.h"
#include "engine/scene/component.h"
#include "engine/time/wall_clock.h"
#include "framework/roulette/roulette_config.h"
#include "framework/roulette/roulette_events.h"

namespace Daub {

// What a won sector pays: gems, or a skin when it names one.
struct RoulettePrize {
    int gems = 0;
    std::string skinPackId;
    std::string skinId;
};

class Roulette final : public Component {
public:
    // The state as "roulette.bin" holds it, which a spin's record holds too.
    struct WheelState {
        Ticks nextTime = 0;
        int waitCycleCount = 0;
        std::vector<int> usedIndices;
    };

    using Prize = RoulettePrize;
    using PrizeType = RouletteConfig::PrizeType;
    using PrizeData = RouletteConfig::PrizeData;

    static constexpr const char* SAVE_FILE_NAME = "roulette.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    // The last spin: the wheel's state once it was decided, and its prize while that is owed.
    static constexpr const char* SPIN_FILE_NAME = "roulette-spin.bin";
    static constexpr int SPIN_FILE_VERSION = 0;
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
    // Decides a spin before the wheel turns: uses up the free spin when it is one, marks the sector as won and owes
    // its prize. All of it is on the disk when it returns.
    void BeginSpin(bool isFree, int rewardIndex, Prize prize);
    // Hands over the owed prize, unless the wallet or the skins show that an earlier run did.
    void PayOwed();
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
    void Adopt(WheelState state);
    void LoadSpin();
    bool SaveSpin() const;
    void StartWait();
    bool IsOwedPrizePaid() const;

    Ticks nextTime = 0;
    int waitCycleCount = 0;
    std::vector<int> usedIndices;
    std::optional<Prize> owed;
    // The wallet's balance when the prize became owed, which the disk had by then. The wallet holds this and the gems
    // once they are paid.
    int gemsBeforeOwed = 0;
};

}  // namespace Daub

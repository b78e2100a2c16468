// A calendar of prizes that are claimed one a day, kept in "daily-reward.bin". This game does not start it, and until
// it is started it reports its first prize as ready.
#pragma once

#include "engine/config/config.h"
#include "engine/scene/component.h"
#include "framework/daily/daily_config.h"

namespace Daub {

class DailyReward final : public Component {
public:
    using RewardType = DailyRewardConfig::RewardType;
    using RewardData = DailyRewardConfig::RewardData;

    static constexpr const char* SAVE_FILE_NAME = "daily-reward.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr const char* NOTIFICATION_ID = "daily-reward";

    const DailyRewardConfig& config = Config<DailyRewardConfig>();

    // Starts the feature from its save file.
    void Init();
    void Save() const;

    // Local time.
    Ticks NextTime() const { return nextTime; }
    // Also the index of the next day to claim.
    int ClaimedRewardsCount() const { return claimedRewardsCount; }
    bool IsRewardAvailable(int index) const { return index >= claimedRewardsCount; }
    bool IsFinished() const { return claimedRewardsCount >= static_cast<int>(config.rewards.size()); }

    bool IsReady() const { return nextTime < WallClock::LocalNow(); }
    bool CanClaim() const { return IsReady() && !IsFinished(); }
    // The prize has been waiting for more than a whole further period.
    bool IsReadyAgain() const { return nextTime + config.Wait() < WallClock::LocalNow(); }
    // Puts the waiting prize off until a period from now. Not saved.
    void OverrideSetReady() { nextTime = WallClock::LocalNow() + config.Wait(); }

    void OnClaim(Ticks nextClaimTime);
    // The days never start over, so this only saves.
    void ResetRewards() const { Save(); }

private:
    void InitFirstTime();
    // False when there is no file, or a damaged one.
    bool Load();

    Ticks nextTime = 0;
    int claimedRewardsCount = 0;
};

}  // namespace Daub

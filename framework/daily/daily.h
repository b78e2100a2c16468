// Holds the two features that renew themselves every day.
#pragma once

#include "framework/daily/daily_missions_manager.h"
#include "framework/daily/daily_reward.h"

namespace Daub {

class Daily final : public Component {
public:
    static inline Ref<Daily> instance;

    // Both are on objects below this one.
    Ref<DailyReward> dailyReward;
    Ref<DailyMissionsManager> dailyMissions;

private:
    void Awake() override;
};

}  // namespace Daub

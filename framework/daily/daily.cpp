/*
 * Publishes the shared instance on waking and looks up the two daily features among the objects
 * below.
 */
#include "framework/daily/daily.h"

#include "engine/scene/scene_object.h"
#include "framework/core/events/singleton.h"

namespace Daub {

void Daily::Awake() {
    Singleton::SetInstance(this, instance);
    dailyReward = Object().FindInChildren<DailyReward>();
    dailyMissions = Object().FindInChildren<DailyMissionsManager>();
}

}  // namespace Daub

/*
 * Caps new progress at the mission's target and raises the events, completion ahead of progress.
 */
#include "framework/daily/daily_mission.h"

#include <algorithm>
#include <utility>

#include "framework/daily/daily_events.h"
#include "framework/progression/saturate.h"

namespace Daub {

void IDailyMission::SetProgress(int value) {
    progress = std::min(value, target);
    // The flag is set before the event goes out, so a listener that sets progress again cannot
    // announce completion twice.
    if (IsCompleted() && !std::exchange(finished, true)) OnFinished();
    EventManager::Call<Events::Daily::Missions::MissionProgress>();
}

void IDailyMission::AddProgress(int count) {
    SetProgress(SaturatingAdd(progress, count));
}

void IDailyMission::OnFinished() {
    EventManager::Call<Events::Daily::Missions::MissionComplete>();
}

}  // namespace Daub

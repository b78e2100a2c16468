/*
 * Registers two kinds of daily mission and feeds them from game events. Init sets a target from
 * the difficulty and subscribes through CountInBatches; the events then add up in progressCache
 * until UpdateProgress hands the sum to AddProgress.
 */
#include "game/missions/daily_missions.h"

#include <utility>

#include "framework/daily/daily.h"
#include "framework/daily/daily_missions_manager.h"
#include "framework/progression/progression_events.h"
#include "game/game_events.h"

namespace Daub {
namespace {

// For each point of difficulty.
constexpr int TILES = 500;
constexpr int MOVES = 200;

}  // namespace

void DailyMissions::Start() {
    DailyMissionsManager::Register<PaintTileMission>();
    DailyMissionsManager::Register<MoveBallMission>();
}

void DailyMissions::OnPause(bool paused) {
    if (!paused || !Daily::instance) return;
    const DailyMissionsManager& manager = *Daily::instance->dailyMissions;
    // The bound is inclusive, so the mission at the special index is visited too. A mission that
    // does not batch its count fails the cast and is passed over.
    for (int index = 0; index <= manager.GetSpecialMissionIndex(); ++index) {
        if (auto* batched = dynamic_cast<BatchedMission*>(&manager.GetMissionByIndex(index))) batched->ReportCounted();
    }
}

template <class Event>
void DailyMissions::BatchedMission::CountInBatches() {
    const auto report = [this] { UpdateProgress(); };
    AddEventListener<Event>([this] {
        // With a target of 1000 and 940 already reported, the sixtieth event reports, since 60 is
        // not below 1000 - 940.
        if (++progressCache >= target - Progress()) UpdateProgress();
    });
    AddEventListener<Events::Progression::Win>(report);
    AddEventListener<Events::Progression::Restart>(report);
    AddEventListener<Events::Progression::Fail>(report);
}

void DailyMissions::BatchedMission::ReportCounted() {
    if (progressCache > 0) UpdateProgress();
}

void DailyMissions::BatchedMission::UpdateProgress() {
    // The cache is emptied before AddProgress runs, so the same events cannot be reported twice.
    AddProgress(std::exchange(progressCache, 0));
}

void DailyMissions::PaintTileMission::Init() {
    target = TILES * Difficulty();
    CountInBatches<Events::Game::PaintTile>();
}

void DailyMissions::MoveBallMission::Init() {
    target = MOVES * Difficulty();
    CountInBatches<Events::Game::MoveBall>();
}

}  // namespace Daub

/*
 * Gives each kind of mission a target that grows with its difficulty, and subscribes it to the
 * game event that moves it forward.
 */
#include "framework/daily/mission_kinds.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/chest_room/chest_room_events.h"
#include "framework/progression/progression_events.h"
#include "framework/roulette/roulette_events.h"
#include "framework/skins/skins_manager.h"

namespace Daub::Missions {
namespace {

// For each point of difficulty.
constexpr int WINS = 5;
constexpr int GEMS_COLLECTED = 500;
constexpr int CHESTS = 6;
constexpr int GEMS_SPENT = 200;

}  // namespace

void WinMission::Init() {
    target = WINS * Difficulty();
    Count<Events::Progression::Win>();
}

void CollectGemMission::Init() {
    using Events::Progression::AddGems;
    // Difficulty 3 asks for 1500 gems. Each event adds the number of gems it carries.
    target = GEMS_COLLECTED * Difficulty();
    AddEventListener<AddGems>([this](const AddGems& gems) { AddProgress(gems.count); });
}

void UnlockSkinMission::Init() {
    // Difficulty 4 asks for 5 skins, or for 3 if only 3 are still locked.
    target = std::min(Difficulty() + 1, SkinsManager::instance->GetLockedSkinCount());
    if (target == 0) {
        Log::Error("No locked skins");
        // With nothing left to unlock, the mission is completed while it is made. The target is
        // set before the progress that meets it.
        target = 1;
        AddProgress(1);
    }
    Count<Events::Skins::SkinUnlocked>();
}

void OpenChestsMission::Init() {
    target = CHESTS * Difficulty();
    // Progress comes from keys that are used: 12 of them at difficulty 2.
    Count<Events::ChestRoom::ConsumeKey>();
}

void SpinRouletteMission::Init() {
    target = Difficulty();
    Count<Events::Roulette::Spin>();
}

void SpendGemMission::Init() {
    using Events::Progression::SpendGems;
    target = GEMS_SPENT * Difficulty();
    AddEventListener<SpendGems>([this](const SpendGems& gems) { AddProgress(gems.count); });
}

}  // namespace Daub::Missions

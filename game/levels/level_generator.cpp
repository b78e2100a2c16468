/*
 * Keeps the type and number from the last LoadLevel event and looks the maze up in the catalogue
 * on each request, so that event must come before the first lookup.
 */
#include "game/levels/level_generator.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/events/singleton.h"

namespace Daub {
namespace {

const std::vector<LevelData::Level>& LevelsOfType(LevelType type) {
    if (type == LevelType::CHALLENGE) return LevelData::challengeLevels;
    return type == LevelType::BONUS ? LevelData::bonusLevels : LevelData::levels;
}

}  // namespace

const LevelData::Level& LevelGenerator::GetCurrentLevelData() const {
    // Numbers count from 1. Before the first event, 0 gives index -1, which becomes a huge
    // unsigned value and makes at() throw.
    return LevelsOfType(loadedLevelType).at(loadedLevelNumber - 1);
}

void LevelGenerator::Awake() {
    Singleton::SetInstance(this, instance);
}

void LevelGenerator::Start() {
    EventManager::AddListener<Events::Progression::LoadLevel>(this, &LevelGenerator::OnLoadLevel);
}

void LevelGenerator::OnLoadLevel(const Events::Progression::LoadLevel& data) {
    loadedLevelType = data.levelType;
    loadedLevelNumber = data.levelNumber;
}

}  // namespace Daub

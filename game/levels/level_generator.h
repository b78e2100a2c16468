// Remembers which level the level manager asked for, and hands its maze to the builder, the ball and the camera.
#pragma once

#include "engine/scene/component.h"
#include "framework/progression/progression_events.h"
#include "game/levels/level_data.h"

namespace Daub {

class LevelGenerator final : public Component {
public:
    static inline Ref<LevelGenerator> instance;

    // For others to read only. The number is the catalogue's, from 1; 0 before the first level.
    LevelType loadedLevelType = LevelType::COMMON;
    int loadedLevelNumber = 0;

    // Both throw before the first level.
    const LevelData::Level& GetCurrentLevelData() const;
    Vec2i GetCurrentLevelSize() const { return GetCurrentLevelData().GetMapSize(); }

private:
    void Awake() override;
    void Start() override;
    void OnLoadLevel(const Events::Progression::LoadLevel& data);
};

}  // namespace Daub

// Stands the current world's scenery around the maze, and returns it to the worlds' pool when the level ends.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Daub {

class DecorationsGenerator final : public Component {
public:
    static inline Ref<DecorationsGenerator> instance;

    // `mapSize` includes the maze's border.
    void CreateDecorations(Vec2i mapSize);

private:
    void Start() override;
    void OnGameSceneEnd();

    std::vector<Ref<SceneObject>> decorations;
};

}  // namespace Daub

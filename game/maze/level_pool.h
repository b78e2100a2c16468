// The pool of the maze's pieces. Its three templates are, in this order, the wall block, the floor tile and the gem.
#pragma once

#include "framework/core/events/singleton.h"
#include "framework/core/pools/object_pool.h"

namespace Daub {

class LevelPool final : public ObjectPool {
public:
    static inline Ref<LevelPool> instance;

    SceneObject& GetWall(SceneObject& parent) { return GetPiece(0, parent); }
    SceneObject& GetFloor(SceneObject& parent) { return GetPiece(1, parent); }
    SceneObject& GetGem(SceneObject& parent) { return GetPiece(2, parent); }

private:
    void Awake() override { Singleton::SetInstance(this, instance); }
    void Init() override {}

    SceneObject& GetPiece(int index, SceneObject& parent) {
        return GetObject(*GetPooledTemplate(index)->object, &parent);
    }
};

}  // namespace Daub

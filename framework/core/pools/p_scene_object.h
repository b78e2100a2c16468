// Helpers that work on a scene object together with its children.
#pragma once

#include <string_view>

namespace Daub {

class ObjectPool;
class SceneObject;

namespace PSceneObject {

// Returns the pooled children to the pool, last first, and destroys the others.
void RecycleAllChildren(SceneObject& parent, ObjectPool& pool);
void SetLayer(SceneObject& target, std::string_view layerName, bool recursive = true);

}  // namespace PSceneObject

}  // namespace Daub

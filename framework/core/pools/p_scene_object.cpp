/*
 * Empties a scene object of its children, or puts it on a named layer, by default along with those
 * below it.
 */
#include "framework/core/pools/p_scene_object.h"

#include "framework/core/pools/object_pool.h"

namespace Daub::PSceneObject {

void RecycleAllChildren(SceneObject& parent, ObjectPool& pool) {
    // Counting down keeps the remaining indices right when a child leaves the list.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = parent.ChildAt(i);
        if (child.TryGet<ReusableObject>()) {
            pool.Recycle(child);
        } else {
            child.Destroy();
        }
    }
}

void SetLayer(SceneObject& target, std::string_view layerName, bool recursive) {
    const Layer layer = LayerByName(layerName);
    target.SetLayer(layer);
    if (recursive) target.ForEach(Search::ALL, [layer](SceneObject& object) { object.SetLayer(layer); });
}

}  // namespace Daub::PSceneObject

// Marks a template and its copies as poolable, and tells a copy when it is handed out and when it comes back.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace Daub {

class ReusableObject : public Component {
public:
    ReusableObject() = default;
    // With an id, the pool can also be asked for a copy by that.
    explicit ReusableObject(std::string poolId) : id(std::move(poolId)) {}

    const std::string& Id() const { return id; }
    // Null on the template itself.
    const SceneObject* GetTemplate() const { return source.Get(); }
    void SetTemplate(const SceneObject* value) { source = value; }

    // Each time the pool hands the copy out, the first time included.
    virtual void OnStart() {}
    virtual void OnRecycle() {}

private:
    friend class ObjectPool;

    std::string id;
    Ref<const SceneObject> source;
    bool idle = false;
};

}  // namespace Daub

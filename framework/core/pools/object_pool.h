// Keeps finished copies of templates, inactive below its own object, and hands them out again oldest first. A pool
// lives in the start-up scene and is filled by the loading queue.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/pools/reusable_object.h"

namespace Daub {

struct PooledTemplate {
    // Carries a ReusableObject.
    Ref<SceneObject> object;
    // Idle copies made ahead of use.
    int poolSize = 0;
};

class ObjectPool : public Component {
public:
    std::vector<PooledTemplate> pooledTemplates;

    // An active copy, which keeps its local placement under the new parent. Throws for a template without a
    // ReusableObject and for an unknown id.
    SceneObject& GetObject(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject& GetObject(const std::string& id, SceneObject* parent = nullptr);

    void Recycle(SceneObject& object);
    void Recycle(SceneObject& target, float delay, bool realtime = false);

protected:
    // An override of either must call the pool's own.
    void Start() override;
    void Update() override;
    // The subclass's set-up, before the pool is filled.
    virtual void Init() = 0;

    // Registers the template and sees to it that `count` copies are idle.
    void InitPoolForTemplate(const SceneObject& original, int count);
    // Null outside the rows.
    const PooledTemplate* GetPooledTemplate(int index) const;
    SceneObject& GetFromPool(const SceneObject& original);
    SceneObject& GetFromPool(const std::string& id);

private:
    struct DelayedRecycle {
        Ref<SceneObject> target;
        float timer = 0;
        bool realtime = false;
    };

    void InitPool();
    void UpdateDelayedRecycles();
    void RegisterId(const std::string& id, const SceneObject& original);
    static SceneObject& CreateObject(const SceneObject& original);

    std::unordered_map<const SceneObject*, std::deque<Ref<ReusableObject>>> idleCopies;
    std::unordered_map<std::string, Ref<const SceneObject>> idToTemplate;
    std::vector<DelayedRecycle> delayedRecycles;
};

}  // namespace Daub

/*
 * Keeps idle copies in one queue per template and hands them out again instead of creating new
 * ones. A copy comes from the front of its queue, or is instantiated when the queue is empty, and
 * Recycle deactivates it and puts it at the back. The queues are keyed by the template's address,
 * so a template must stay alive while its copies are in use. Delayed recycles wait in a list that
 * Update counts down.
 */
#include "framework/core/pools/object_pool.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/core/time/game_time.h"

namespace Daub {
namespace {

std::string NotReusable(const SceneObject& object) {
    return fmt::format("Object \"{}\" doesn't have a ReusableObject component.", object.Name());
}

}  // namespace

void ObjectPool::Start() {
    ResourceManager::AddToLoadingQueue(this, &ObjectPool::InitPool);
}

void ObjectPool::InitPool() {
    Init();
    for (const PooledTemplate& row : pooledTemplates) {
        // A size of 0 skips the row, so its id becomes known only when a copy is first recycled. A
        // negative size registers the id without creating copies.
        if (row.poolSize != 0) InitPoolForTemplate(*row.object, row.poolSize);
    }
}

void ObjectPool::InitPoolForTemplate(const SceneObject& original, int count) {
    if (const auto* reusable = original.TryGet<ReusableObject>()) RegisterId(reusable->Id(), original);
    std::vector<Ref<SceneObject>> taken(std::max(count, 0));
    // All copies are taken before the first goes back. Taking and recycling in turn would pass the
    // same copy round and leave just one in the pool.
    for (Ref<SceneObject>& copy : taken) copy = GetFromPool(original);
    for (const Ref<SceneObject>& copy : taken) Recycle(*copy);
}

void ObjectPool::RegisterId(const std::string& id, const SceneObject& original) {
    // The first template to register an id keeps it.
    if (!id.empty()) idToTemplate.try_emplace(id, original);
}

const PooledTemplate* ObjectPool::GetPooledTemplate(int index) const {
    return index >= 0 && index < static_cast<int>(pooledTemplates.size()) ? &pooledTemplates[index] : nullptr;
}

SceneObject& ObjectPool::GetObject(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = GetFromPool(original);
    // The parent is set after OnStart has run, so a reused copy is still below the pool's object
    // during that call.
    copy.SetParent(parent);
    return copy;
}

SceneObject& ObjectPool::GetObject(const std::string& id, SceneObject* parent) {
    SceneObject& copy = GetFromPool(id);
    copy.SetParent(parent);
    return copy;
}

SceneObject& ObjectPool::GetFromPool(const SceneObject& original) {
    auto& idle = idleCopies[&original];
    if (idle.empty()) return CreateObject(original);
    ReusableObject* reusable = idle.front().Get();
    idle.pop_front();
    // An idle copy may have been destroyed in the meantime. Its entry is gone from the queue by
    // now, and a new copy takes its place.
    if (!reusable) return CreateObject(original);

    reusable->idle = false;
    reusable->Object().SetActive(true);
    reusable->OnStart();
    return reusable->Object();
}

SceneObject& ObjectPool::GetFromPool(const std::string& id) {
    const auto found = idToTemplate.find(id);
    if (found == idToTemplate.end()) throw std::runtime_error(fmt::format("No pooled template has the id \"{}\"", id));
    return GetFromPool(*found->second);
}

SceneObject& ObjectPool::CreateObject(const SceneObject& original) {
    // Checked before instantiating, so that a template without the component leaves no stray copy
    // behind.
    if (!original.TryGet<ReusableObject>()) throw std::runtime_error(NotReusable(original));
    SceneObject& copy = original.Instantiate();
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalRotation(NO_ROTATION);
    copy.SetActive(true);

    auto& reusable = copy.Get<ReusableObject>();
    reusable.idle = false;
    // Recycle finds the right queue through this.
    reusable.SetTemplate(&original);
    reusable.OnStart();
    return copy;
}

void ObjectPool::Recycle(SceneObject& object) {
    auto* reusable = object.TryGet<ReusableObject>();
    if (!reusable) {
        Log::Error("{}", NotReusable(object));
        return;
    }
    // Listed twice, it would be handed to two callers at once.
    if (std::exchange(reusable->idle, true)) {
        Log::Error("Object \"{}\" was recycled twice.", object.Name());
        return;
    }

    object.SetParent(&Object());
    object.SetRotation(NO_ROTATION);
    // Runs while the object is still active.
    reusable->OnRecycle();
    object.SetActive(false);

    // An object that has no template is parked and deactivated like the rest, but never handed out
    // again.
    if (const SceneObject* original = reusable->GetTemplate()) {
        idleCopies[original].emplace_back(reusable);
        RegisterId(reusable->Id(), *original);
    }
}

void ObjectPool::Recycle(SceneObject& target, float delay, bool realtime) {
    // Even a delay of 0 waits for an Update to take effect.
    delayedRecycles.push_back({target, delay, realtime});
}

void ObjectPool::Update() {
    UpdateDelayedRecycles();
}

void ObjectPool::UpdateDelayedRecycles() {
    for (size_t i = 0; i < delayedRecycles.size();) {
        DelayedRecycle& entry = delayedRecycles[i];
        entry.timer -= entry.realtime ? GameTime::UnscaledDeltaTime() : GameTime::DeltaTime();
        // With a delay of 0.5 and frames of 0.2 the timer reads 0.3, 0.1 and -0.1, so the third
        // frame recycles.
        if (entry.timer > 0) {
            ++i;
            continue;
        }
        // The target is read before erase invalidates the entry. Erasing comes before Recycle, so
        // that OnRecycle may add new delays without upsetting this step. The index stays, because
        // the next entry has moved into its place.
        SceneObject* target = entry.target.Get();
        delayedRecycles.erase(delayedRecycles.begin() + static_cast<std::ptrdiff_t>(i));
        if (target) Recycle(*target);
    }
}

}  // namespace Daub

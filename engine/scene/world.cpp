/*
 * Holds the live scene and the templates under two hidden roots and drives component callbacks
 * from lists of weak references. RunStarts moves waiting components into the three update lists,
 * and each update pass drops the entries that are gone or no longer wanted. Destruction has two
 * stages: DestroyQueued takes objects out of the tree, and ReleaseDestroyed later frees them.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/time/time.h"

namespace Daub {

World::World() {
    root.isHolder = true;
    // Set by hand, as nothing refreshes a holder when it is made. The templates stay inactive, and
    // so does whatever is linked below them.
    root.activeInHierarchy = true;
    templates.isHolder = true;
    templates.active = false;
}

World& World::Current() {
    return RunState<World>();
}

SceneObject* World::FindActive(std::string_view name) {
    SceneObject* found = nullptr;
    root.ForEach(Search::ACTIVE, [&](SceneObject& object) {
        if (!found && !object.isHolder && object.Name() == name) found = &object;
    });
    return found;
}

int World::ObjectCount() {
    int count = 0;
    const auto tally = [&count](const SceneObject& object) { count += object.isHolder ? 0 : 1; };
    root.ForEach(Search::ALL, tally);
    templates.ForEach(Search::ALL, tally);
    return count;
}

void World::ReplaceScene(std::vector<std::unique_ptr<SceneObject>> objects) {
    // Objects are only queued here, because destroying one takes it out of the list being walked.
    for (const auto& object : root.children) {
        if (!object->persistent) object->Destroy();
    }
    DestroyQueued();

    // All new objects get their flags before the first component is synchronised, so callbacks
    // find the whole scene in place.
    std::vector<Component*> affected;
    for (auto& object : objects) {
        root.Link(std::move(object));
        root.children.back()->PropagateActivation(affected);
    }
    for (Component* component : affected) component->SyncActivation();
}

void World::RunStarts() {
    // NOLINTNEXTLINE(modernize-loop-convert): a start may queue more starts.
    for (size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        // A component queued twice starts once, since `started` is set as it is tested.
        if (!component || !component->live || std::exchange(component->started, true)) continue;
        fixedUpdaters.emplace_back(component);
        updaters.emplace_back(component);
        lateUpdaters.emplace_back(component);
        Log::Guarded([component] { component->Start(); });
    }
    awaitingStart.clear();
}

// A component that is not live is skipped but keeps its entry for later. The wanted flag is read
// after the callbacks, so a change made during the pass counts at once.
void World::Run(ComponentList& list, void (Component::*callback)(), bool Component::*wanted) {
    for (const Ref<Component>& entry : list) {
        Component* component = entry.Get();
        if (component && component->live) Log::Guarded([&] { (component->*callback)(); });
    }
    std::erase_if(list, [wanted](const Ref<Component>& entry) { return !entry || !((*entry).*wanted); });
}

// Catches up in whole steps: if the clock is 2.5 steps ahead, two run and the half step waits for
// a later call.
void World::RunFixedUpdates() {
    while (fixedTime + Time::FIXED_STEP <= Time::Now()) {
        fixedTime += Time::FIXED_STEP;
        Run(fixedUpdaters, &Component::FixedUpdate, &Component::wantsFixedUpdate);
    }
}

void World::RunUpdates() {
    Run(updaters, &Component::Update, &Component::wantsUpdate);
}

void World::RunLateUpdates() {
    Run(lateUpdaters, &Component::LateUpdate, &Component::wantsLateUpdate);
}

void World::DestroyQueued() {
    // NOLINTNEXTLINE(modernize-loop-convert): a destruction may queue more.
    for (size_t i = 0; i < awaitingDestroy.size(); ++i) {
        // The reference is empty if the object went earlier, for instance along with its parent.
        if (SceneObject* object = awaitingDestroy[i].Get()) object->DestroyNow();
    }
    awaitingDestroy.clear();
}

// A snapshot for the callers, whose callbacks may change the tree; they test each reference again
// before use.
World::ComponentList World::WokenComponents() {
    ComponentList woken;
    root.ForEach(Search::ALL, [&woken](const SceneObject& object) {
        for (const auto& component : object.components) {
            if (component->awake) woken.emplace_back(component.get());
        }
    });
    return woken;
}

void World::ReleaseDestroyed() {
    destroyed.clear();
    // After DestroyAll the root is marked destroyed but was never buried, so its children are
    // freed here.
    if (!root.IsAlive()) root.children.clear();
}

void World::SendPause(bool paused) {
    for (const Ref<Component>& component : WokenComponents()) {
        if (component) Log::Guarded([&] { component->OnPause(paused); });
    }
}

void World::SendQuit() {
    for (const Ref<Component>& component : WokenComponents()) {
        if (component) Log::Guarded([&] { component->OnQuit(); });
    }
}

// Activation can nest when a callback switches other objects, so each call takes a list of its
// own.
std::vector<Component*> World::BorrowList() {
    if (spareLists.empty()) return {};
    std::vector<Component*> list = std::move(spareLists.back());
    spareLists.pop_back();
    return list;
}

void World::ReturnList(std::vector<Component*> list) {
    list.clear();
    spareLists.push_back(std::move(list));
}

}  // namespace Daub

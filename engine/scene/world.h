// Owns every scene object of the run and calls their components through the frame.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Daub {

class World {
public:
    World();

    static World& Current();

    // The unseen parent of the scene's top-level objects.
    SceneObject& Root() { return root; }
    // The unseen parent of the templates, below which nothing wakes or is drawn.
    SceneObject& Templates() { return templates; }
    // The first active object of that name, anywhere in the scene.
    SceneObject* FindActive(std::string_view name);
    int ObjectCount();

    // Destroys what is not kept across scenes and wakes the new objects together.
    void ReplaceScene(std::vector<std::unique_ptr<SceneObject>> objects);

    // The steps of a frame and of the run's end, for the Engine.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyQueued();
    void ReleaseDestroyed();
    void SendPause(bool paused);
    void SendQuit();
    void DestroyAll() { root.DestroyNow(); }

private:
    friend class Component;
    friend class SceneObject;
    using ComponentList = std::vector<Ref<Component>>;

    void QueueStart(Component& component) { awaitingStart.emplace_back(component); }
    void QueueDestroy(SceneObject& object) { awaitingDestroy.emplace_back(object); }
    // The memory stays until the frame is over, since the destroyed object's own code may still be running.
    void Bury(std::unique_ptr<SceneObject> object) { destroyed.push_back(std::move(object)); }
    // Work lists that keep their memory, so that switching objects on and off allocates nothing.
    std::vector<Component*> BorrowList();
    void ReturnList(std::vector<Component*> list);

    static void Run(ComponentList& list, void (Component::*callback)(), bool Component::*wanted);
    ComponentList WokenComponents();

    SceneObject root{"Scene"};
    SceneObject templates{"Templates"};
    ComponentList awaitingStart;
    ComponentList fixedUpdaters;
    ComponentList updaters;
    ComponentList lateUpdaters;
    std::vector<Ref<SceneObject>> awaitingDestroy;
    std::vector<std::unique_ptr<SceneObject>> destroyed;
    std::vector<std::vector<Component*>> spareLists;
    double fixedTime = 0;
};

}  // namespace Daub

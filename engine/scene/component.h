// The base of all behaviour in a scene. A component belongs to one scene object and is called back by the frame loop;
// an exception in a callback is logged and ends only that call.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace Daub {

class SceneObject;

class Component : public Tracked {
public:
    Component() = default;
    // A copy of an object copies its components' fields, and the copies wake and start anew. References are copied
    // as they are, so a component looks up its children when it wakes or starts, not before.
    Component(const Component& original) : Tracked(original), copier(original.copier), enabled(original.enabled) {}
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and on an object that is active in a scene.
    bool IsActiveAndEnabled() const { return live; }

    // Runs the routine up to its first wait. It ends when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Once, when the object first becomes active. Everything that is activated together wakes before anything starts.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update, in tree order.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only for a component that has woken.
    virtual void OnDestroy() {}
    // The app went to the background or came back. For every component that has woken, active or not.
    virtual void OnPause(bool /*paused*/) {}
    // An orderly quit, while everything still exists. For every component that has woken, active or not.
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class World;

    // A component that overrides none of these costs nothing per frame: the defaults take it off the lists.
    virtual void FixedUpdate() { wantsFixedUpdate = false; }
    virtual void Update() { wantsUpdate = false; }
    // After all updates, tweens and routines of the frame.
    virtual void LateUpdate() { wantsLateUpdate = false; }

    // Brings the callbacks in line with the object's and the component's switches.
    void SyncActivation();

    SceneObject* object = nullptr;
    std::unique_ptr<Component> (*copier)(const Component&) = nullptr;
    bool enabled = true;
    bool live = false;
    bool awake = false;
    bool started = false;
    bool hasStartedRoutines = false;
    bool wantsFixedUpdate = true;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

}  // namespace Daub

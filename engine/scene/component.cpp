/*
 * Keeps a component's callbacks in step with its own switch and its object's activity, and starts
 * and stops its routines.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Daub {

void Component::SetEnabled(bool value) {
    enabled = value;
    if (object) SyncActivation();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInHierarchy()) {
        Log::Error("Cannot start a routine on the inactive object \"{}\"", object->Path());
        return {};
    }
    hasStartedRoutines = true;
    return RunState<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag spares a component without routines the search through the whole list.
    if (std::exchange(hasStartedRoutines, false)) RunState<RoutineScheduler>().StopAll(*this);
}

void Component::SyncActivation() {
    // `awake` is set before the call, so Awake runs once even if it throws or leads back here.
    if (object->IsActiveInHierarchy() && !std::exchange(awake, true)) Log::Guarded([this] { Awake(); });

    // Worked out after Awake, which may have switched the component or its object off.
    const bool shouldLive = enabled && object->IsActiveInHierarchy();
    if (live == shouldLive) return;
    live = shouldLive;
    if (live && !started) World::Current().QueueStart(*this);
    Log::Guarded([this] { live ? OnEnable() : OnDisable(); });
}

}  // namespace Daub

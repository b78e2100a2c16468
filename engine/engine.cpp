/*
 * Keeps the flags of a run and drives the other systems through each frame in a fixed order.
 * Update takes in input and scene loading, runs starts, updates, tweens and routines, and then
 * late updates; EndFrame removes what was destroyed. During a pause Idle stands in, which moves
 * the wall clock but not Time. The flags live in a RunState, so reading them needs an existing
 * Engine.
 */
#include "engine/engine.h"

#include "engine/core/frame_hooks.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/input/input_devices.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_event_system.h"

namespace Daub {
namespace {

struct Run {
    EngineOptions options;
    bool quitRequested = false;
    bool paused = false;
};

// The size is read anew each turn, so a hook added on the way runs in this same pass, and a deque
// does not move the running hook when another is appended.
void RunHooks(const std::deque<FrameHooks::Hook>& hooks) {
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add another.
    for (size_t i = 0; i < hooks.size(); ++i) Log::Guarded(hooks[i]);
}

}  // namespace

Engine::Engine(EngineOptions options) {
    Detail::BeginRun();
    RunState<Run>().options = std::move(options);
}

Engine::~Engine() {
    World& world = World::Current();
    // Components hear of the quit while they still exist.
    world.SendQuit();
    world.DestroyAll();
    RunState<RoutineScheduler>().Sweep();
    // First, so that whatever the components had pending is cancelled and not waited for.
    world.ReleaseDestroyed();
    SettleBackgroundWork();
    Detail::EndRun();
}

const EngineOptions& Engine::Options() {
    return RunState<Run>().options;
}

std::string_view Engine::Version() {
    return DAUB_VERSION;
}

void Engine::RequestQuit() {
    RunState<Run>().quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return RunState<Run>().quitRequested;
}

bool Engine::IsPaused() {
    return RunState<Run>().paused;
}

void Engine::Update(double realSeconds) {
    World& world = World::Current();
    Time::Advance(realSeconds);
    WallClock::Advance(realSeconds);
    InputDevices::Current().BeginFrame();
    SceneLoader::Current().Update();
    Canvas::FitAll();
    world.RunStarts();
    RunHooks(RunState<FrameHooks>().deliver);
    UiEventSystem::Current().Update();

    world.RunFixedUpdates();
    world.RunUpdates();
    RunState<TweenRunner>().Update();
    RunState<RoutineScheduler>().Update();
    // What this frame has created starts before it is first drawn.
    world.RunStarts();
    world.RunLateUpdates();
    world.DestroyQueued();
}

void Engine::EndFrame() {
    World& world = World::Current();
    RunState<RoutineScheduler>().EndFrame();
    // Catches what was queued for destruction since Update, end-of-frame routines included.
    world.DestroyQueued();
    RunState<RoutineScheduler>().Sweep();
    world.ReleaseDestroyed();
}

void Engine::SetPaused(bool paused) {
    // The exchange stores the new value and yields the old one, so a repeated call does nothing
    // more.
    if (std::exchange(RunState<Run>().paused, paused) == paused) return;
    // Only queues the releases; BeginFrame applies them once frames go on.
    if (paused) InputDevices::Current().ReleaseAll();
    World::Current().SendPause(paused);
}

void Engine::Idle(double realSeconds) {
    WallClock::Advance(realSeconds);
    RunHooks(RunState<FrameHooks>().whilePaused);
}

void Engine::SettleBackgroundWork() {
    RunHooks(RunState<FrameHooks>().settle);
}

}  // namespace Daub

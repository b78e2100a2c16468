/*
 * Starts the program once the managers exist: it sets the frame rate, queues the loading steps and
 * hands over to the SceneTransitionManager, which has them run. The routine here does not wait for
 * loading to end.
 */
#include "framework/core/startup/startup_manager.h"

#include "engine/core/display.h"
#include "engine/core/memory.h"
#include "engine/render/light.h"
#include "engine/render/shader_warm_up.h"
#include "engine/tween/tween_runner.h"
#include "framework/core/events/singleton.h"
#include "framework/core/save/preferences.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/core/startup/scene_transition_manager.h"

namespace Daub {
namespace {

constexpr int MIN_FRAME_RATE = 60;
constexpr int TWEEN_CAPACITY = 400;
constexpr int SEQUENCE_CAPACITY = 150;

void SetUpFrames() {
    Display& display = Display::Current();
    // Follows the display but never goes below 60: a refresh rate of 120 gives 120, one of 50
    // gives 60.
    display.targetFrameRate = std::max(display.refreshRate, MIN_FRAME_RATE);
    display.verticalSync = true;
    Atmosphere::Current().groundColor = Atmosphere::Current().skyColor;
}

void WarmUpAdditionalShaders() {
    for (const std::vector<std::string>& shaders : App::GetAdditionalWarmupSets()) ShaderWarmUp::Request(shaders);
}

}  // namespace

void StartupManager::Start() {
    Singleton::SetInstance(this, instance);
    StartRoutine(StartUp());
}

// Preferences sets its instance on waking, which is taken as the sign that the other managers on
// its object can be used too.
Routine StartupManager::StartUp() {
    while (!Preferences::instance) co_await EndOfFrame();
    SetUpFrames();
    // Queued before the transition begins, because the transition has the queue counted for the
    // loading bar and run.
    QueueLoadingSteps();
    SceneTransitionManager::instance->TransitionFromStartupSceneToGameScene();
    // Means that the transition was started, not that loading is done.
    initialized = true;
}

// These steps name no dependencies, so they keep the order in which they are added, with the
// memory release behind the shader requests.
void StartupManager::QueueLoadingSteps() const {
    ResourceManager::AddToLoadingQueue([] { RunState<TweenRunner>().Reserve(TWEEN_CAPACITY + SEQUENCE_CAPACITY); },
                                       "Tweening");
    if (!defaultShaders.empty()) {
        ResourceManager::AddToLoadingQueue([shaders = defaultShaders] { ShaderWarmUp::Request(shaders); },
                                           "Default Shader variants");
    }
    if (!App::GetAdditionalWarmupSets().empty()) {
        ResourceManager::AddToLoadingQueue(WarmUpAdditionalShaders, "Additional Shader variants");
    }
    ResourceManager::AddToLoadingQueue(ReleaseUnusedMemory, "Garbage collection");
}

}  // namespace Daub

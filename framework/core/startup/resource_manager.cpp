/*
 * Spreads queued work over frames with two coroutines on one component. Managers add named steps
 * to the loading queue; ProcessLoadingQueue starts a run that takes the first step whose
 * dependencies have left the queue, waits two frames and repeats. The static functions go through
 * `instance`, so the component must have woken before they are used. The run-time queue is served
 * from Start on, one action at a time.
 */
#include "framework/core/startup/resource_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/save/cloud_save_manager_base.h"

namespace Daub {

namespace {
// Steps in one pass.
constexpr int LOADING_QUEUE_BATCH_SIZE = 1;
}  // namespace

void ResourceManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void ResourceManager::Start() {
    EventManager::AddListener<Events::Core::End>(this, [this] { runtimeQueue.clear(); });
    StartRoutine(RunRuntimeQueue());
}

void ResourceManager::AddToLoadingQueue(Action action, std::string name, Dependencies dependencies, bool highPriority) {
    std::deque<Step>& queue = instance->loadingQueue;
    // High priority means the very front: of two such steps that are both ready, the one added
    // later runs first.
    queue.insert(highPriority ? queue.begin() : queue.end(),
                 Step{std::move(action), std::move(name), std::move(dependencies)});
}

void ResourceManager::ProcessLoadingQueue() {
    // Cleared before the routine starts, so that a caller who polls IsLoadingDone right afterwards
    // does not see the end of an earlier run.
    instance->loadingDone = false;
    instance->StartRoutine(instance->RunLoadingQueue());
}

float ResourceManager::GetLoadingProgress() {
    if (instance->loadingDone) return 1;
    // Avoids dividing by zero before any steps are counted. With 4 counted and 1 finished the
    // result below is 0.25.
    if (instance->loadingStepCount == 0) return 0;
    return static_cast<float>(instance->loadingStepsFinished) / static_cast<float>(instance->loadingStepCount);
}

void ResourceManager::AddToRuntimeQueue(Action action) {
    instance->runtimeQueue.push_back(std::move(action));
}

Routine ResourceManager::RunLoadingQueue() {
    if (CloudSaveManagerBase::instance) CloudSaveManagerBase::instance->LoadAll(false);
    // Counted once: steps added later raise the finished count but not this total, so 5 finished
    // of 4 gives 1.25.
    loadingStepCount = static_cast<int>(loadingQueue.size());
    loadingStepsFinished = 0;

    while (!loadingQueue.empty()) {
        for (int i = 0; i < LOADING_QUEUE_BATCH_SIZE && !loadingQueue.empty(); ++i) RunNextStep();
        for (int i = 0; i < LOADING_QUEUE_UPDATE_INTERVAL_FRAMES; ++i) co_await EndOfFrame();
    }

    if (CloudSaveManagerBase::instance) co_await StartRoutine(CloudSaveManagerBase::instance->InitialWait()).Finished();
    loadingDone = true;
}

void ResourceManager::RunNextStep() {
    const auto ready =
        std::find_if(loadingQueue.begin(), loadingQueue.end(), [this](const Step& step) { return IsReady(step); });
    if (ready == loadingQueue.end()) {
        Log::Error("Loop dependecies detected!");
        return;
    }
    // Taken out first, because it may queue further steps ahead of itself.
    const Action action = std::move(ready->action);
    loadingQueue.erase(ready);
    Log::Guarded(action);
    ++loadingStepsFinished;
}

// A step is held back while a queued step bears the name of one of its dependencies. If several
// queued steps share that name, all of them must go first.
bool ResourceManager::IsReady(const Step& step) const {
    return std::none_of(loadingQueue.begin(), loadingQueue.end(), [&step](const Step& queued) {
        return std::find(step.dependencies.begin(), step.dependencies.end(), queued.name) != step.dependencies.end();
    });
}

Routine ResourceManager::RunRuntimeQueue() {
    while (true) {
        // Looked up before the wait: an action that arrives in an empty queue meanwhile waits
        // another round.
        const bool hadWork = !runtimeQueue.empty();
        for (int i = 0; i < RUNTIME_QUEUE_UPDATE_INTERVAL_FRAMES; ++i) co_await EndOfFrame();
        // End may have emptied the queue during the wait, so it is checked again before the front
        // is taken.
        if (!hadWork || runtimeQueue.empty()) continue;

        const Action action = std::move(runtimeQueue.front());
        runtimeQueue.pop_front();
        try {
            action();
        } catch (const std::exception&) {
            // This work is optional, and nobody waits for it.
        }
    }
}

}  // namespace Daub

// Runs the managers' start-up work as a queue of named steps, one every two frames, behind the loading screen. It
// also keeps a run-time queue, for work of the current level that is to be spread over frames.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace Daub {

class ResourceManager final : public Component {
public:
    using Action = std::function<void()>;
    // The names of steps that must have run first. A name that is not in the queue is no obstacle.
    using Dependencies = std::vector<std::string>;

    static inline Ref<ResourceManager> instance;

    static void AddToLoadingQueue(Action action, std::string name, Dependencies dependencies = {},
                                  bool highPriority = false);
    // A step named after the manager's class: `AddToLoadingQueue(this, &GemManager::Init)`.
    template <class Manager, class Base>
    static void AddToLoadingQueue(Manager* manager, void (Base::*init)(), Dependencies dependencies = {},
                                  bool highPriority = false) {
        AddToLoadingQueue([target = Ref<Manager>(manager), init] { ((*target).*init)(); }, TypeName(typeid(*manager)),
                          std::move(dependencies), highPriority);
    }

    static void ProcessLoadingQueue();
    static bool IsLoadingDone() { return instance->loadingDone; }
    // Can pass 1 when steps are added during the run.
    static float GetLoadingProgress();
    static int GetLoadingUpdateIntervalFrameCount() { return LOADING_QUEUE_UPDATE_INTERVAL_FRAMES; }

    // What has not run when the level ends is dropped.
    static void AddToRuntimeQueue(Action action);

private:
    static constexpr int LOADING_QUEUE_UPDATE_INTERVAL_FRAMES = 2;
    static constexpr int RUNTIME_QUEUE_UPDATE_INTERVAL_FRAMES = 2;

    struct Step {
        Action action;
        std::string name;
        Dependencies dependencies;
    };

    void Awake() override;
    void Start() override;

    Routine RunLoadingQueue();
    void RunNextStep();
    bool IsReady(const Step& step) const;
    Routine RunRuntimeQueue();

    std::deque<Step> loadingQueue;
    std::deque<Action> runtimeQueue;
    bool loadingDone = false;
    int loadingStepCount = 0;
    int loadingStepsFinished = 0;
};

}  // namespace Daub

// Sets the frame rate, queues the framework's own loading steps and begins the first transition. It has to start after
// the SceneTransitionManager.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Daub {

class StartupManager final : public Component {
public:
    explicit StartupManager(std::vector<std::string> shadersToWarmUp) : defaultShaders(std::move(shadersToWarmUp)) {}

    // Whether it has handed over to the first transition.
    static bool IsInitialized() { return instance && instance->initialized; }

private:
    static inline Ref<StartupManager> instance;

    void Start() override;
    Routine StartUp();
    void QueueLoadingSteps() const;

    std::vector<std::string> defaultShaders;
    bool initialized = false;
};

}  // namespace Daub

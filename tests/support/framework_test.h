// A fixture with the framework's core managers loaded and running, over fake analytics and haptics.
#pragma once

#include <gmock/gmock.h>

#include "engine/files/bytes.h"
#include "engine/scene/node.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_services.h"

namespace Daub {

class FrameworkTest : public EngineTest {
protected:
    explicit FrameworkTest(std::vector<std::string> settings = {});

    // A component on an object of its own. It wakes at once and starts in the next frame.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return SceneObject::Create("Test").Add<T>(std::forward<Args>(args)...);
    }
    // The same for a manager, which is also taken through its loading step.
    template <class T, class... Args>
    T& Load(Args&&... args) {
        T& manager = Spawn<T>(std::forward<Args>(args)...);
        RunLoadingQueue();
        return manager;
    }
    // Starts what has been spawned, and runs the steps that it queues.
    void RunLoadingQueue();
    // End, PreInit and Init, as a soft restart raises them.
    void RestartLevel();

    // The file on the disk, once everything that is queued has been written.
    static Bytes SaveFile(std::string_view name);
    static void PutSaveFile(std::string_view name, const Bytes& content);

    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeHaptics> haptics = std::make_shared<FakeHaptics>();
};

}  // namespace Daub

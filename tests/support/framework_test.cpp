/*
 * Brings the core managers up for a test and takes them through loading, restarts and saves. The
 * constructor registers the fake services, spawns the overlay and the managers, and then runs the
 * loading queue, so a test body begins after that first loading.
 */
#include "tests/support/framework_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/game_save_manager.h"
#include "framework/core/save/local_saves.h"
#include "framework/core/startup/core_managers.h"
#include "framework/core/startup/resource_manager.h"
#include "game/scenes/sound_configs.h"
#include "game/scenes/startup/transition_overlay.h"
#include "platform/services.h"

namespace Daub {

FrameworkTest::FrameworkTest(std::vector<std::string> settings) : EngineTest(std::move(settings)) {
    // The fakes go in before anything is spawned, so that a component which asks for a service as
    // it wakes finds them.
    ProvideService<AnalyticsClient>(analytics);
    ProvideService<HapticsClient>(haptics);
    Node openCurtain = TransitionOverlay()
                           .Set<CanvasGroup>([](CanvasGroup& group) { group.alpha = 0; })
                           .Set<Canvas>([](Canvas& canvas) { canvas.SetEnabled(false); });
    Node("Other", {openCurtain}).Spawn();
    CoreManagers(DefaultSfxConfig()).Spawn();
    RunLoadingQueue();
}

void FrameworkTest::RunLoadingQueue() {
    constexpr int MAX_FRAMES = 1000;
    // Components start in the frame after they were spawned, and the steps they queue must be
    // there before the queue is processed.
    Step();
    ResourceManager::ProcessLoadingQueue();
    // The limit turns a step that never ends into a failed assertion instead of a hang.
    for (int i = 0; i < MAX_FRAMES && !ResourceManager::IsLoadingDone(); ++i) Step();
    ASSERT_TRUE(ResourceManager::IsLoadingDone());
}

void FrameworkTest::RestartLevel() {
    EventManager::Call<Events::Core::End>();
    EventManager::Call<Events::Core::PreInit>();
    EventManager::Call<Events::Core::Init>();
    Step();
}

Bytes FrameworkTest::SaveFile(std::string_view name) {
    Internal::GameSaveManager::instance->Flush();
    return Disk::Current()->ReadFile(LocalSaves::Path(name));
}

void FrameworkTest::PutSaveFile(std::string_view name, const Bytes& content) {
    // Writes that are still queued go out first, or they could later replace the content put here.
    Internal::GameSaveManager::instance->Flush();
    Disk::CreateFolders(LocalSaves::Folder());
    Disk::Current()->WriteAtomically(LocalSaves::Path(name), content);
}

}  // namespace Daub

/*
 * Starts the whole game on desktop services that only log, and follows it through its scene
 * transitions. The fixture notes the name and frame of the End, PreInit and Init events, and the
 * tests step frames until a transition is over and then compare that record. They cover the first
 * start, the restart key, the loading bar, a reset during loading and a transition that replaces
 * another.
 */
#include "app/desktop_services.h"
#include "engine/core/display.h"
#include "engine/input/input_devices.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "game/scenes/scenes.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StartupTest : public EngineTest {
protected:
    StartupTest() {
        Display::Current().refreshRate = 144;
        ProvideDesktopServices(OutsideEffects::LOG_ONLY);
        StartGame();
        Record<Events::Core::End>("End");
        Record<Events::Core::PreInit>("PreInit");
        Record<Events::Core::Init>("Init");
    }

    template <class Event>
    void Record(const char* name) {
        // The checks run inside the event itself, so they prove that the game scene is already
        // active and the transition still going on when listeners are called.
        EventManager::AddListener<Event>(&recorder, [this, name] {
            events.emplace_back(name);
            eventFrames.push_back(Time::Frame());
            EXPECT_EQ(SceneLoader::Current().ActiveScene(), "GameScene");
            EXPECT_TRUE(Transitions().IsTransitioning());
        });
    }

    static SceneTransitionManager& Transitions() { return *SceneTransitionManager::instance; }

    // Gives up after 1200 frames, 20 seconds at 60 a second, so a stuck transition fails instead
    // of hanging. The ASSERT leaves only this helper, and the calling test goes on.
    void StepUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 1200 && !condition(); ++i) Step();
        ASSERT_TRUE(condition());
    }
    void FinishTransition() {
        StepUntil([] { return !Transitions().IsTransitioning(); });
    }

    Tracked recorder;
    std::vector<std::string> events;
    std::vector<int64_t> eventFrames;
};

TEST_F(StartupTest, EntersTheGameSceneAndRestartsWithTheKey) {
    FinishTransition();
    EXPECT_THAT(events, ElementsAre("PreInit", "Init"));
    EXPECT_EQ(Display::Current().targetFrameRate, 144);

    // Game time stands still from here, so the restart can finish only if the transition runs on
    // real time.
    Time::SetScale(0);
    InputDevices::Current().QueueKey(KeyboardKey::R, true);
    Step();
    const int64_t pressed = Time::Frame();
    FinishTransition();
    ASSERT_THAT(events, ElementsAre("PreInit", "Init", "End", "PreInit", "Init"));
    // Entries 2 and 4 are the End and Init of the restart: the old level ends and the new one is
    // ready within one frame. That frame comes about 16 after the key, while the transition is
    // under way.
    EXPECT_EQ(eventFrames[2], eventFrames[4]);
    EXPECT_NEAR(eventFrames[2] - pressed, 16, 1);
    EXPECT_THAT(log.errors, IsEmpty());
    // A new player has no account for the silent sign-in.
    EXPECT_THAT(log.warnings, testing::ElementsAre("Sign-in failed"));
}

TEST_F(StartupTest, TheBarFillsBeforeTheLoadingScreenGoes) {
    const Ref<SceneObject> bar = World::Current().FindActive("LoadingBar");
    float shown = 0;
    // The reference turns null when the loading screen is destroyed, which ends the loop. The time
    // limit inside stops it if that does not happen.
    for (Step(); bar; Step()) {
        const float amount = bar->Child<Image>("FillParent/Fill").fillAmount;
        EXPECT_GE(amount, shown - 1e-5F);
        shown = amount;
        ASSERT_LT(Time::UnscaledNow(), 20);
    }
    // The last amount seen before the screen went, so the bar was full while still visible.
    EXPECT_FLOAT_EQ(shown, 1);
}

TEST_F(StartupTest, AResetCannotStrandTheGameOnItsLoadingScreen) {
    // The scene has loaded but the transition is not over, the moment at which a reset could get
    // in its way.
    StepUntil([] { return Transitions().GetSceneLoadProgress() == 1; });
    DebugConsole::Execute("reset");
    FinishTransition();
    EXPECT_THAT(events, ElementsAre("PreInit", "Init"));
}

TEST_F(StartupTest, ANewTransitionReplacesTheOneInProgress) {
    FinishTransition();
    events.clear();
    Transitions().RestartGameScene();
    // Five frames are too few for the restart to reach its events, which take about 16. The new
    // transition drops them, and only its own callback is recorded.
    Step(5);
    Transitions().CustomTransition([this] { events.emplace_back("covered"); });
    FinishTransition();
    EXPECT_THAT(events, ElementsAre("covered"));
}

TEST(MemoryCollectionTest, IsDueAtEverySecondStartOrAfterAMinute) {
    // The arguments are the starts and the seconds since the last collection. Time alone is not
    // enough: without a start, 100 seconds do not make it due.
    EXPECT_FALSE(SceneTransitionManager::IsCollectionDue(0, 100));
    EXPECT_FALSE(SceneTransitionManager::IsCollectionDue(1, 59));
    EXPECT_TRUE(SceneTransitionManager::IsCollectionDue(1, 60));
    EXPECT_TRUE(SceneTransitionManager::IsCollectionDue(2, 0));
}

}  // namespace

}  // namespace Daub

/*
 * Runs coroutines on a component and notes numbers as they go, so that the notes show when a wait
 * ended and how far a routine came. One helper notes frame numbers around a list of waits. The
 * other two are nested and note 1, 2 and 3 at fixed places.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
protected:
    // The waits are taken by value so that they live in the coroutine's frame. A reference to the
    // caller's temporary would dangle after the first suspension.
    Routine NoteFramesAround(std::vector<Wait> waits) {
        notes.push_back(Time::Frame());
        for (const Wait& wait : waits) {
            co_await Wait(wait);
            notes.push_back(Time::Frame());
        }
    }

    Routine RunThenWait(std::function<void()> action) {
        // Waiting first lets StartRoutine return, and the handle be set, before the action uses
        // it.
        co_await NextFrame();
        action();
        notes.push_back(1);
        co_await NextFrame();
        notes.push_back(2);
    }

    Routine Outer(std::function<void()> action) {
        co_await RunThenWait(std::move(action));
        notes.push_back(3);
    }

    std::vector<int64_t> notes;
    Component& owner = SceneObject::Create("Owner").Add<Component>();
};

TEST_F(RoutineTest, RunsAtOnceAndResumesWhenEachWaitIsOver) {
    Time::SetScale(0.5F);
    owner.StartRoutine(
        NoteFramesAround({NextFrame(), EndOfFrame(), EndOfFrame(), WaitRealtime(0.25), WaitSeconds(0.25),
                          WaitUntil([] { return true; }), WaitUntil([] { return Time::Frame() == 50; })}));
    Step(60);
    // 0.25 real seconds are 15 frames, from 2 to 17. At half speed the scaled wait takes 30, up to
    // 47, and a condition that already holds costs none.
    EXPECT_THAT(notes, ElementsAre(0, 1, 1, 2, 17, 47, 47, 50));
}

TEST_F(RoutineTest, WaitsForAnotherRoutine) {
    const RoutineHandle first = owner.StartRoutine(Outer([] {}));
    owner.StartRoutine(NoteFramesAround({first.Finished()}));
    Step(5);
    // The last 2 is a frame number: the waiting routine goes on in the same frame in which the
    // first one ends.
    EXPECT_THAT(notes, ElementsAre(0, 1, 2, 3, 2));
}

TEST_F(RoutineTest, StoppedFromItsOwnStackItEndsAtItsNextWait) {
    RoutineHandle handle;
    // DestroyNow takes the owner away, so it has to be the last way tried.
    const std::function<void()> ways[] = {
        [&] { handle.Stop(); },
        [&] { owner.StopAllRoutines(); },
        [&] {
            owner.Object().SetActive(false);
            owner.Object().SetActive(true);
        },
        [&] { owner.Object().DestroyNow(); },
    };
    for (const auto& stop : ways) {
        notes.clear();
        handle = owner.StartRoutine(Outer(stop));
        Step(5);
        // The 1 is still noted, because the code after the stop runs on up to the next co_await.
        EXPECT_THAT(notes, ElementsAre(1));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, AStoppedRoutineDoesNotPassAWaitThatIsAlreadyOver) {
    const Wait stopAndGoOn = WaitUntil([this] {
        owner.StopAllRoutines();
        return true;
    });
    owner.StartRoutine(NoteFramesAround({stopAndGoOn, WaitUntil([] { return true; })}));
    // The wait whose condition did the stopping is still passed and gives the second 0.
    EXPECT_THAT(notes, ElementsAre(0, 0));
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyItsRoutine) {
    owner.StartRoutine(Outer([] { throw std::runtime_error("broken"); }));
    owner.StartRoutine(Outer([] {}));
    Step(5);
    EXPECT_THAT(notes, ElementsAre(1, 2, 3));
    EXPECT_THAT(log.errors, ElementsAre("Exception: broken"));
}

}  // namespace
}  // namespace Daub

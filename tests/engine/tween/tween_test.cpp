/*
 * Runs tweens and sequences on one scene object through simulated time, then compares its
 * position, rotation or scale and the callbacks that fired. Moves made by the fixture are linear,
 * so the expected x follows from the elapsed seconds. Callbacks from Note append to one list,
 * which shows what ran and in which order. Copies of a Tween or Sequence refer to the same
 * animation, so a callback can act on the one that is running it.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;

constexpr float CLOSE = 1e-3F;

class TweenTest : public EngineTest {
protected:
    Tween MoveX(float to, float seconds) {
        return Tweens::LocalMove(object, Axis::X, to, seconds).SetEase(Ease::LINEAR);
    }
    Tween::Callback Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }
    float X() const { return object.LocalPosition().x; }

    SceneObject& object = SceneObject::Create("Target");
    std::vector<std::string> notes;
};

TEST(Ease, MatchesTheStandardCurves) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OUT_QUAD, 0.5F, 0.75F},    {Ease::IN_OUT_QUAD, 0.25F, 0.125F}, {Ease::IN_OUT_SINE, 0.25F, 0.1464F},
        {Ease::OUT_QUART, 0.5F, 0.9375F}, {Ease::IN_BACK, 0.5F, -0.0877F},    {Ease::IN_OUT_EXPO, 0.75F, 0.9844F},
    };
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(Evaluate(ease, t), value, CLOSE) << static_cast<int>(ease);
    // Curves may leave the range 0 to 1: IN_BACK dips below it, and this one overshoots to twice
    // the end value.
    EXPECT_NEAR(Evaluate(Ease::OUT_ELASTIC, 0.1F, 2), 2, CLOSE);
}

TEST_F(TweenTest, LoopsRestartReverseOrAddUp) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::RESTART, 2.5F, 10}, {LoopType::YOYO, 7.5F, 0}, {LoopType::INCREMENTAL, 12.5F, 20}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        object.SetLocalPosition(Vec3(0));
        // After 1.75 s the delay has used 0.5 and the first loop 1, which leaves a quarter of the
        // second: 2.5 from the start, 7.5 on the way back, or 10 + 2.5 when adding up.
        const Tween tween = MoveX(10, 1).SetDelay(0.5F).SetLoops(2, type);
        RunFor(1.75);
        EXPECT_NEAR(X(), inSecondLoop, CLOSE);
        RunFor(0.75);
        EXPECT_EQ(X(), atEnd);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteGoesToTheEnd) {
    MoveX(10, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    RunFor(0.5);
    Tweens::Kill(object);
    RunFor(1);
    EXPECT_NEAR(X(), 5, CLOSE);
    // Complete acts at once, without a frame, and still reports update, complete and kill in that
    // order. The Kill above reported only the kill.
    MoveX(20, 1).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill")).Complete();
    EXPECT_EQ(X(), 20);
    EXPECT_THAT(notes, ElementsAre("kill", "update", "complete", "kill"));
}

TEST_F(TweenTest, ASequenceChainsItsTweensAndLoopsFromItsStart) {
    const Sequence sequence = Tweens::NewSequence().Append(MoveX(10, 1)).Join(Tweens::Scale(object, 2, 0.5F));
    // One loop lasts 3 s: move, callback at 1, wait until 2, move from 10 to 30. So 2.5 s gives
    // 20, and 3.25 s gives 2.5 in the second loop. Unscaled keeps it going while the time scale is
    // 0.
    sequence.AppendCallback(Note("middle")).AppendInterval(1).Append(MoveX(30, 1)).SetLoops(LOOP_FOREVER).Unscaled();
    Time::SetScale(0);
    RunFor(2.5);
    EXPECT_NEAR(X(), 20, CLOSE);
    RunFor(0.75);
    EXPECT_NEAR(X(), 2.5F, CLOSE);
    sequence.Pause();
    RunFor(5);
    sequence.JumpTo(2.25F);
    EXPECT_NEAR(X(), 15, CLOSE);
    sequence.Restart();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_THAT(notes, ElementsAre("middle"));
}

TEST_F(TweenTest, ASequenceCanBeKilledByItsOwnCallback) {
    const Sequence sequence = Tweens::NewSequence().Append(MoveX(10, 1));
    sequence.InsertCallback(0.5F, [sequence] { sequence.Kill(); }).OnComplete(Note("complete"));
    RunFor(2);
    EXPECT_NEAR(X(), 5, CLOSE);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, ItsOwnCallbacksCanRestartItCompleteItOrDestroyItsTarget) {
    const Sequence again = Tweens::NewSequence().Append(MoveX(10, 1));
    // The restart at 1 s drops the callback due at the same moment. After 2.5 s the third run is
    // half done, hence 5.
    again.AppendCallback([again] { again.Restart(); }).AppendCallback(Note("after the restart"));
    RunFor(2.5);
    EXPECT_NEAR(X(), 5, CLOSE);
    again.Kill();

    const Tween hasty = MoveX(20, 1).OnComplete(Note("complete"));
    hasty.OnUpdate([hasty] { hasty.Complete(); });
    Step(2);
    EXPECT_EQ(X(), 20);

    // Once the target is destroyed from inside, neither the next callback nor the completion is
    // reported.
    const Sequence doomed = Tweens::NewSequence().AppendCallback([this] { object.DestroyNow(); });
    doomed.AppendCallback(Note("after the end")).SetTarget(object).OnComplete(Note("after the end"));
    Step(2);
    EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(TweenTest, TurnsPastAFullCircleAndShakesBackToItsPlace) {
    // The angle is turned in full, not by the shortest way, so half the time gives 240 degrees.
    Tweens::RotateBy(object, {0, 480, 0}, 1).SetEase(Ease::LINEAR);
    Tweens::Shake(object, 1, {.strength = 2, .fadeOut = false});
    RunFor(0.5);
    EXPECT_NEAR(object.LocalEulerAngles().y, 240, 0.01F);
    EXPECT_NEAR(glm::length(object.LocalPosition()), 2, CLOSE);
    RunFor(0.5);
    EXPECT_EQ(object.LocalPosition(), Vec3(0));
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
    const Tween alone = MoveX(10, 1).OnKill(Note("kill"));
    Tweens::NewSequence().Append(MoveX(10, 1).OnComplete(Note("complete"))).SetLoops(2);
    Step();
    object.Destroy();
    RunFor(3);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_TRUE(notes.empty() && log.errors.empty());
}

}  // namespace
}  // namespace Daub

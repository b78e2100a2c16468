/*
 * Checks how the ball answers to swipes: when a level starts, what counts as a move, how painting
 * keeps up and how levels end. Tests load a level or challenge, swipe, and compare the ball's
 * place with the counts of moves and painted tiles that the fixture gathers. Play runs whole
 * scripts, while BeginMove and Step leave the ball in mid-move, where several of the rules apply.
 */
#include "engine/text/world_text.h"
#include "framework/core/events/message_manager.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/progression_events.h"
#include "framework/skins/skins_manager.h"
#include "tests/support/maze_test.h"
#include "tools/driver/object_view.h"

namespace Daub {
namespace {

class BallTest : public MazeTest {
protected:
    // Read from the text that hangs on the ball, so the tests check what the player sees.
    static std::string MovesLeft() { return Ball().Object().FindInChildren<WorldText>()->text; }
};

TEST_F(BallTest, ATouchStartsTheLevelOnlyAfterTheDelayButAHeldOneIsKept) {
    Load("level", 1);
    const auto restart = [this] { Play("tap 0.5 0.5\nconsole level 1\nuntil phase READY_TO_PLAY"); };
    restart();
    // A short tap straight after the level is ready is dropped. The drag below goes from a point
    // to the same point, so it is a touch held for a second, and that one does start the level.
    Play("tap 0.5 0.5\nwait 1");
    EXPECT_EQ(State("phase"), "READY_TO_PLAY");
    EXPECT_FALSE(MessageManager::AskBool("IsPlaying"));
    restart();
    Play("drag 0.5 0.5 0.5 0.5 1");
    EXPECT_TRUE(MessageManager::AskBool("IsPlaying"));
}

TEST_F(BallTest, AFlickWithinOneSlowFrameBothStartsTheLevelAndMoves) {
    Load("level", 1);
    Driver::QueueSwipe('U');
    Play("wait 0.5");
    EXPECT_EQ(Number("moves"), 1);
}

TEST_F(BallTest, ASwipeAtAWallIsNoMove) {
    Load("level", 1);
    // Both directions are blocked at the start of level 1. The swipe still starts the level, but
    // no move is counted and only the start cell is painted.
    Play("swipe LD");
    EXPECT_EQ(State("phase"), "PLAYING");
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(Number("moves"), 0);
    EXPECT_EQ(paintedTiles, 1);
}

TEST_F(BallTest, ThePaintKeepsUpWithTheBallAtACellIn45Milliseconds) {
    Load("level", 43);
    const float startX = Ball().Object().Position().x;
    BeginMove('R');
    while (Ball().GetMoveState() == PlayerController::MoveState::MOVING) {
        const float x = Ball().Object().Position().x;
        // A cell counts as painted once the ball is more than halfway to it: after 2.6 cells this
        // expects 1 + 3 = 4.
        EXPECT_EQ(paintedTiles, 1 + std::lround(x - startX));
        // The cells on the screen may lag behind the count by one at most.
        EXPECT_GE(CellsShownPainted(), paintedTiles - 1);
        Game().Step();
        // The ball covers one cell in 0.045 seconds at a steady speed, and the minimum stops it
        // exactly at the wall, seven cells on.
        const float expectedX = std::min(x + static_cast<float>(Driver::FRAME_SECONDS) / 0.045F, startX + 7);
        EXPECT_NEAR(Ball().Object().Position().x, expectedX, 0.001);
    }
    EXPECT_EQ(Ball().GetMapPosition(), Vec2i(7, 10));
}

TEST_F(BallTest, ASwipeDuringAMoveIsCarriedOutAtTheStop) {
    Load("level", 43);
    BeginMove('R');
    BeginMove('U');
    // The second swipe is kept but not yet counted, as it becomes a move only when the first ends.
    EXPECT_EQ(moves, 1);
    Play("wait 1.5");
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(Ball().GetMapPosition(), Vec2i(7, 0));
    EXPECT_EQ(Ball().Object().Child("Body/SkinParent").LocalScale(), Vec3(1));
}

TEST_F(BallTest, OneMoveTooManyIsNotPerfect) {
    Load("level", 1);
    // Five swipes, where RULD would do with four, so the level is won with the small reward.
    Play("swipe RLURD");
    ASSERT_TRUE(win);
    EXPECT_FALSE(win->perfect);
    EXPECT_EQ(win->reward, 4);
    EXPECT_EQ(win->perfectReward, 10);
}

TEST_F(BallTest, ALevelStartEndsTheMoveOfTheLevelBefore) {
    Load("level", 10);
    Play("swipe U");
    Play("console level 1");
    Game().Swipe('D');
    // In level 1 a swipe down meets a wall, so a moving ball shows that the level before is still
    // the one in play.
    ASSERT_EQ(Ball().GetMoveState(), PlayerController::MoveState::MOVING);
    Play("enter\nwait 1");
    // The ball has to stand at the start of the new level. If the old move went on, it would carry
    // the ball off and paint cells there.
    EXPECT_EQ(Ball().Object().Position().x, -1);
    EXPECT_EQ(Ball().Object().Position().z, -1.5F);
    EXPECT_EQ(CellsShownPainted(), 1);
    Play("swipe RULD");
    EXPECT_EQ(State("phase"), "WON");
}

TEST_F(BallTest, AChallengeFailsAtItsLimitAndASecondChanceGivesFiveMoves) {
    Load("challenge", 1);
    EXPECT_EQ(MovesLeft(), "9");
    // Eight of the nine moves leave 1, and the ninth fails the challenge as the maze is not
    // finished. After the revival it is the same with five: four moves go well and the fifth
    // fails.
    Play("swipe UDUDUDUD");
    EXPECT_EQ(MovesLeft(), "1");
    EXPECT_EQ(State("phase"), "PLAYING");
    Play("swipe U");
    EXPECT_EQ(State("phase"), "FAILED");

    EventManager::Call<Events::Progression::Revive>();
    EXPECT_EQ(MovesLeft(), "5");
    Play("wait 1\nswipe DUDU");
    EXPECT_EQ(State("phase"), "PLAYING");
    Play("swipe D");
    EXPECT_EQ(State("phase"), "FAILED");
}

// The camera looks at the top of the maze from nearer above than at the bottom.
TEST_F(BallTest, AChallengesCountIsCentredOnTheBallAsTheCameraSeesItWhereverItStands) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{576, 1280}}) {
        options.size = size;
        Restart();
        Play("enter\nconsole challenge 0\nenter\nwait 0.8");
        // From the lower left up, right along the top and down.
        for (const std::string swipe : {"", "U", "R", "D"}) {
            SCOPED_TRACE(fmt::format("{}x{} after {}", size.x, size.y, swipe.empty() ? "none" : swipe));
            if (!swipe.empty()) Play("swipe " + swipe + "\nwait 1");
            const SceneObject& label = Ball().Object().FindInChildren<WorldText>()->Object();
            // Both centres are taken in screen pixels, after the perspective, and may lie less
            // than one pixel apart.
            const Vec2 offset = ObjectView::ScreenRect(label).Center() - ObjectView::ScreenCenter(Ball().Object());
            EXPECT_LT(glm::length(offset), 1) << offset.x << ", " << offset.y;
        }
    }
}

// Challenge 11 takes 38 moves at the least.
TEST_F(BallTest, AChallengeIsDescribedByTheLimitThatItsBallCountsDown) {
    for (const auto& [number, limit] : {std::pair{1, 9}, {6, 44}, {11, 38}}) {
        SCOPED_TRACE(number);
        Load("challenge", number);
        EXPECT_EQ(MovesLeft(), std::to_string(limit));
        // The manager counts challenges from 0, so challenge 6 has index 5 and reads "Finish in 44
        // moves".
        EXPECT_EQ(ChallengesManager::instance->GetChallengeDescription(number - 1),
                  fmt::format("Finish in {} moves", limit));
    }
}

TEST_F(BallTest, ASkipWinsOnlyALevelInPlayAndLeavesTheBallRoundAtTheEndOfItsMove) {
    Load("level", 43);
    // The level is loaded but not yet in play, so the command must do nothing.
    Play("console win");
    EXPECT_FALSE(win);
    EXPECT_EQ(CellsShownPainted(), 1);

    BeginMove('R');
    Play("wait 0.1\nconsole win\nwait 0.1");
    ASSERT_TRUE(win);
    EXPECT_FALSE(win->perfect);
    EXPECT_EQ(win->perfectReward, 0);
    EXPECT_EQ(CellsShownPainted(), std::ssize(FloorCells(Maze().GetMap())));
    // Seven cells at 0.045 seconds each take 0.315 seconds, more than the 0.2 waited here. The
    // ball is nevertheless at the end of its move, and its body is back at full scale.
    EXPECT_EQ(Ball().GetMapPosition(), Vec2i(7, 10));
    EXPECT_EQ(Ball().Object().Child("Body/SkinParent").LocalScale(), Vec3(1));
}

TEST_F(BallTest, ANewSkinReplacesTheModelEvenDuringAMove) {
    Load("level", 43);
    BeginMove('R');
    const UnlockableSkin& skin = SkinsManager::instance->GetSkin("ball", 3);
    const Ref<SceneObject> oldModel = Ball().Object().Child("Body/SkinParent").ChildAt(0);
    SkinsManager::instance->SetCurrentSkin("ball", skin.GetId());
    // The reference turns false once its object is destroyed, so the old model must be gone as
    // soon as the skin is set.
    EXPECT_FALSE(oldModel);
    EXPECT_EQ(Ball().Object().Child("Body").ChildCount(), 1);
    EXPECT_EQ(Ball().Object().Child("Body/SkinParent").ChildAt(0).Name(), skin.GetTemplate().Name());
    // Plays the level on to show that the change of model did not break the move under way.
    Play("solve");
}

}  // namespace
}  // namespace Daub

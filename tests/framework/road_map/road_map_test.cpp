/*
 * Tests the road map at three depths: the rule for which levels show it, the physics of its
 * scrolling, and its look and behaviour in a running game. The first two suites call the classes
 * directly. The RoadMapTest cases script a game with Play, then read the live scene through
 * RoadMap::instance and RoadMapManager::instance. Screen size, insets and settings go into options
 * before the launch or a Restart, so that the game comes up with them.
 */
#include "framework/road_map/road_map.h"

#include <climits>

#include <gmock/gmock.h>

#include "engine/core/display.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_mapping.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/road_map/road_map_chunk.h"
#include "framework/road_map/road_map_level_button.h"
#include "tests/support/maze_test.h"
#include "tools/driver/object_view.h"

namespace Daub {
namespace {

TEST(RoadMapRule, IsDueTwiceInEveryTenLevels) {
    std::vector<int> due;
    for (int level = 1; level <= 30; ++level) {
        if (RoadMap::IsDueLevel(level)) due.push_back(level);
    }
    // The first ten levels have 3 and 7; from 11 on the due levels end in 1 and 5. ElementsAre
    // also fails on a surplus level, so the gaps are checked as well.
    EXPECT_THAT(due, testing::ElementsAre(3, 7, 11, 15, 21, 25));
}

TEST(RoadMapScroll, AFlingDiesOutAndARestingFingerThrowsNothing) {
    // Every phase gets the same delta, even STATIONARY, so the phases alone decide what moves. The
    // result is the distance from MinZ.
    const auto travel = [](std::initializer_list<TouchPhase> phases, float pixels) {
        RoadMapScroll scroll(-0.5F);
        for (const TouchPhase phase : phases) {
            const Touch touch{.deltaPosition = {0, pixels}, .phase = phase};
            scroll.Update(&touch, 1000, 0.02F);
        }
        // A thousand frames of 0.02 seconds without a touch let a fling run out before the
        // position is read.
        for (int i = 0; i < 1000; ++i) scroll.Update(nullptr, 1000, 0.02F);
        return scroll.Z() - scroll.MinZ();
    };
    using enum TouchPhase;
    // A resting finger before the lift cancels the fling and leaves the 0.12 of the drag. Without
    // that frame the fling adds 0.12 / (1 - 0.9) = 1.2.
    EXPECT_NEAR(travel({BEGAN, MOVED, STATIONARY, ENDED}, -100), 0.12F, 1e-4F);
    // Each frame of the fling goes nine tenths as far as the one before.
    EXPECT_NEAR(travel({BEGAN, MOVED, ENDED}, -100), 0.12F + 1.2F, 0.01F);
    // Exact, unlike the others: a pull the other way has to end on MinZ itself.
    EXPECT_EQ(travel({BEGAN, MOVED, ENDED}, 100), 0);
}

class RoadMapTest : public MazeTest {
protected:
    // Leaves the map on show if the level is due; a further enter is what closes it.
    void StartLevel(int number) { Play(fmt::format("enter\nconsole level {}\nwait 2", number)); }
    static RoadMap& Map() { return *RoadMap::instance; }
    static std::string WorldName() { return RoadMapManager::instance->GetCurrentWorld()->name; }
    // The pointers lead into the live chunks, so collect the list again after each StartLevel.
    static std::vector<const SceneObject*> Buttons() {
        std::vector<const SceneObject*> buttons;
        for (const RoadMapChunk* chunk : Map().Object().FindAllInChildren<RoadMapChunk>()) {
            for (const auto& button : chunk->GetButtons()) buttons.push_back(&button->Object());
        }
        return buttons;
    }
};

TEST_F(RoadMapTest, APressBeforeTheFirstLevelHasStartedLeavesItOpen) {
    // Two solved levels lead to level 3, the first that is due, so the restarted game opens with
    // the map.
    Play("enter\nsolve\nnext\nsolve\nnext");
    Restart();
    Game().Until([] { return RoadMap::instance.Get() != nullptr; }, "the map exists");
    // This run only measures at which frame the map appears and where its button stands. The next
    // run repeats the start and stops a frame short of that, to press as early as possible.
    const int64_t firstFrame = Game().FrameCount();
    const Vec2 point = Map().CurrentLevelScreenPoint() / Vec2(Display::Current().size);

    Restart();
    while (Game().FrameCount() < firstFrame - 1) Game().Step();
    // Screen points count y from the bottom and Tap from the top, hence the flip.
    Game().Tap({point.x, 1 - point.y});
    EXPECT_TRUE(Map().IsVisible());
    Play("enter\nsolve");
}

TEST_F(RoadMapTest, HoldsTheLevelBackUntilItsButtonIsPressedAndShowsOnceALevel) {
    StartLevel(11);
    Play("tap 0.1 0.1\ndrag 0.1 0.5 0.9 0.5 0.2\nwait 1");
    EXPECT_TRUE(Map().IsVisible());
    EXPECT_EQ(State("phase"), "READY_TO_PLAY");

    // Closing the map is not yet the start of play: the phase stays READY_TO_PLAY until the player
    // moves on.
    Play("enter");
    EXPECT_FALSE(Map().IsVisible());
    EXPECT_EQ(State("phase"), "READY_TO_PLAY");
    EXPECT_GT(Camera::Main()->farClip, 10);
    EXPECT_EQ(Map().Object().Child("Chunks").ChildCount(), 0);

    // Level 11 is due but has had its map, so starting it again shows none. 99'995 ends in 5 like
    // 15. INT_MAX - 2 is 2147483645 and ends in 5 too, yet no map is expected so close to the
    // limit of int.
    for (const auto& [level, shows] :
         {std::pair{11, false}, {15, true}, {16, false}, {99'995, true}, {INT_MAX - 2, false}}) {
        StartLevel(level);
        EXPECT_EQ(Map().IsVisible(), shows) << level;
    }
    // Level 21 is due, but the bonus level that replaces it at once must not leave its map on
    // show.
    Play("enter\nconsole level 21\nconsole bonus 1\nwait 2");
    EXPECT_FALSE(Map().IsVisible());
}

TEST_F(RoadMapTest, ItsMarkersAndItsBarKeepClearOfTheInsets) {
    options.size = {576, 1280};
    options.safeInsets = {.top = 60, .bottom = 30};
    StartLevel(15);
    const SceneObject& canvas = Map().Object().Child("_Canvas");
    // The upper offset is negative because it runs down from the top edge: an inset of 60 gives
    // -60.
    EXPECT_FLOAT_EQ(canvas.Child("LostMarkers").GetRect().OffsetMin().y, 30);
    EXPECT_FLOAT_EQ(canvas.Child("LostMarkers").GetRect().OffsetMax().y, -60);
    // Where the banner of the other screens shows.
    EXPECT_FLOAT_EQ(canvas.Child("BottomBar/Wordmark").GetRect().AnchoredPosition().y, 32 + 30);
}

// At the first two maps the path runs straight up, and the next level stands just above the current one.
TEST_F(RoadMapTest, ThePinPointsAtTheCurrentLevelAndCoversNoOtherAsItHovers) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{576, 1280}}) {
        options.size = size;
        Restart();
        // Where there is room above, the pin must be centred to within a pixel. At levels 3 and 7
        // it may lean aside, as long as its tip stays over the button's upper half.
        for (const auto& [level, roomAbove] : {std::pair{3, false}, {7, false}, {11, true}, {15, true}}) {
            SCOPED_TRACE(fmt::format("level {} at {}x{}", level, size.x, size.y));
            StartLevel(level);
            std::vector<const SceneObject*> others = Buttons();
            const auto current = std::ranges::find(
                others, level, [](const SceneObject* button) { return button->Get<RoadMapLevelButton>().GetNumber(); });
            ASSERT_NE(current, others.end());
            // Taken before the erase, which invalidates the iterator but not the scene object
            // behind it.
            const SceneObject& button = **current;
            others.erase(current);
            const Rect top = ObjectView::ScreenRect(button.Child("Top"));
            const Vec2 center = ObjectView::ScreenCenter(button);
            // Eight samples a quarter of a second apart follow the hovering pin for two seconds.
            for (int sample = 0; sample < 8; ++sample) {
                Play("wait 0.25");
                const Rect pin = ObjectView::ScreenRect(ObjectView::Require("PlayerMarker/Pin"));
                const Vec2 tip{pin.Center().x, pin.min.y};
                EXPECT_TRUE(tip.x > top.min.x && tip.x < top.Max().x) << "the tip is beside the button, at " << tip.x;
                EXPECT_TRUE(tip.y > center.y && tip.y < top.Max().y) << "the tip is not over the button, at " << tip.y;
                if (roomAbove) EXPECT_NEAR(tip.x, center.x, 1);
                for (const SceneObject* other : others) {
                    EXPECT_FALSE(Overlap(pin, ObjectView::ScreenRect(other->Child("Top"))))
                        << "over level " << other->Get<RoadMapLevelButton>().GetNumber();
                }
            }
        }
    }
}

TEST_F(RoadMapTest, ScrollsThroughPooledSegmentsAndLeadsBackToTheLevel) {
    StartLevel(15);
    const Vec2 home = Map().CurrentLevelScreenPoint();
    const auto& wayBack = Map().Object().Child<CanvasGroup>("_Canvas/LostMarkers/Bottom");
    // With the current level in view the way back must let touches through to the map.
    EXPECT_FALSE(wayBack.blocksRaycasts);

    for (int i = 0; i < 4; ++i) Play("drag 0.1 0.1 0.1 0.8 0.2\nwait 2");
    const std::vector<RoadMapChunk*> chunks = Map().Object().FindAllInChildren<RoadMapChunk>();
    EXPECT_THAT(chunks.size(), testing::AnyOf(2, 3));
    for (const RoadMapChunk* chunk : chunks) {
        // Chunk 0 ends at level 10 and chunk 4 at level 50, so a last level above 40 means that
        // the drags went at least three chunks past that of level 15.
        const int lastLevel = 10 * (chunk->GetIndex() + 1);
        EXPECT_GT(lastLevel, 40);
        EXPECT_TRUE(chunk->GetButton(lastLevel)->Child("Top/Locked").IsActive());
        EXPECT_EQ(chunk->Object().Child<MeshRenderer>("Ground").material->color,
                  RoadMapManager::instance->GetWorld(lastLevel).RoadMapColor());
    }

    Play("tap LostMarkers/Bottom/Button\nwait 1");
    EXPECT_LT(glm::distance(Map().CurrentLevelScreenPoint(), home), 1);
    EXPECT_EQ(wayBack.alpha, 0);
}

TEST_F(RoadMapTest, EveryTenLevelsHaveTheirWorldWhoseColoursEvenPooledWallsAndTheLevelsLabelTake) {
    const std::vector<std::tuple<const char*, int, const char*>> cases{
        {"level", 10, "meadow"}, {"level", 11, "beach"},  {"level", 60, "twilight"},
        {"bonus", 1, "bonus"},   {"level", 62, "meadow"}, {"challenge", 1, "challenge"}};
    // Levels 10 and 11 lie on either side of a change of world. Level 62 is meadow again after
    // twilight at 60, so the worlds repeat.
    for (const auto& [kind, number, name] : cases) {
        Load(kind, number);
        const RoadMapManager::World& world = *RoadMapManager::instance->GetCurrentWorld();
        EXPECT_EQ(world.name, name);
        EXPECT_EQ(Camera::Main()->backgroundColor, world.backgroundColor);
        // Pooled walls may still wear the colour of an earlier case, so each one is checked.
        for (const MeshRenderer* wall : Part("Walls")->FindAllInChildren<MeshRenderer>()) {
            ASSERT_EQ(wall->material->color, world.extraColors[0]) << name;
        }
        EXPECT_EQ(ObjectView::Require("LevelNumberIndicator/Text").Get<Text>().color, world.uiColor) << name;
    }
}

TEST_F(RoadMapTest, TheConsoleStepsThroughWorldsAndReplacesTheEditors) {
    options.settings = {"app.developmentBuild=true"};
    Play("enter");
    EXPECT_EQ(WorldName(), "editor");
    // Each command starts from the world the one before left: twilight is the last, so nextenv
    // wraps round to meadow.
    for (const auto& [command, name] :
         {std::pair{"previousenv", "twilight"}, {"nextenv", "meadow"}, {"env 2", "desert"}}) {
        Play(fmt::format("console {}\nenter", command));
        EXPECT_EQ(WorldName(), name);
    }
}

}  // namespace
}  // namespace Daub

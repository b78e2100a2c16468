/*
 * Checks of the camera against loaded mazes, mostly by projecting world points into the viewport,
 * where 0.5 is the middle. The tests load a level, disturb the view through the window size,
 * events or a shake, let game time pass with Play, and then compare the projection or position
 * with a limit or an earlier reading. Readings of the undisturbed view have to be taken before the
 * disturbance.
 */
#include "game/camera/camera_controller.h"

#include "engine/core/display.h"
#include "framework/skins/skins_events.h"
#include "tests/support/maze_test.h"

namespace Daub {
namespace {

using CameraTest = MazeTest;

TEST_F(CameraTest, TheWidestAndTheTallestMazesLeaveRoomForTheHud) {
    for (const int level : {1, 10, 54}) {
        Load("level", level);
        const Vec2i size = Maze().GetMap().Size();
        // These two cells lie diagonally just outside the map, so the limits cover the border too.
        for (const Vec2i corner : {Vec2i(-1), size}) {
            const Vec3 point = Camera::Main()->WorldToViewport(CellToWorld(size, corner, 0.6F));
            EXPECT_LT(std::abs(point.x - 0.5F), 0.45F) << "level " << level;
            EXPECT_LT(std::abs(point.y - 0.5F), 0.41F) << "level " << level;
        }
    }
}

TEST_F(CameraTest, KeepsTheMazeInViewWhenTheWindowIsNarrowed) {
    Load("level", 54);
    Display::Current().size = {432, 960};
    // The camera needs time to run before it can answer the new window size.
    Play("wait 0.1");
    const Vec2i size = Maze().GetMap().Size();
    EXPECT_LT(Camera::Main()->WorldToViewport(CellToWorld(size, size, 0.6F)).x, 0.97F);
}

TEST_F(CameraTest, ReturnsToTheLevelsViewAfterAPreviewAShakeAndAnOcclusion) {
    Load("level", 5);
    Camera& camera = *Camera::Main();
    const Vec3 ball = Ball().Object().Position();
    const Vec3 framed = camera.WorldToViewport(ball);
    const float farClip = camera.farClip;

    EventManager::Call(Events::Skins::SkinPreviewStart{"ball"});
    Play("wait 0.3");
    // The preview brings the ball to the middle of the width and close to the camera.
    EXPECT_NEAR(camera.WorldToViewport(ball).x, 0.5, 0.01);
    EXPECT_LT(camera.WorldToViewport(ball).z, 8);
    EventManager::Call<Events::Skins::SkinPreviewEnd>();
    Play("wait 0.3");
    camera.Object().Get<CameraController>().Shake(1, 0.5F);
    Play("wait 0.1");
    EXPECT_GT(glm::distance(camera.WorldToViewport(ball), framed), 0.005);
    Play("wait 0.8");
    EXPECT_LT(glm::distance(camera.WorldToViewport(ball), framed), 0.001);

    EventManager::Call<Events::UI::WorldOccluded>();
    // The second call checks that occlusions are not counted: a single end event must restore the
    // far clip, and the repeat must not overwrite the remembered value with the shortened one.
    EventManager::Call<Events::UI::WorldOccluded>();
    EXPECT_LT(camera.farClip, 2);
    EventManager::Call<Events::UI::WorldNoLongerOccluded>();
    EXPECT_EQ(camera.farClip, farClip);
}

TEST_F(CameraTest, ALevelStartEndsTheSwingBackToTheLastLevelsView) {
    Load("level", 10);
    const Vec3 framed = Camera::Main()->Object().Position();
    Load("level", 1);
    Play("console level 10\nwait 0.15");
    EventManager::Call<Events::Skins::SkinPreviewEnd>();
    Play("enter");
    // Exact equality, because a swing still running after the start would leave the camera
    // slightly off.
    EXPECT_EQ(Camera::Main()->Object().Position(), framed);
}

}  // namespace
}  // namespace Daub

/*
 * Spawns widgets one at a time on a canvas, lets a known number of frames pass and compares scale,
 * angle, text or mesh with values worked out beforehand. Show has already run two frames when it
 * returns, which the exact timings have to allow for. Pointer input goes in screen pixels, while
 * sizes and positions are in canvas units.
 */
#include "framework/common_ui/ui_outline.h"
#include "framework/core/ui/countdown.h"
#include "framework/core/ui/fps_meter.h"
#include "framework/core/ui/image_ppu_modifier.h"
#include "framework/core/ui/rounded_image.h"
#include "framework/core/ui/safe_area_indicator.h"
#include "framework/core/ui/tiled_texture_raw_image.h"
#include "framework/core/ui/toggle_button.h"
#include "framework/core/ui/ui_decorations.h"
#include "game/scenes/kit/kit.h"
#include "tests/support/framework_test.h"
#include "tests/support/ui_pointer.h"

namespace Daub {
namespace {

using Importance = AnimatedUiElement::Importance;

class WidgetsTest : public WithPointer<FrameworkTest> {
protected:
    SceneObject& Show(const Node& widget) {
        SceneObject& shown = OverlayCanvas("Canvas", 0, {widget}).Spawn().ChildAt(0);
        Step(2);
        return shown;
    }
};

TEST_F(WidgetsTest, AnImportantElementPulsesAfterItHasAppearedAndAPressRestartsThePulse) {
    SceneObject& button = Show(PushButton("Go", "GO").Do(PopIn(Importance::HIGH)));
    const auto scaleAfter = [&](double seconds) {
        RunFor(seconds);
        return button.LocalScale().x;
    };
    button.Get<AnimatedUiElement>().Appear();
    // Appearing starts from nothing, even though the button was already on the screen.
    EXPECT_EQ(button.LocalScale().x, 0);
    EXPECT_EQ(scaleAfter(1.3), 1);
    button.Get<AnimatedUiElement>().SetImportance(Importance::HIGH);
    // A copy that is made and destroyed at once must not stop the pulse of the original.
    button.Instantiate(button.Parent()).DestroyNow();
    EXPECT_NEAR(scaleAfter(0.21), 1.1, 0.01);
    // One period of about 1.35 seconds after the peak before it.
    EXPECT_NEAR(scaleAfter(1.35), 1.1, 0.01);

    Finger(TouchPhase::BEGAN, {270, 480});
    // No pulse runs while the finger is down: the button stays at its pressed size for the full
    // two seconds.
    EXPECT_FLOAT_EQ(scaleAfter(2), 0.9F);
    Finger(TouchPhase::ENDED, {270, 480});
    EXPECT_FLOAT_EQ(scaleAfter(0.9), 1);
    // The peak comes about 1.16 seconds after the release, counted anew and not from the earlier
    // pulses.
    EXPECT_NEAR(scaleAfter(0.26), 1.1, 0.01);
}

TEST_F(WidgetsTest, TheWiggleComesBackToRestInEveryLoop) {
    SceneObject& icon = Show(Icon("Gift", "gift", 64).Do(PopIn()));
    icon.Get<AnimatedUiElement>().SetImportance(Importance::SUPER);
    // Late enough for several loops to have passed, so an angle left over from each would have
    // added up.
    RunFor(14.49);
    EXPECT_NEAR(DeltaAngle(0, icon.LocalEulerAngles().z), 5, 0.2);
    EXPECT_NEAR(icon.LocalScale().x, 1.075, 0.001);
    // DeltaAngle is needed because an angle just under zero may read as almost 360.
    RunFor(0.85);
    EXPECT_NEAR(DeltaAngle(0, icon.LocalEulerAngles().z), 0, 0.01);
}

TEST_F(WidgetsTest, APressAtTheVeryEdgeClicksAlthoughTheButtonShrinks) {
    int clicks = 0;
    Show(PushButton("Go", "GO").OnClick([&] { ++clicks; }));
    // Both ends are the same point, so this is a press held for 20 frames. The button shrinks to
    // 0.9 meanwhile and its edge moves inward past the finger, but the click must still count.
    Drag({374, 480}, {374, 480}, 20);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ASwitchAndItsCopyEachToggleOnce) {
    SceneObject& original = Show(ToggleSwitch("Switch"));
    SceneObject& copy = original.Instantiate(original.Parent());
    // A second Init must not subscribe the copy to its button twice, or one tap would toggle it on
    // and straight off again.
    copy.Get<ToggleButton>().Init();
    Tap(copy);
    EXPECT_TRUE(original.Get<ToggleButton>().IsOn());
    EXPECT_FALSE(copy.Get<ToggleButton>().IsOn());
    EXPECT_EQ(copy.Child<Text>("Text").text, "OFF");
    // When off, the knob sits 20 units in from the left edge, measured from the centre.
    EXPECT_EQ(copy.Child("Toggle").LocalPosition().x, 20 - copy.GetRect().Size().x / 2);
}

TEST_F(WidgetsTest, DecorationsSweepTurnAndReturn) {
    const Node light = Group("Effect", {Group("Light", {20, 100}).Rotation({0, 0, -30})}).With<LightEffect>();
    SceneObject& box = Show(Group("Box", {200, 50}, {light, Rays("Rays", 100).Rotation({0, 0, 10})}));
    const UiRect& strip = box.Child("Effect/Light").GetRect();
    // Turned by 30 degrees, the 20 by 100 strip is 20 cos 30 + 100 sin 30 = 67.32 wide. Half of
    // that, 33.66, beyond the box's half width of 100 puts it just out of sight at either end.
    EXPECT_NEAR(strip.AnchoredPosition().x, -133.66, 0.01);
    RunFor(2);
    EXPECT_NEAR(strip.AnchoredPosition().x, 133.66, 0.01);
    EXPECT_LT(DeltaAngle(10, box.Child("Rays").LocalEulerAngles().z), -30);
    // Switching the box off must put the rays back at their starting angle of 10.
    box.SetActive(false);
    EXPECT_NEAR(box.Child("Rays").LocalEulerAngles().z, 10, 0.01);
}

TEST_F(WidgetsTest, TheHeartBeatsTwiceEverySecond) {
    const SceneObject& badge = Show(Node("Badge").Size({40, 40}).With<HeartbeatAnimation>());
    std::vector<int> peaks;
    // Starts at 3 because Show took the first two frames. The beats are 12 frames apart and the
    // pair returns after 60.
    for (int frame = 3; frame <= 120; ++frame) {
        Step();
        if (badge.LocalScale().x > 1.099F) peaks.push_back(frame);
    }
    EXPECT_THAT(peaks, testing::ElementsAre(24, 36, 84, 96));
}

TEST_F(WidgetsTest, TheSafeAreaFrameAndTilesFollowTheirSurroundings) {
    Display::Current().size = {1152, 2560};
    Display::Current().safeInsets = {.top = 90, .bottom = 30};
    const UiRect& frame = Show(Node("Frame").Pivot(Vec2(0)).At(Vec2(0), Vec2(0)).With<SafeAreaIndicator>()).GetRect();
    // Here a canvas unit is two pixels. The bottom inset of 30 gives 15, and the height is (2560 -
    // 90 - 30) / 2 = 1220.
    EXPECT_EQ(frame.AnchoredPosition(), Vec2(0, 15));
    EXPECT_EQ(frame.Size(), Vec2(576, 1220));

    const SceneObject& tiles = Show(Node("Tiles").Size({600, 100}).With<RawImage>().With<TiledTextureRawImage>());
    EXPECT_EQ(tiles.Get<RawImage>().uvRect.size, Vec2(3, 1));
}

TEST_F(WidgetsTest, TheFrameMeterGoesOnAfterItWasHidden) {
    SceneObject& meter = Show(Label("Meter").With<FpsMeter>());
    RunFor(1);
    EXPECT_EQ(meter.Get<Text>().text, "60");
    // Hiding the object must not end the measuring for good.
    meter.SetActive(false);
    meter.SetActive(true);
    // Frames of 1/300 second, for which the meter shows 120.
    Step(400, 1.0 / 300);
    EXPECT_EQ(meter.Get<Text>().text, "120");
}

TEST_F(WidgetsTest, AClockLeavesOutWholeDaysAndStopsAtZero) {
    auto& clock = Show(Label("Clock")).Get<Text>();
    // 25 hours and 3 minutes lose their whole day and show 01:03:00. One tick less than a minute
    // is rounded down to 59 seconds, and time already past stays at zero.
    for (const auto& [left, shown] : std::vector<std::pair<Ticks, std::string>>{
             {25 * TICKS_PER_HOUR + 3 * TICKS_PER_MINUTE, "In 01:03:00"},
             {TICKS_PER_MINUTE - 1, "In 00:00:59"},
             {-TICKS_PER_HOUR, "In 00:00:00"},
         }) {
        Countdown::Write(clock, left, "In ");
        EXPECT_EQ(clock.text, shown);
    }
}

TEST_F(WidgetsTest, CornersFollowTheSize) {
    const Node outline = RoundedSkinLayer("Outline", {}).Size({400, 200}).With<RoundedOutline>("..");
    SceneObject& box = Show(RoundedSkinLayer("Box", {})
                                .Size({300, 100})
                                .Child(outline)
                                .With<RoundedImage>(0.5F)
                                .With<ImagePpuModifier>(2.0F));
    const auto& image = box.Get<Image>();
    EXPECT_FLOAT_EQ(image.pixelsPerUnitMultiplier, 4);
    // The outline is 200 high against the box's 100, so it needs half the multiplier for the same
    // roundness.
    EXPECT_FLOAT_EQ(box.Child<Image>("Outline").pixelsPerUnitMultiplier, 2);
    // The modifier doubles the density of the sprite that is shown and leaves the assigned one as
    // it was.
    EXPECT_EQ(image.ShownSprite().pixelsPerUnit, 2 * image.sprite.pixelsPerUnit);
    box.Get<RoundedImage>().SetRoundness(-1);
    // A negative roundness ends in a large but finite multiplier, not in one that is negative or
    // infinite.
    EXPECT_FLOAT_EQ(image.pixelsPerUnitMultiplier, 2000);
}

TEST_F(WidgetsTest, AnOutlineIsOneClosedStrip) {
    auto& outline = Show(Group("Box", {300, 100}).With<UiOutline>()).Get<UiOutline>();
    outline.cornerRadius = 80;
    outline.outlineWidth = 20;
    const auto build = [&] {
        UiMesh mesh;
        outline.BuildMesh(mesh);
        return mesh;
    };
    const UiMesh outer = build();
    ASSERT_EQ(outer.vertices.size(), 18);
    // A strip of 18 vertices has 16 triangles, two fewer than its vertices.
    EXPECT_EQ(outer.indices.size(), 16 * 3);
    // The radius of 80 is held to half the height, 50, which puts the corner's centre at x = -150
    // + 50 = -100. The width of 20 then lies outside the box: -50 - 20 = -70.
    EXPECT_LT(glm::distance(outer.vertices[1].position, Vec2(-100, -70)), 0.01);
    EXPECT_NEAR(outer.vertices[8].uv.x, 0.5, 0.001);
    EXPECT_EQ(outer.vertices[17].uv, Vec2(1, 1));

    outline.outlineType = UiOutline::Type::INNER;
    outline.fillCenter = true;
    const UiMesh inner = build();
    // Filling the centre adds another 16 triangles to the strip.
    EXPECT_EQ(inner.indices.size(), 32 * 3);
    // An inner outline grows inward, so its inner edge is at -150 + 20 = -130.
    EXPECT_LT(glm::distance(inner.vertices[0].position, Vec2(-130, 0)), 0.01);
}

}  // namespace

}  // namespace Daub

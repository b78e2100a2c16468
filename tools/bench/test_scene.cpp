/*
 * Builds one fixed scene and puts it to two uses: a scenario that Bench measures against a frame
 * budget, and a window in which a person can try the widgets. Blocks, Ball, Model and Controls
 * each return a tree of nodes that is not yet in the world, and SpawnTestScene joins these trees
 * and spawns them. Both callers make an Engine before they spawn anything. The motion comes from
 * Turning, the trail and the particles.
 */
#include "tools/bench/test_scene.h"

#include "app/frame_pacer.h"
#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/files/temp_dir.h"
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/meshes.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/slider.h"
#include "engine/window/window.h"
#include "game/scenes/kit/kit.h"
#include "tools/bench/bench.h"
#include "tools/bench/yardstick.h"

namespace Daub {
namespace {

const Vec2i BLOCK_GRID{20, 30};
constexpr Color BACKGROUND = Color::Hex(0xBFE6FF);
constexpr Color SLAB = Color::Hex(0xF7F3EA);
constexpr Color SLATE = Color::Hex(0x3D4366);
constexpr Color PAINT = Color::Hex(0xFF4F9A);

// The angle is worked out from the clock instead of being added to, so the frame rate does not
// change the speed: with 2 seconds per turn, 0.5 s gives 90 degrees. It overwrites all of its
// object's local rotation, so any tilt belongs on a parent.
template <int SECONDS_PER_TURN>
class Turning final : public Component {
    void Update() override { Object().SetLocalEulerAngles({0, Time::Now() * 360 / SECONDS_PER_TURN, 0}); }
};

Node Blocks() {
    // Made once, outside the loops, so that all 600 blocks share one mesh and three materials.
    const auto box = Share(Meshes::Box());
    const std::array floors{Materials::Lit(SLATE), Materials::Lit(PAINT)};
    const auto wall = Materials::Lit(SLAB);
    Node blocks("Blocks");
    for (int x = 0; x < BLOCK_GRID.x; ++x) {
        for (int z = 0; z < BLOCK_GRID.y; ++z) {
            // Steps to the nearest edge, 0 on the border itself: x = 3, z = 10 gives min(3, 10,
            // 16, 19) = 3.
            const int ring = std::min({x, z, BLOCK_GRID.x - 1 - x, BLOCK_GRID.y - 1 - z});
            // Even rings are walls and odd ones floor. The outermost wall is unbroken; the inner
            // ones have a gap wherever x + z divides by 7, as at x = 2, z = 5 in ring 2.
            const bool isWall = ring % 2 == 0 && (ring == 0 || (x + z) % 7 != 0);
            // Centres the grid on the origin: x runs from -9.5 to 9.5 and z from -14.5 to 14.5.
            const Vec2 place = Vec2(x, z) + 0.5F - Vec2(BLOCK_GRID) * 0.5F;
            blocks.Child(Node("Block")
                             .Position({place.x, isWall ? 0.3F : -0.3F, place.y})
                             .Scale({1, 0.6F, 1})
                             .With<MeshRenderer>(box, isWall ? wall : floors[ring == 1 ? 1 : 0]));
        }
    }
    return blocks;
}

Node Ball() {
    Node ball("Ball");
    ball.Position({0, 1.5F, 6}).With<MeshRenderer>(Share(Meshes::Sphere(0.8F)), Materials::Glossy(Theme::KEY));
    ball.Set<TrailRenderer>([](TrailRenderer& trail) {
        trail.lifetime = 0.5F;
        trail.startWidth = 1.3F;
        trail.startColor = Theme::KEY;
        trail.endColor = Theme::KEY.WithAlpha(0.3F);
    });
    ball.Set<ParticleSystem>([](ParticleSystem& drops) {
        drops.ratePerSecond = 150;
        drops.startSpeed = {1, 3};
        drops.startSize = {0.2F, 0.5F};
        drops.randomColors = {Theme::KEY, PAINT, Theme::GEM};
        drops.sizeOverLife = Curve({{0, 1}, {1, 0, -2}});
    });
    // The ball sits 6 units from the node that turns, so it is carried round a circle of that
    // radius every 2 seconds, which draws out its trail.
    return Node("Orbit", {ball}).Position({0, 0, 4}).With<Turning<2>>();
}

Node Model() {
    MeshBuilder model;
    // Each part brings its own colour into a single mesh, so one MeshRenderer draws all three.
    model.Add(Meshes::RoundedBox({110, 40, 110}, 14), {.position = {0, -50, 0}, .color = PAINT})
        .Add(Meshes::Torus(56, 9), {.position = {0, -16, 0}, .color = Theme::GEM})
        .Add(Meshes::Extrude(Meshes::StarOutline(5, 62, 32), 26, 8), {.position = {0, 30, 0}, .color = Theme::KEY});
    // The tilt is on the outer node because Turning would overwrite it on the inner one.
    return Node("Model", {Node("Star").With<MeshRenderer>(model.Build(), Materials::Glossy()).With<Turning<9>>()})
        .Rotation({-20, 0, 0});
}

Node Controls() {
    const auto logClicks = [](Button& button) { button.onClick.Add([] { Log::Info("The button was clicked"); }); };
    const auto logValues = [](Slider& slider) {
        slider.onValueChanged.Add([](float value) { Log::Info("The slider is at {:.2f}", value); });
    };
    // At 1.5 times its size the model's 110-wide base takes 165 of the well's 168, and more across
    // its corners as it turns, so the mask is needed to keep it inside.
    return Panel("Panel", {528, 320}, {"Test scene"},
                 {
                     Well("Window", {168, 216}, {Model().Position({0, -40, 0}).Scale(1.5F)})
                         .AtLeft(24, -24)
                         .With<RectMask>(),
                     ProgressBar("Progress", {280, 32}, Theme::GO, 0.7F).At({96, 64}),
                     SliderBar("Slider", 256).At({96, 0}).Set<Slider>(logValues),
                     PushButton("Button", "Play").At({96, -88}).Set<Button>(logClicks),
                 })
        .AtBottom(Theme::SCREEN_MARGIN);
}

const Scenario TEST_SCENE("test-scene", [](Bench& bench) {
    // Declared before the engine so that the folder outlives it.
    const TempDir dataDir;
    Engine engine({.dataDir = dataDir.Path(), .seed = 1});
    SpawnTestScene();
    bench.Measure(engine, {.drawCalls = 40, .yardsticks = 1.5, .updateMs = 0.5, .allocations = 0});
});

}  // namespace

void SpawnTestScene() {
    Node("Camera")
        .Position({0, 41, -14})
        .Rotation({78, 0, 0})
        .Set<Camera>([](Camera& camera) { camera.backgroundColor = BACKGROUND; })
        .Spawn();
    UiCamera().Spawn();
    Node("World", {Node("Sun").Rotation({55, 30, 0}).With<Light>(), Blocks(), Ball()}).Spawn();
    MainCanvas({Controls()}).Spawn();
}

// The locals are destroyed in reverse, so the renderer goes before the window it draws to, and the
// engine before its data folder.
void ShowTestScene() {
    const TempDir dataDir;
    Engine engine({.dataDir = dataDir.Path()});
    Window window({.size = BENCH_SIZE, .title = "Daub test scene"});
    Renderer renderer;
    FramePacer pacer;
    SpawnTestScene();
    // Events are pumped between the end of a frame and the close check, so a request to close ends
    // the loop without one more frame.
    for (bool isShown = false; !window.IsCloseRequested(); window.PumpEvents()) {
        engine.Update(pacer.Lap());
        renderer.Draw();
        renderer.Present(window.PixelSize(), window.PictureArea());
        window.Swap();
        // What the pointer does before this is aimed at a picture that nobody has seen.
        if (!std::exchange(isShown, true)) Log::Info("The test scene is shown");
        engine.EndFrame();
        pacer.WaitForNextFrame(Display::Current().targetFrameRate);
    }
}

}  // namespace Daub

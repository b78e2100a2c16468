/*
 * Draws small scenes into an offscreen window and compares pixels of the captured picture with
 * colours worked out by hand. A test spawns its objects, calls Draw, which steps the engine,
 * renders and captures, and then asks about places given in world units. Draw calls, resident
 * resources and the list of draw states are checked next to the picture, since sharing and caching
 * must not change what is seen. The grey pass tests add a second camera to the same fixture.
 */
#include "engine/render/renderer.h"

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/display.h"
#include "engine/mesh/meshes.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/draw_state.h"
#include "engine/render/screen_capture.h"
#include "engine/render/screen_pass.h"
#include "engine/render/shader_warm_up.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/window/window.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

// The camera sees x and y from -50 to 50, one pixel a unit.
class RendererTest : public EngineTest {
protected:
    static constexpr int SIDE = 100;

    RendererTest() {
        Display::Current().size = Vec2i(SIDE);
        camera.orthographic = true;
        // This is half the height of the view, so 100 units fall on 100 pixels.
        camera.orthographicSize = SIDE / 2.0F;
    }

    Node Square(Color color, Vec3 position, float side = 20, Blend blend = Blend::OPAQUE) {
        return Node("Square").Position(position).Scale(side).With<MeshRenderer>(
            quad, Materials::Unlit(color, nullptr, blend));
    }
    static Node Flat(Color color, Vec2 position, float side) {
        return Node("Flat").Size(Vec2(side)).At(position).Set<Image>([color](Image& image) { image.color = color; });
    }
    void SpawnCanvas(std::vector<Node> children) {
        Node("Canvas", std::move(children)).Set<Canvas>([this](Canvas& canvas) { canvas.camera = camera; }).Spawn();
    }

    void Draw() {
        Step();
        renderer.Draw();
        picture = renderer.Capture();
    }
    // Rows count down from the top, so y is flipped: (0, 30) is pixel (50, 20).
    Color At(int x, int y) const { return Textures::PixelAt(picture, {SIDE / 2 + x, SIDE / 2 - y}); }
    testing::AssertionResult Shows(int x, int y, Color expected) const {
        const Color seen = At(x, y);
        const Color off = seen - expected;
        // Alpha is left out, and 0.03 allows about 7 steps of 255 for blending and rounding.
        if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03F) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    // Members are made in this order and destroyed in reverse, so the window is there for as long
    // as the renderer is. The constructor's body runs after all of them and can already use the
    // camera.
    Window window{{.size = Vec2i(SIDE), .offscreen = true}};
    Renderer renderer;
    Camera& camera = Node("Camera").Position({0, 0, -100}).With<Camera>().Spawn().Get<Camera>();
    std::shared_ptr<Mesh> quad = Share(Meshes::Quad());
    Texture picture;
};

TEST_F(RendererTest, NearThingsHideFarOnesAndBlendedOnesGoBackToFront) {
    // The camera stands at z -100, so a smaller z is nearer. The green square is spawned first but
    // must be drawn last: half red over blue is (0.5, 0, 0.5), and half green over that is (0.25,
    // 0.5, 0.25).
    Square(GREEN.WithAlpha(0.5F), {-30, 0, 1}, 20, Blend::TRANSPARENT).Spawn();
    Square(RED.WithAlpha(0.5F), {-30, 0, 2}, 20, Blend::TRANSPARENT).Spawn();
    Square(RED, {0, 30, 0}).Spawn();
    Square(GREEN, {0, 30, 5}, 30, Blend::ADDITIVE).Spawn();
    Square(BLUE, {0, 0, 10}, 90).Spawn();
    Square(RED, {30, 0, 0}).Rotation({0, 180, 0}).Spawn();
    // A negative scale reverses the winding, which must not be taken for a back face.
    Square(RED, {0, -30, 0}).Scale({-20, 20, 1}).Spawn();
    Draw();
    EXPECT_TRUE(Shows(-30, 0, {0.25F, 0.5F, 0.25F}));
    EXPECT_TRUE(Shows(0, 30, RED));
    // The red square ends 10 from its centre and the additive one 15, so here green is added to
    // blue.
    EXPECT_TRUE(Shows(12, 30, {0, 1, 1}));
    EXPECT_TRUE(Shows(30, 0, BLUE)) << "a back face is not drawn";
    EXPECT_TRUE(Shows(0, -30, RED)) << "a mirrored one is";
}

TEST_F(RendererTest, CamerasDrawTheirLayersInOrderAndWithinTheirPlanes) {
    Node("Later")
        .Position({0, 0, -100})
        .Set<Camera>([](Camera& later) {
            later.order = 1;
            later.clearsColor = false;
            later.layers = MaskOf(Layer::UI);
        })
        .Spawn();
    camera.backgroundColor = BLUE;
    // It is farther away than the red square and still shows, because what the first camera drew
    // does not hide things from the second.
    Square(GREEN, {0, 0, 50}).OnLayer(Layer::UI).Spawn();
    Square(RED, Vec3(0), 60).Spawn();
    Draw();
    EXPECT_TRUE(Shows(0, 0, GREEN));
    EXPECT_TRUE(Shows(20, 0, RED));
    EXPECT_TRUE(Shows(40, 0, BLUE));

    // The red square is 100 away and is now cut off, which leaves one call, for the UI square of
    // the other camera.
    camera.farClip = 1.1F;
    Draw();
    EXPECT_TRUE(Shows(20, 0, BLUE));
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(RendererTest, EqualMeshesTakeOneCallWhateverTheirColours) {
    const SceneObject& original = Square(RED, {-40, 0, 0}, 2).Spawn();
    original.Get<MeshRenderer>().OwnMaterial();
    // Twenty to a row, with x from -30 to 46 and y from 0 to 36, so the last copy is the one
    // looked at below at (46, 36).
    for (int i = 0; i < 200; ++i) original.Instantiate().SetPosition({i % 20 * 4 - 30, i / 20 * 4, 0});
    SceneObject& odd = original.Instantiate();
    odd.SetPosition({0, -20, 0});
    odd.Get<MeshRenderer>().OwnMaterial()->color = GREEN;
    Draw();
    EXPECT_EQ(renderer.DrawCalls(), 1);
    EXPECT_TRUE(Shows(-40, 0, RED));
    EXPECT_TRUE(Shows(46, 36, RED));
    EXPECT_TRUE(Shows(0, -20, GREEN));
}

TEST_F(RendererTest, ChangedResourcesAreRenewedAndDeadOnesReleased) {
    // v runs down from the top: red, for v below 0.5, shows at y 10.
    auto texture = Textures::Generate(Vec2i(8), [](Vec2 uv) { return uv.y < 0.5F ? RED : BLUE; });
    SceneObject& square = Square({}, Vec3(0), 40).Spawn();
    square.Get<MeshRenderer>().material->texture = texture;
    Draw();
    EXPECT_TRUE(Shows(0, 10, RED));
    EXPECT_TRUE(Shows(0, -10, BLUE));

    // The pixels are changed in place, in the same texture object, and the raised revision marks
    // them as new. White lets the green of the vertices through unchanged.
    std::fill(texture->pixels.begin(), texture->pixels.end(), 255);
    ++texture->revision;
    for (MeshVertex& vertex : quad->vertices) vertex.color = GREEN;
    ++quad->revision;
    Draw();
    EXPECT_TRUE(Shows(0, 10, GREEN));
    // One mesh and one texture: the renewed ones have taken the place of the old.
    EXPECT_EQ(renderer.ResidentResources(), 2);

    // The square's material also holds the texture and its renderer the mesh, so all three owners
    // have to let go. Destroy takes effect in the Step within Draw.
    square.Destroy();
    quad = nullptr;
    texture = nullptr;
    Draw();
    EXPECT_EQ(renderer.ResidentResources(), 0);
}

TEST_F(RendererTest, LightShadesShapesAndFogSwallowsThem) {
    // Turned by 90 degrees, the light shines along +x and falls on the left side. The direction
    // halfway between it and the viewer meets the ball of radius 40 at 40 * 0.707 = 28 left of the
    // centre.
    Node("Sun").Rotation({0, 90, 0}).With<Light>().Spawn();
    Node("Ball").With<MeshRenderer>(Share(Meshes::Sphere(40)), Materials::Glossy(RED)).Spawn();
    Draw();
    EXPECT_GT(At(-15, 0).r, At(15, 0).r + 0.1F);
    EXPECT_GT(At(-28, 0).g, 0.4F) << "the highlight lies halfway between the light and the viewer";
    EXPECT_LT(At(0, 0).g, 0.05F);

    camera.orthographic = false;
    // The ball's front is 60 from the camera, beyond the end of the fog, so nothing of its red is
    // left.
    Atmosphere::Current() = {.fog = true, .fogColor = BLUE, .fogStart = 10, .fogEnd = 50};
    Draw();
    EXPECT_TRUE(Shows(0, 0, BLUE));
}

TEST_F(RendererTest, ModelsInACanvasFollowItsOrderAndClip) {
    Square(Colors::WHITE, {0, 0, -50}, 100).Spawn();
    // The model in the mask is 80 wide, but only the mask's 60 are seen, so x 35 shows the blue
    // below. The small green flat at (0, -40) overlaps neither of the last two models. It comes
    // between them in the order, so that the later one lies on top.
    SpawnCanvas({Flat(BLUE, Vec2(0), 90), Node("Mask", {Square(RED, {0, 0, 5000}, 80)}).Size(Vec2(60)).With<RectMask>(),
                 Flat(GREEN, {-20, 0}, 10), Square(RED, {20, 20, -30}, 10), Flat(GREEN, {0, -40}, 4),
                 Square(BLUE, {20, 20, 30}, 4)});
    Draw();
    EXPECT_TRUE(Shows(0, 0, RED));
    EXPECT_TRUE(Shows(35, 0, BLUE));
    EXPECT_TRUE(Shows(-20, 0, GREEN));
    EXPECT_TRUE(Shows(20, 20, BLUE)) << "a later model covers an earlier, nearer one";
}

TEST_F(RendererTest, CellsOfACanvasShareCallsButKeepTheirLayersAndSmoothEdges) {
    std::vector<Node> cells;
    // Cells are 30 wide and 32 apart, so they do not overlap, and a layer can be drawn for all
    // three at once. That brings 13 items down to at most 4 calls.
    for (const float x : {-32.0F, 0.0F, 32.0F}) {
        cells.push_back(Flat(BLUE, {x, 30}, 30));
        cells.push_back(Square(RED, {x, 30, 0}, 18));
        cells.push_back(Flat(GREEN, {x, 30}, 8));
    }
    // A later model lies on top, however far away it is, once something flat has come between the two.
    cells.push_back(Square(RED, {-30, -30, 0}));
    cells.push_back(Flat(BLUE, {30, 0}, 8));
    cells.push_back(Square(GREEN, {-30, -30, 50}, 10));
    cells.push_back(Flat(RED, {30, -30}, 20).Rotation({0, 0, 20}));
    SpawnCanvas(cells);
    camera.backgroundColor = Colors::BLACK;
    Draw();

    for (const int x : {-32, 0, 32}) {
        EXPECT_TRUE(Shows(x, 30, GREEN));
        EXPECT_TRUE(Shows(x + 7, 30, RED));
        EXPECT_TRUE(Shows(x + 12, 30, BLUE));
    }
    EXPECT_TRUE(Shows(-30, -30, GREEN));
    EXPECT_LE(renderer.DrawCalls(), 4);
    int partlyCovered = 0;
    // The right edge of the square turned by 20 degrees runs through this block. Smoothing leaves
    // about one partly covered pixel in each of the 12 rows, a hard edge none.
    for (int y = -36; y < -24; ++y) {
        for (int x = 35; x < 45; ++x) partlyCovered += At(x, y).r > 0.1F && At(x, y).r < 0.9F ? 1 : 0;
    }
    EXPECT_GT(partlyCovered, 4);
}

TEST_F(RendererTest, AFadedModelShowsOnlyItsNearestSurface) {
    SpawnCanvas(
        {Node("Model", {Square(GREEN, {0, 0, 1}, 40), Square(RED, Vec3(0))}).Set<CanvasGroup>([](CanvasGroup& group) {
            group.alpha = 0.5F;
        })});
    Draw();
    // Blending both squares would leave a quarter of green here from the one behind.
    EXPECT_TRUE(Shows(0, 0, RED * 0.5F));
    EXPECT_TRUE(Shows(15, 0, GREEN * 0.5F));
}

TEST_F(RendererTest, DrawsSpritesParticlesAndATrailThatTapersAndRunsOut) {
    const Sprite white = Textures::WholeSprite(Textures::Generate(Vec2i(2), [](Vec2) { return Colors::WHITE; }));
    Node("Sprite").Position({-30, 30, 0}).With<SpriteRenderer>(white, BLUE, Vec2(10)).Spawn();
    Node("Dots")
        .Position({30, 30, 0})
        .Set<ParticleSystem>([](ParticleSystem& dots) {
            dots.bursts = {{0, 3}};
            dots.startSize = 20;
            dots.startColor = GREEN;
        })
        .Spawn();
    SceneObject& mover = Node("Mover")
                             .Set<TrailRenderer>([](TrailRenderer& trail) {
                                 trail.startWidth = 20;
                                 trail.lifetime = 10 * FRAME;
                             })
                             .Spawn();
    // Eleven places, a frame apart. The trail lives 10 frames, so at x -20 it has used up 7.5 of
    // them and is narrow, while at 35 it is still nearly 20 wide.
    for (int x = -40; x <= 40; x += 8) {
        mover.SetPosition({x, 0, 0});
        Draw();
    }
    EXPECT_TRUE(Shows(-30, 30, BLUE));
    EXPECT_TRUE(Shows(30, 30, GREEN));
    EXPECT_TRUE(Shows(35, 7, Colors::WHITE));
    EXPECT_TRUE(Shows(-20, 0, Colors::WHITE));
    EXPECT_TRUE(Shows(-20, 7, Colors::BLACK));
    // With the mover at rest, ten more frames take the last point past its lifetime.
    Step(10);
    Draw();
    EXPECT_TRUE(Shows(35, 0, Colors::BLACK));
}

TEST_F(RendererTest, AScreenPassChangesThePictureAndAMissingOneIsLoggedOnce) {
    camera.backgroundColor = GREEN;
    ScreenPass& pass = camera.Object().Add<ScreenPass>();
    pass.shader = "Hidden/GrayscaleEffect";
    pass.floats["_bwBlend"] = 1;
    // Without a camera of its own, a canvas lies on top of everything, and the last camera's pass takes it in.
    Node("OnTop", {Flat(RED, {30, 30}, 20)}).With<Canvas>().Spawn();
    ShaderWarmUp::Request(ShaderWarmUp::DefaultSet());
    Draw();
    EXPECT_TRUE(Shows(0, 0, Colors::WHITE * 0.587F));
    EXPECT_TRUE(Shows(30, 30, Colors::WHITE * 0.299F));

    pass.shader = "Missing";
    Draw();
    Draw();
    // When its shader is not found, the pass is left out and the picture keeps its colours. The
    // second frame logs nothing more.
    EXPECT_TRUE(Shows(0, 0, GREEN));
    EXPECT_EQ(log.errors.size(), 1U);
}

// A world and, over it, a camera that draws the UI layer, with a canvas of its own and one on top of everything.
class GreyPassTest : public RendererTest {
protected:
    GreyPassTest() {
        camera.backgroundColor = BLUE;
        Square(RED, {-20, 0, 0}, 40).Spawn();
        Square(GREEN.WithAlpha(0.5F), {20, 20, 0}, 30, Blend::TRANSPARENT).Spawn();
        Square(GREEN, {10, -25, 50}, 30).OnLayer(Layer::UI).Spawn();
        Node("Canvas", {Flat(RED.WithAlpha(0.5F), {20, -20}, 30)})
            .Set<Canvas>([this](Canvas& canvas) { canvas.camera = later; })
            .Spawn();
        Node("OnTop", {Flat(Colors::WHITE.WithAlpha(0.5F), {-30, 30}, 20)}).With<Canvas>().Spawn();
    }

    // The weights add up to 1, so a full grey leaves greys as they are: red becomes 0.299 in each
    // channel, and a second pass changes nothing. Half a grey turns red into (0.65, 0.15, 0.15)
    // and is no projection, as a second one would go further.
    static Color Grey(Color color, float blend = 1) {
        const float luma = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
        return color * (1 - blend) + Color{luma, luma, luma, 1} * blend;
    }
    static void AddGrey(Camera& onCamera, float blend = 1, bool isProjection = true) {
        ScreenPass& pass = onCamera.Object().Add<ScreenPass>();
        pass.shader = "Hidden/GrayscaleEffect";
        pass.floats["_bwBlend"] = blend;
        pass.isProjection = isProjection;
    }
    void RemovePasses() {
        for (const Camera* each : {&camera, &later}) {
            if (auto* pass = each->Object().TryGet<ScreenPass>()) each->Object().Remove(*pass);
        }
    }

    // Member initializers run before the constructor's body, so the canvas set up there can
    // already refer to this camera.
    Camera& later = Node("Later")
                        .Position({0, 0, -100})
                        .Set<Camera>([](Camera& ui) {
                            ui.orthographic = true;
                            ui.orthographicSize = SIDE / 2.0F;
                            ui.order = 1;
                            ui.clearsColor = false;
                            ui.layers = MaskOf(Layer::UI);
                        })
                        .Spawn()
                        .Get<Camera>();
};

// With a grey on each camera, the first camera's is left to the last one's.
TEST_F(GreyPassTest, GreyIsOnePassOnTheResolvedPictureAndTheGreyOfTheColourPicture) {
    Draw();
    const Texture colours = picture;
    const int colourCalls = renderer.DrawCalls();
    const std::vector<std::string> colourStates = renderer.DrawStatesUsed();
    for (const bool onEach : {false, true}) {
        SCOPED_TRACE(onEach ? "on each camera" : "on the last camera");
        if (onEach) AddGrey(camera);
        AddGrey(later);
        Draw();
        // A second frame resolves into the first plain picture again.
        Draw();
        // One more call in both rounds: greying is linear, so one grey of the finished picture
        // equals what a pass on each camera would have given.
        EXPECT_EQ(renderer.DrawCalls(), colourCalls + 1);
        EXPECT_EQ(renderer.DrawStatesUsed(), colourStates)
            << "what has no hard edges is still drawn on the plain picture";
        int off = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const Color seen = Textures::PixelAt(picture, {x, y});
                const Color wanted = Grey(Textures::PixelAt(colours, {x, y}));
                const Color difference = seen - wanted;
                const float error = std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)});
                // This is one step of an 8 bit channel, with a little room for float error.
                if (error <= 1.01F / 255) continue;
                if (off++ == 0) ADD_FAILURE() << "the first at " << x << ", " << y << " is off by " << error;
            }
        }
        EXPECT_EQ(off, 0) << "pixels further off than a rounding step";

        RemovePasses();
        Draw();
        EXPECT_EQ(picture.pixels, colours.pixels);
    }
}

TEST_F(GreyPassTest, AnEarlierCameraKeepsItsPassUnlessTheNextOneHasAnEqualProjection) {
    struct Case {
        const char* name;
        std::optional<float> earlier;
        bool earlierIsProjection;
        std::optional<float> next;
        int passesDrawn;
        // How grey the world and the next camera's square come out.
        float worldGrey;
        float squareGrey;
    };
    // In the third case the world is greyed fully and then by half. The second pass leaves a grey
    // as it was, hence 1, while the green square meets only the later pass and comes out half
    // grey.
    const std::vector<Case> cases{
        {"an equal projection", 1, true, 1, 1, 1, 1},
        {"not said to be a projection", 1, false, 1, 2, 1, 1},
        {"other floats", 1, true, 0.5F, 2, 1, 0.5F},
        {"none on the next camera", 1, true, std::nullopt, 1, 1, 0},
    };
    Draw();
    const int colourCalls = renderer.DrawCalls();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.earlier) AddGrey(camera, *each.earlier, each.earlierIsProjection);
        if (each.next) AddGrey(later, *each.next, *each.next == 1);
        Draw();
        EXPECT_EQ(renderer.DrawCalls(), colourCalls + each.passesDrawn);
        EXPECT_TRUE(Shows(-30, 0, Grey(RED, each.worldGrey)));
        // The canvas's half red flat ends at y -35, just above this pixel, so the green square is
        // seen unmixed.
        EXPECT_TRUE(Shows(10, -35, Grey(GREEN, each.squareGrey)));
        RemovePasses();
    }
}

TEST_F(RendererTest, NamesEachDrawStateOnceInTheOrderOfItsFirstCall) {
    Square(RED, {-30, 0, 0}).Spawn();
    Square(GREEN.WithAlpha(0.5F), {0, 0, 0}, 20, Blend::TRANSPARENT).Spawn();
    Square(BLUE, {30, 0, 0}, 20, Blend::ADDITIVE).Spawn();
    SpawnCanvas({Flat(RED, {0, 30}, 10)});
    Draw();
    // A second frame uses the same states and must not list them again.
    Draw();
    EXPECT_EQ(renderer.DrawStatesUsed(),
              (std::vector<std::string>{"mesh none solid sampled", "mesh none blended sampled",
                                        "mesh none blended+additive sampled", "flat none covering plain"}));
}

TEST_F(RendererTest, RehearsesOnAContextOfItsOwnWhileThisOneDrawsOn) {
    renderer.RehearseInBackground(window.MakeSpareContext());
    Square(RED, Vec3(0)).Spawn();
    Draw();
    // The draw above does not wait for the rehearsal. It has to be finished here, before its
    // warnings are read.
    renderer.FinishRehearsal();
    EXPECT_TRUE(Shows(0, 0, RED));
    EXPECT_EQ(log.warnings, std::vector<std::string>()) << "every line of the list is a state";

    // Then this context takes them in, a state a frame, and draws no differently for it.
    const std::string list = Assets::Read("shaders/draw_states.txt");
    const std::vector<std::string_view> listed = LinesOfStateList(list);
    for (size_t i = 0; i < listed.size(); ++i) Draw();
    EXPECT_TRUE(Shows(0, 0, RED));
    EXPECT_THAT(renderer.DrawStatesUsed(), testing::IsSupersetOf(listed));

    // Without a spare context there is nothing to rehearse on, and drawing must go on regardless.
    renderer.RehearseInBackground(nullptr);
    Draw();
    EXPECT_TRUE(Shows(0, 0, RED));
}

TEST_F(RendererTest, CapturesAreSavedByTheNextDrawOrReportTheirFailure) {
    Square(RED, {0, 30, 0}).Spawn();
    const std::string path = dataDir.Path() + "/shot.png";
    const auto good = ScreenCapture::Request(path);
    // Its folder does not exist, so writing fails, which must neither go unreported nor spoil the
    // other capture.
    const auto bad = ScreenCapture::Request(dataDir.Path() + "/missing/shot.png");
    EXPECT_TRUE(Renderer::HasPendingCapture());
    Draw();
    EXPECT_FALSE(Renderer::HasPendingCapture());
    EXPECT_EQ(*bad, ScreenCapture::Status::FAILED);
    ASSERT_EQ(*good, ScreenCapture::Status::SAVED);
    EXPECT_EQ(Textures::Load(path)->pixels, picture.pixels);
    // A PNG cut off after 60 bytes gives a null pointer, and so does a folder in place of a file.
    EXPECT_EQ(Textures::Decode(Textures::EncodePng(picture).substr(0, 60)), nullptr);
    EXPECT_EQ(Textures::Load(dataDir.Path()), nullptr);
}

}  // namespace
}  // namespace Daub

#include "game/scenes/maze/playfield_layout.h"

#include "engine/mesh/meshes.h"
#include "engine/render/light.h"
#include "framework/core/palettes/light_manager.h"
#include "game/camera/camera_controller.h"
#include "game/colors/paint_palette_manager.h"
#include "game/game_manager.h"
#include "game/levels/challenges.h"
#include "game/levels/level_generator.h"
#include "game/maze/decoration_layout.h"
#include "game/maze/decorations_generator.h"
#include "game/maze/envirnoment_controller.h"
#include "game/maze/environment_controller.h"
#include "game/scenes/maze/ball_layout.h"
#include "game/scenes/maze/channel_shading.h"
#include "game/scenes/maze/maze_materials.h"
#include "game/scenes/maze/maze_pieces.h"
#include "game/scenes/maze/slab_outline.h"
#include "game/scenes/screens/room_for_maze.h"
#include "game/scenes/sound_configs.h"
#include "game/tutorial.h"

namespace Daub {
namespace {

// Until a world gives the ground its colour.
constexpr Color SKY = Color::Hex(0xBFE6FF);
constexpr Color UNDER_THE_TILES{0.66F, 0.6F, 0.74F};

void SetUpCamera(Camera& camera) {
    camera.isMain = true;
    camera.backgroundColor = SKY;
    // The wider the angle, the more room the tallest mazes leave for the HUD.
    camera.fieldOfView = 50;
    camera.nearClip = 1;
    camera.farClip = 200;
}

void SetUpBuilder(EnvirnomentController& builder) {
    builder.wallMaterial = MazeMaterials::Wall();
    builder.floorDefaultMaterial = MazeMaterials::Floor();
    builder.floorColoredMaterial = MazeMaterials::PaintedFloor();
    builder.keyTemplate = KeyLayout().MakeTemplate();
}

// From the upper left of the screen. The atmosphere outlives a scene, and the start-up scene leaves it flat.
Node SunLayout() {
    return Node("Sun").Rotation({60, 140, 0}).With<Light>().With<LightManager>().Do([](SceneObject& /*sun*/) {
        Atmosphere::Current().groundColor = Atmosphere().groundColor;
    });
}

// It shows only beneath the tiles of a wave, as their shadow on the paint, and the maze lets it be drawn only then.
Node UnderlayLayout() {
    const Mesh sheet = Meshes::Painted(Meshes::Quad(), [](Vec3 /*point*/) { return UNDER_THE_TILES; });
    return Node("LevelUnderlay")
        .With<MeshRenderer>(Share(sheet), MazeMaterials::PaintedFloor())
        .Position({0, -0.08F, 0})
        .Rotation({90, 0, 0});
}

Node SlabLayout() {
    return Node("Slab",
                {
                    Node("Rim").With<MeshRenderer>(nullptr, MazeMaterials::Wall()),
                    Node("Shadow")
                        .With<MeshRenderer>(nullptr, MazeMaterials::GroundShadow())
                        .Position({0.14F, GROUND_HEIGHT + 0.01F, -0.26F}),
                })
        .With<SlabOutline>();
}

Node MazeLayout() {
    return Node("Maze",
                {
                    UnderlayLayout(),
                    SlabLayout(),
                    Node("ChannelShading").Set<ChannelShading>([](Drawable& shading) { shading.sortingOrder = -1; }),
                })
        .Set<EnvirnomentController>(SetUpBuilder);
}

}  // namespace

Node PlayfieldLayout() {
    // They hear of events in this order: the maze has to come before the ball.
    return Node("Playfield",
                {
                    Node("GameManager").With<GameManager>(GameSfxConfig()).With<Tutorial>(),
                    Node("Levels").With<LevelGenerator>().With<Challenges>().With<EnvironmentController>(),
                    Node("Main Camera").Set<Camera>(SetUpCamera).Set<CameraController>([](CameraController& framing) {
                        framing.freeRows = RoomForMaze;
                    }),
                    SunLayout(),
                    Node("Decorations").With<DecorationsGenerator>(),
                    MazeLayout(),
                    BallLayout(),
                    Node("Palettes").With<PaintPaletteManager>(MazeMaterials::Ball(), MazeMaterials::PaintedFloor()),
                });
}

}  // namespace Daub

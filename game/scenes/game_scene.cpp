#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "framework/core/palettes/light_manager.h"
#include "game/scenes/scenes.h"

namespace Daub {
namespace {

Node MainCamera() {
    return Node("Main Camera").Set<Camera>([](Camera& camera) {
        camera.isMain = true;
        camera.backgroundColor = Color::Hex(0xBFE6FF);
    });
}

// The atmosphere outlives a scene, and the start-up scene leaves it flat.
Node Sun() {
    return Node("Sun").Rotation({55, 30, 0}).With<Light>().With<LightManager>().Do([](SceneObject& /*sun*/) {
        Atmosphere::Current().groundColor = Atmosphere().groundColor;
    });
}

}  // namespace

std::vector<Node> GameScene() {
    // clang-format off
    return {
        // The world.
        MainCamera(),
        Sun(),

        // The screens.
    };
    // clang-format on
}

}  // namespace Daub

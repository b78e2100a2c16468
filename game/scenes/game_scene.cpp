#include "game/scenes/kit/ui_root.h"
#include "game/scenes/maze/playfield_layout.h"
#include "game/scenes/road_map/road_map_layout.h"
#include "game/scenes/scenes.h"
#include "game/scenes/services/service_screens.h"
#include "game/ui/ui_manager.h"

namespace Daub {
namespace {

// Later ones cover earlier ones.
std::vector<Node> Screens() {
    // clang-format off
    return {

        // These cover all others.
        AdBarLayout(),
        WaitOverlayLayout(),
        MessageBoxLayout(),
    };
    // clang-format on
}

}  // namespace

std::vector<Node> GameScene() {
    // clang-format off
    return {
        PlayfieldLayout(),
        RoadMapLayout(),
        Node("UI", {UiCamera(), MainCanvas(Screens())}).With<UiManager>(),
    };
    // clang-format on
}

}  // namespace Daub

#include "game/scenes/startup/transition_overlay.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/core/events/persistent_object.h"

namespace Daub {

Node TransitionOverlay() {
    // Above the game's screens, and below ads and the developer's tools.
    constexpr int CANVAS_ORDER = 50;
    return Node("SceneTransitionOverlay")
        .Fill()
        .Set<Canvas>([](Canvas& canvas) { canvas.order = CANVAS_ORDER; })
        .With<CanvasGroup>()
        .Set<Image>([](Image& image) { image.raycastTarget = true; })
        .With<PersistentObject>()
        .Inactive();
}

}  // namespace Daub

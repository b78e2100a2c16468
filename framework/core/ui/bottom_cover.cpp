/*
 * Converts the object's upper edge to screen coordinates after each frame's updates and crops the
 * main camera up to there, or not at all while the surrounding group is partly transparent.
 */
#include "framework/core/ui/bottom_cover.h"

#include "engine/render/camera.h"
#include "engine/render/camera_crop.h"
#include "engine/ui/canvas_group.h"

namespace Daub {

void BottomCover::OnEnable() {
    crop = Camera::Main()->Object().GetOrAdd<CameraCrop>();
    screen = Object().FindInParents<CanvasGroup>();
}

void BottomCover::OnDisable() {
    if (crop) crop->bottom = 0;
}

void BottomCover::LateUpdate() {
    const float top = ScreenMapping::Of(Object()).ToScreen(Object().GetRect().LocalRect()).Max().y;
    // An edge below the screen would give a negative crop, hence the lower limit of 0.
    crop->bottom = screen && screen->alpha < 1 ? 0 : std::max(top, 0.0F);
}

}  // namespace Daub

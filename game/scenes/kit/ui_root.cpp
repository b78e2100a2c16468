/*
 * Describes the UI camera and two kinds of canvas, which share the rect, scaler and layer that
 * ScaledCanvas sets. The main canvas is tied to the camera by name, while an overlay names no
 * camera and sets only its order.
 */
#include "game/scenes/kit/ui_root.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace Daub {
namespace {

constexpr const char* CAMERA_NAME = "UICamera";
// The camera's place, the canvas's plane and the far clip all follow from this: the canvas lands
// at z = -100 + 100 = 0, halfway to the far clip.
constexpr float CAMERA_DISTANCE = 100;
// After every camera that shows a world.
constexpr int CAMERA_ORDER = 10;

Node ScaledCanvas(std::string name, std::vector<Node> children) {
    return Node(std::move(name), std::move(children)).With<UiRect>().With<CanvasScaler>().OnLayer(Layer::UI);
}

}  // namespace

Node UiCamera() {
    return Node(CAMERA_NAME).Position({0, 0, -CAMERA_DISTANCE}).Set<Camera>([](Camera& camera) {
        camera.orthographic = true;
        camera.orthographicSize = UI_CAMERA_SIZE;
        camera.farClip = 2 * CAMERA_DISTANCE;
        camera.layers = MaskOf(Layer::UI);
        camera.order = CAMERA_ORDER;
        // Clearing here would wipe out the game that earlier cameras have drawn.
        camera.clearsColor = false;
    });
}

Node MainCanvas(std::vector<Node> screens) {
    return ScaledCanvas("Canvas", std::move(screens)).Set<Canvas>([](Canvas& canvas) {
        canvas.cameraName = CAMERA_NAME;
        canvas.planeDistance = CAMERA_DISTANCE;
    });
}

Node OverlayCanvas(std::string name, int order, std::vector<Node> children) {
    return ScaledCanvas(std::move(name), std::move(children)).Set<Canvas>([order](Canvas& canvas) {
        canvas.order = order;
    });
}

Node ModelSlot(std::string name, float unitSize, Node model) {
    // Multiplying keeps the model's own scale: 0.5 at a unit size of 100 becomes 50.
    model.Do([unitSize](SceneObject& object) { object.SetLocalScale(object.LocalScale() * unitSize); });
    return Node(std::move(name), {std::move(model)}).Size(Vec2(unitSize));
}

}  // namespace Daub

// The camera and the canvas on which the game's screens stand.
//
// The camera, "UICamera", is orthographic, looks along +z and draws the UI layer over the game. The middle of the
// canvas is the world's origin, and one world unit is 32 canvas units: the screen runs from y = -20 to 20, and "within
// one world unit" of a counter is about the size of its icon. Below the canvas, local positions and scales are in
// canvas units on all three axes; negative z is nearer, and the camera sees 3200 canvas units to either side.
//
// Tree order decides what covers what, not z. That holds for meshes and particles below the canvas too, which are also
// clipped by its masks and faded by its groups; see ModelSlot.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

namespace Daub {

inline constexpr float CANVAS_HEIGHT = 1280;
inline constexpr float UI_CAMERA_SIZE = 20;
inline constexpr float CANVAS_UNITS_PER_WORLD_UNIT = CANVAS_HEIGHT / (2 * UI_CAMERA_SIZE);

Node UiCamera();
// "Canvas", in front of the UI camera. Later screens cover earlier ones.
Node MainCanvas(std::vector<Node> screens);
// A canvas of the same units that needs no camera and lies over everything.
Node OverlayCanvas(std::string name, int order, std::vector<Node> children);

// Fills the canvas, and can be shown and hidden by the UI manager.
template <class T>
Node Screen(std::string name, std::vector<Node> children) {
    return Node(std::move(name), std::move(children)).Fill().With<CanvasGroup>().template With<T>();
}

// Puts a 3D model on the canvas, one unit of it `unitSize` canvas units large. The slot is placed like any widget.
Node ModelSlot(std::string name, float unitSize, Node model);

}  // namespace Daub

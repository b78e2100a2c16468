// The root of a UI. It keeps its rectangle over the whole screen and draws the objects below it in tree order. A canvas
// below another one is only a switch: while it is disabled, its part is neither drawn nor hit, but stays active.
#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas_element.h"

namespace Daub {

class Graphic;

// One thing that a shown canvas paints.
struct PaintedPiece {
    const SceneObject* object = nullptr;
    // Null for a 3D object, particles and the like.
    const Graphic* graphic = nullptr;
    // In pixels, within the clip that applies to it: around what is not clear of a picture.
    Rect bounds;
    // The canvas groups' alpha, times the graphic's own.
    float alpha = 1;
};

class Canvas final : public CanvasElement, public Overlay {
public:
    // An orthographic camera in front of which the canvas stands. Without one it lies on top of everything, and its
    // world units are pixels.
    Ref<Camera> camera;
    // For layouts: the object whose camera is taken when the canvas wakes.
    std::string cameraName;
    float planeDistance = 100;
    // Higher ones are drawn later and hit first.
    int order = 0;

    // The outermost canvas at or above the object, if any.
    static Canvas* RootOf(const SceneObject& object);
    // Makes every root canvas follow the screen and its camera. For the Engine.
    static void FitAll();
    // The topmost object of all canvases that catches a pointer at that pixel, or null.
    static SceneObject* Raycast(Vec2 screenPoint);
    // What all shown canvases paint, in painting order, for tools that check what lies over what: each graphic, and
    // each 3D object whose extent is known.
    static std::vector<PaintedPiece> Survey();

    Mat4 WorldToScreen() const;

    const Camera* OverlayCamera() const override { return camera.Get(); }
    int OverlayOrder() const override { return order; }
    void AppendTo(OverlayList& list) const override;

private:
    void Awake() override;
    void FitToScreen();
    bool IsShownRoot() const;
};

}  // namespace Daub

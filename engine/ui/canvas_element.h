// The base of the components that a canvas consults while it walks its objects to draw them or to find what is hit.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/screen_mapping.h"
#include "engine/ui/ui_rect.h"

namespace Daub {

class CanvasPainter;

// What an object inherits from those above it.
struct CanvasState {
    // In pixels.
    Rect clip;
    float alpha = 1;
    bool grey = false;
    bool blocksRaycasts = true;
};

class CanvasElement : public Component {
public:
    // Changes the state of this object and of everything below it.
    virtual void Modify(CanvasState& /*state*/, const ScreenMapping& /*mapping*/) const {}
    virtual void Paint(CanvasPainter& /*painter*/, const CanvasState& /*state*/,
                       const ScreenMapping& /*mapping*/) const {}
    // Whether a pointer inside the object's rectangle hits it.
    virtual bool CatchesPointer() const { return false; }

protected:
    Rect LocalRect() const { return Object().TryGetRect() ? Object().GetRect().LocalRect() : Rect{}; }
};

}  // namespace Daub

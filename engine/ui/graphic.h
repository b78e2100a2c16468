// The base of everything flat that a canvas draws. A subclass only builds its mesh, and is asked to only when drawn.
#pragma once

#include "engine/math/color.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/ui_mesh.h"

namespace Daub {

class Graphic : public CanvasElement {
public:
    Color color;
    // Multiplies the colour more and more towards the lower edge, for a gradient.
    Color bottomTint;
    bool grey = false;
    // Controls catch the pointer by themselves; this is for whatever else must not let it through.
    bool raycastTarget = false;

    virtual void BuildMesh(UiMesh& mesh) const = 0;

    void Paint(CanvasPainter& painter, const CanvasState& state, const ScreenMapping& mapping) const final;
    bool CatchesPointer() const final { return raycastTarget; }
};

}  // namespace Daub

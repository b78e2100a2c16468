// Clips its object and everything below it, 3D models included, to its rectangle. On an object whose image is filled
// as a bar, it clips to the filled part.
#pragma once

#include "engine/ui/canvas_element.h"
#include "engine/ui/image.h"

namespace Daub {

class RectMask final : public CanvasElement {
public:
    Margin padding;

    void Modify(CanvasState& state, const ScreenMapping& mapping) const override {
        const Image* image = Object().TryGet<Image>();
        const Rect area = image ? image->FilledRect() : LocalRect();
        state.clip = Intersection(state.clip, mapping.ToScreen(Inset(area, padding)));
    }
};

}  // namespace Daub

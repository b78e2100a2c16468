// Collects what a canvas draws into an overlay list. Pieces that do not overlap may change places, which gathers
// pictures and text into a few long runs.
#pragma once

#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/ui_mesh.h"

namespace Daub {

class CanvasPainter {
public:
    void Begin(OverlayList& target);
    // An empty mesh, to be filled and then added.
    UiMesh& NewMesh(const ScreenMapping& mapping);
    void AddMesh(const CanvasState& state, const ScreenMapping& mapping);
    void AddObject(const SceneObject& object, const CanvasState& state);
    void Finish();

private:
    struct Piece {
        Rect bounds;
        size_t batch = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    // The earliest batch of that kind that comes after everything the bounds overlap.
    size_t BatchFor(const Rect& bounds, const OverlayList::Item& kind);

    OverlayList* list = nullptr;
    UiMesh mesh;
    std::vector<Piece> pieces;
    std::vector<uint32_t> indices;
    std::vector<OverlayList::Item> batches;
};

}  // namespace Daub

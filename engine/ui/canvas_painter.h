// Collects what a canvas draws into an overlay list. Pieces that do not overlap may change places, which gathers
// pictures, text and 3D objects into a few long runs.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/ui_mesh.h"

namespace Daub {

class CanvasPainter {
public:
    void Begin(OverlayList& target, const Mat4& canvasWorldToScreen);
    // An empty mesh, to be filled and then added.
    UiMesh& NewMesh(const ScreenMapping& mapping);
    void AddMesh(const CanvasState& state, const ScreenMapping& mapping);
    void AddObject(const SceneObject& object, const CanvasState& state);
    void Finish();

    // In pixels: around a 3D object, or the whole clip where its extent is not known.
    static Rect ScreenBounds(const Drawable& drawable, const Rect& clip, const Mat4& worldToScreen);

private:
    struct Piece {
        Rect bounds;
        size_t batch = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    // Objects that follow each other may be the parts of one model, and are placed together.
    struct Model {
        Rect bounds;
        size_t firstObject = 0;
    };
    struct PlacedObject {
        OverlayList::Item item;
        size_t batch = 0;
    };

    void PlaceModel();
    // The earliest batch of that kind that comes after everything the bounds overlap.
    size_t BatchFor(const Rect& bounds, const OverlayList::Item& kind);

    OverlayList* list = nullptr;
    Mat4 worldToScreen{1};
    UiMesh mesh;
    std::vector<Piece> pieces;
    std::vector<uint32_t> indices;
    std::vector<OverlayList::Item> batches;
    std::vector<PlacedObject> objects;
    std::optional<Model> openModel;
};

}  // namespace Daub

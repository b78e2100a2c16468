// Paints overlays in order: flat items merged into as few calls as their textures and clips allow, and each
// run of 3D objects between them as a small scene of its own.
#pragma once

#include "engine/render/pipeline/draw_queue.h"
#include "engine/render/pipeline/render_target.h"

namespace Daub {

class OverlayPass {
public:
    OverlayPass(DrawQueue& sharedQueue, Painter& sharedPainter) : queue(sharedQueue), painter(sharedPainter) {}

    void Add(const Overlay& overlay);
    // Both paint what has been added. The second also resolves the picture, as soon as the last hard edge is in it:
    // the rest then costs one sample to a pixel.
    void Paint();
    void PaintAndResolve(RenderTarget& target);

private:
    // One overlay's items.
    struct Section {
        const Camera* camera = nullptr;
        size_t end = 0;
    };

    void UploadTriangles();
    void Clear();
    void DrawItems(size_t first, size_t end);
    // Each draws the items from `first` on that go together, and answers the index of the next.
    size_t DrawFlatRun(size_t first, size_t end, const Mat4& pixelSpace);
    size_t DrawObjectRun(size_t first, size_t end, const View& view);
    bool IsOpaque(const TriangleBatch& batch) const;
    bool IsLarge(const OverlayList::Item& item) const;

    DrawQueue& queue;
    Painter& painter;
    TriangleBuffer triangleBuffer;
    OverlayList list;
    std::vector<Section> sections;
    std::vector<TriangleVertex> vertices;
};

}  // namespace Daub

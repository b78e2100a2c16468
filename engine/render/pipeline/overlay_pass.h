// Paints an overlay's list in order: flat items merged into as few calls as their textures and clips allow, and each
// run of 3D objects between them as a small scene of its own.
#pragma once

#include "engine/render/pipeline/draw_queue.h"

namespace Daub {

class OverlayPass {
public:
    OverlayPass(DrawQueue& sharedQueue, Painter& sharedPainter) : queue(sharedQueue), painter(sharedPainter) {}

    void Draw(const Overlay& overlay);

private:
    void UploadTriangles();
    // Each draws the items from `first` on that go together, and answers the index of the next.
    size_t DrawFlatRun(size_t first, const Mat4& pixelSpace);
    size_t DrawObjectRun(size_t first, const View& view);
    bool IsLarge(const OverlayList::Item& item) const;

    DrawQueue& queue;
    Painter& painter;
    TriangleBuffer triangleBuffer;
    OverlayList list;
    std::vector<TriangleVertex> vertices;
};

}  // namespace Daub

/*
 * Gathers the items of several overlays in one list, uploads their triangles together and draws
 * the items in the order they were added. DrawItems walks the sections, one per overlay, and hands
 * each stretch to DrawFlatRun or DrawObjectRun, which answer where to go on. Adding comes first,
 * then one of the two paint methods, which empties the list at its end for the next round.
 */
#include "engine/render/pipeline/overlay_pass.h"

#include "engine/core/display.h"
#include "engine/scene/scene_object.h"

namespace Daub {
namespace {

// An item that covers more of the picture than this gets a call of its own.
constexpr float LARGE_SHARE = 0.1F;

}  // namespace

void OverlayPass::Add(const Overlay& overlay) {
    overlay.AppendTo(list);
    // A section stores only its end, as it starts where the one before stops: overlays of 3 and 2
    // items give ends 3 and 5.
    sections.push_back({overlay.OverlayCamera(), list.items.size()});
}

void OverlayPass::Paint() {
    UploadTriangles();
    DrawItems(0, list.items.size());
    Clear();
}

void OverlayPass::PaintAndResolve(RenderTarget& target) {
    // Steps back to just behind the last item with hard edges. If only items 0 and 2 of 5 have
    // them, this gives 3, and items 3 and 4 are drawn after the resolve. With none it is 0.
    size_t sampled = list.items.size();
    while (sampled > 0 && !list.items[sampled - 1].hasHardEdges) --sampled;
    // The rest of a run needs the depth that its start has left.
    while (sampled < list.items.size() && list.items[sampled].continuesRun) ++sampled;
    UploadTriangles();
    DrawItems(0, sampled);
    target.ResolveAndGoOnPlain();
    DrawItems(sampled, list.items.size());
    Clear();
}

void OverlayPass::Clear() {
    list.vertices.clear();
    list.indices.clear();
    list.items.clear();
    sections.clear();
}

void OverlayPass::DrawItems(size_t first, size_t end) {
    const Mat4 pixelSpace = View::OfOverlay(nullptr).viewProjection;
    size_t next = first;
    for (const Section& section : sections) {
        const size_t stop = std::min(section.end, end);
        // Passes over empty sections and those that end before `first`, such as the ones that
        // PaintAndResolve has drawn in its first call.
        if (next >= stop) continue;
        queue.ResetOverlayDepth();
        const View view = View::OfOverlay(section.camera);
        while (next < stop) {
            next = list.items[next].object ? DrawObjectRun(next, stop, view) : DrawFlatRun(next, stop, pixelSpace);
        }
    }
}

void OverlayPass::UploadTriangles() {
    if (list.vertices.empty()) return;
    vertices.clear();
    // The order must stay that of the list, because IsOpaque looks up `vertices` by the list's
    // indices. Alpha is set to 1 before scaling so that it is not multiplied by itself: alpha 0.5
    // stays 0.5 and red 1 becomes 0.5.
    for (const FlatVertex& vertex : list.vertices) {
        vertices.push_back({{vertex.position, 0},
                            vertex.uv,
                            vertex.color.WithAlpha(1) * Clamp01(vertex.color.a),
                            {static_cast<float>(vertex.mode), vertex.edge, vertex.softness}});
    }
    triangleBuffer.Upload(vertices, list.indices);
}

bool OverlayPass::IsLarge(const OverlayList::Item& item) const {
    float doubleArea = 0;
    for (uint32_t i = item.firstIndex; i + 2 < item.firstIndex + item.indexCount; i += 3) {
        const Vec2 corner = list.vertices[list.indices[i]].position;
        const Vec2 a = list.vertices[list.indices[i + 1]].position - corner;
        const Vec2 b = list.vertices[list.indices[i + 2]].position - corner;
        // The cross product is twice a triangle's area, so the sum is halved once at the end. In a
        // picture of 1000 by 500 an item is large above 50,000 square pixels. Overlaps count
        // repeatedly, and the clip is not considered.
        doubleArea += std::abs(a.x * b.y - a.y * b.x);
    }
    return doubleArea / 2 > LARGE_SHARE * Display::Current().Width() * Display::Current().Height();
}

bool OverlayPass::IsOpaque(const TriangleBatch& batch) const {
    // Any texture rules a batch out, since its texels may let the background through. Otherwise
    // one vertex with an alpha below 1 is enough to need blending.
    const auto first = list.indices.begin() + batch.first;
    return !batch.picture && !batch.field &&
           std::all_of(first, first + batch.count, [this](uint32_t index) { return vertices[index].color.a >= 1; });
}

size_t OverlayPass::DrawFlatRun(size_t first, size_t end, const Mat4& pixelSpace) {
    const auto batchOf = [](const OverlayList::Item& item) {
        return TriangleBatch::Of(item.texture, item.firstIndex, item.indexCount);
    };
    const OverlayList::Item& head = list.items[first];
    TriangleBatch batch = batchOf(head);
    // Under a small head, a large item ends the run and heads the next one. A large head lets both
    // large and small items join.
    const bool headIsLarge = IsLarge(head);
    size_t next = first + 1;
    for (; next < end; ++next) {
        const OverlayList::Item& item = list.items[next];
        if (item.object || item.clip != head.clip) break;
        // Only items with the same texture share a call, so that its shader samples no texture in vain and plain
        // colour that hides what is below is painted without blending.
        const bool keptApart = item.texture != head.texture || (!headIsLarge && IsLarge(item));
        // TryAppend alters the batch when it succeeds, so `keptApart` has to be tested before it.
        // When it refuses, the batch still holds just the items before `next`.
        if (keptApart || !batch.TryAppend(batchOf(item))) break;
    }
    painter.SetClip(head.clip);
    painter.DrawTriangles(pixelSpace, triangleBuffer, batch,
                          IsOpaque(batch) ? Painter::Mode::COVERING : Painter::Mode::ON_TOP);
    return next;
}

size_t OverlayPass::DrawObjectRun(size_t first, size_t end, const View& view) {
    const OverlayList::Item& head = list.items[first];
    // The head's alpha, and below its clip, apply to the whole run.
    queue.Begin(view, Clamp01(head.alpha));
    size_t next = first;
    for (; next < end; ++next) {
        const OverlayList::Item& item = list.items[next];
        // The first item is taken whatever its `continuesRun` says, so each call moves on by at
        // least one and the loop in DrawItems ends.
        if (next > first && !item.continuesRun) break;
        for (const auto& component : item.object->Components()) {
            const auto* drawable = dynamic_cast<const Drawable*>(component.get());
            if (drawable && drawable->IsActiveAndEnabled()) queue.Add(*drawable);
        }
    }
    // An invisible run paints nothing, but its items still count as done.
    if (head.alpha > 0) queue.PaintInOverlay(head.clip);
    return next;
}

}  // namespace Daub

#include "engine/render/pipeline/overlay_pass.h"

#include "engine/core/display.h"
#include "engine/scene/scene_object.h"

namespace Daub {
namespace {

// An item that covers more of the picture than this gets a call of its own, whose shader samples no texture in vain.
constexpr float LARGE_SHARE = 0.1F;

}  // namespace

void OverlayPass::Draw(const Overlay& overlay) {
    list.vertices.clear();
    list.indices.clear();
    list.items.clear();
    overlay.AppendTo(list);
    if (list.items.empty()) return;

    UploadTriangles();
    queue.ResetOverlayDepth();
    const Mat4 pixelSpace = View::OfOverlay(nullptr).viewProjection;
    const View view = View::OfOverlay(overlay.OverlayCamera());
    for (size_t i = 0; i < list.items.size();)
        i = list.items[i].object ? DrawObjectRun(i, view) : DrawFlatRun(i, pixelSpace);
}

void OverlayPass::UploadTriangles() {
    vertices.clear();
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
        doubleArea += std::abs(a.x * b.y - a.y * b.x);
    }
    return doubleArea / 2 > LARGE_SHARE * Display::Current().Width() * Display::Current().Height();
}

size_t OverlayPass::DrawFlatRun(size_t first, const Mat4& pixelSpace) {
    const auto batchOf = [](const OverlayList::Item& item) {
        return TriangleBatch::Of(item.texture, item.firstIndex, item.indexCount);
    };
    const OverlayList::Item& head = list.items[first];
    TriangleBatch batch = batchOf(head);
    const bool headIsLarge = IsLarge(head);
    size_t next = first + 1;
    for (; next < list.items.size(); ++next) {
        const OverlayList::Item& item = list.items[next];
        if (item.object || item.clip != head.clip) break;
        const bool keptApart = headIsLarge ? item.texture != head.texture : IsLarge(item);
        if (keptApart || !batch.TryAppend(batchOf(item))) break;
    }
    painter.SetClip(head.clip);
    painter.DrawTriangles(pixelSpace, triangleBuffer, batch, Painter::Mode::ON_TOP);
    return next;
}

size_t OverlayPass::DrawObjectRun(size_t first, const View& view) {
    const OverlayList::Item& head = list.items[first];
    queue.Begin(view, Clamp01(head.alpha));
    size_t next = first;
    for (; next < list.items.size(); ++next) {
        const OverlayList::Item& item = list.items[next];
        if (next > first && (!item.object || item.clip != head.clip || item.alpha != head.alpha)) break;
        for (const auto& component : item.object->Components()) {
            const auto* drawable = dynamic_cast<const Drawable*>(component.get());
            if (drawable && drawable->IsActiveAndEnabled()) queue.Add(*drawable);
        }
    }
    if (head.alpha > 0) queue.PaintInOverlay(head.clip);
    return next;
}

}  // namespace Daub

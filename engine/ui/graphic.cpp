/*
 * Draws one graphic: the subclass fills a new mesh, a gradient may tint its vertices, and the
 * painter then takes it.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas_painter.h"

namespace Daub {

void Graphic::Paint(CanvasPainter& painter, const CanvasState& state, const ScreenMapping& mapping) const {
    if (color.a <= 0) return;
    UiMesh& mesh = painter.NewMesh(mapping);
    // Set before BuildMesh, because a sliced Image reads it to decide whether its middle may be
    // left out.
    mesh.groupAlpha = state.alpha;
    BuildMesh(mesh);
    if (const Rect rect = LocalRect(); bottomTint != Colors::WHITE && rect.size.y > 0) {
        for (FlatVertex& vertex : mesh.vertices) {
            const float height = Clamp01((vertex.position.y - rect.min.y) / rect.size.y);
            vertex.color = vertex.color * Lerp(bottomTint, Colors::WHITE, height);
        }
    }
    CanvasState own = state;
    own.grey = state.grey || grey;
    painter.AddMesh(own, mapping);
}

}  // namespace Daub

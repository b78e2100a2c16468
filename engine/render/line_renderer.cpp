/*
 * Hands the points to the ribbon as knots numbered evenly from 0 to 1 by index, not by distance.
 */
#include "engine/render/line_renderer.h"

namespace Daub {

void LineRenderer::Draw(DrawSink& sink) const {
    if (points.size() < 2) return;
    knots.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        knots.push_back({points[i], static_cast<float>(i) / static_cast<float>(points.size() - 1)});
    }
    DrawKnots(sink);
}

}  // namespace Daub

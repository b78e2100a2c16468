/*
 * Each edge is handled by itself, first lowering the squared distances of nearby texels, then
 * marking the rows it crosses. A final pass joins the two results: the root gives the distance,
 * and the running winding tells inside from outside. The outline must be closed for the winding to
 * come out right.
 */
#include "engine/text/distance_field.h"

namespace Daub {
namespace {

// Lowers the squared distances of the texels within reach of the edge, which is all that makes this fast.
void MeasureNear(const Edge& edge, Vec2i size, float reach, std::vector<float>& squared) {
    const Vec2 along = edge.to - edge.from;
    // The lower bound keeps an edge of no length from dividing by zero; it is then measured as a
    // point.
    const Vec2 projector = along / std::max(glm::dot(along, along), 1e-6F);
    const Vec2i first = glm::max(Vec2i(glm::min(edge.from, edge.to) - reach), 0);
    const Vec2i last = glm::min(Vec2i(glm::max(edge.from, edge.to) + reach), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = Vec2(x, y) - edge.from;
            const Vec2 gap = offset - along * Clamp01(glm::dot(offset, projector));
            float& nearest = squared[y * size.x + x];
            nearest = std::min(nearest, glm::dot(gap, gap));
        }
    }
}

// Notes the edge's direction in the first texel to its right in each row; summed along a row, that is the winding.
void MarkCrossings(const Edge& edge, Vec2i size, std::vector<int>& crossings) {
    const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
    // The upper end is excluded, so a corner shared by two edges counts once. Level edges give no
    // rows, which also avoids a division by zero below.
    for (int y = static_cast<int>(std::ceil(low)); static_cast<float>(y) < high; ++y) {
        const float x = Lerp(edge.from.x, edge.to.x, (static_cast<float>(y) - edge.from.y) / (edge.to.y - edge.from.y));
        crossings[y * size.x + static_cast<int>(std::ceil(x))] += edge.to.y > edge.from.y ? 1 : -1;
    }
}

}  // namespace

DistanceField MakeDistanceField(std::span<const Edge> edges, int spread) {
    Vec2 min = edges.front().from;
    Vec2 max = min;
    for (const Edge& edge : edges) {
        min = glm::min(min, glm::min(edge.from, edge.to));
        max = glm::max(max, glm::max(edge.from, edge.to));
    }
    DistanceField field;
    field.origin = Vec2i(glm::floor(min)) - spread;
    field.size = Vec2i(glm::ceil(max)) + spread - field.origin;
    field.values.resize(static_cast<size_t>(field.size.x) * field.size.y);

    const auto reach = static_cast<float>(spread);
    // Distances are taken at texel centres; after this shift whole coordinates are texel indices.
    const Vec2 firstTexel = Vec2(field.origin) + 0.5F;
    std::vector<float> squared(field.values.size(), reach * reach);
    std::vector<int> crossings(field.values.size());
    for (const Edge& edge : edges) {
        const Edge placed{edge.from - firstTexel, edge.to - firstTexel};
        MeasureNear(placed, field.size, reach, squared);
        MarkCrossings(placed, field.size, crossings);
    }
    // Needs no reset between rows, because the crossings of a closed outline cancel out within
    // each row.
    int winding = 0;
    for (size_t i = 0; i < field.values.size(); ++i) {
        winding += crossings[i];
        // With a spread of 4, a texel 2 outside gives -0.5 and is stored as 64; one 2 inside gives
        // 0.5 and 191.
        const float inward = std::sqrt(squared[i]) / reach * (winding != 0 ? 1.0F : -1.0F);
        field.values[i] = std::lround(Clamp01(0.5F + 0.5F * inward) * 255);
    }
    return field;
}

}  // namespace Daub

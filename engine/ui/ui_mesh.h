// The triangles of one graphic, in its object's own space.
#pragma once

#include <vector>

#include "engine/render/overlay.h"

namespace Daub {

struct UiMesh {
    // Null for plain colour.
    const Texture* texture = nullptr;
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
    // How large the graphic is being drawn.
    float pixelsPerUnit = 1;
    // What the canvas groups above will multiply the alpha by.
    float groupAlpha = 1;
    // The triangles end in the midst of the picture, along a slanted line.
    bool cutsPicture = false;

    void Clear() {
        texture = nullptr;
        cutsPicture = false;
        vertices.clear();
        indices.clear();
    }
    // For a layer that lies under others of the same widget. These show it through while they fade, so it goes first.
    Color Underlay(Color color, float ownAlpha = 1) const {
        return color.WithAlpha(color.a * ownAlpha * ownAlpha * groupAlpha * groupAlpha);
    }
    // Textured or plain, according to `texture`, which is therefore set first. Answers the vertex's index.
    uint32_t AddVertex(Vec2 position, Vec2 uv, Color color) {
        vertices.push_back({position, uv, color, texture ? FlatVertex::Mode::TEXTURE : FlatVertex::Mode::SOLID});
        return vertices.size() - 1;
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // `uv.min` goes with `area.min`, so an upright picture has a negative `uv.size.y`.
    void AddQuad(const Rect& area, const Rect& uv, Color color) {
        const uint32_t first = vertices.size();
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            AddVertex(area.min + area.size * corner, uv.min + uv.size * corner, color);
        }
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
    }
};

}  // namespace Daub

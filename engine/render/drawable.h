// The base of every component that shows something in the world. The renderer asks each enabled one for its geometry,
// once for every camera that sees its object's layer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/overlay.h"
#include "engine/scene/component.h"

namespace Daub {

struct Material;
struct Mesh;

struct WorldVertex {
    Vec3 position{0};
    Vec2 uv{0};
    // Straight alpha.
    Color color;
};

// Loose triangles are unlit, blended and seen from both sides.
struct TriangleStyle {
    // Null for plain colour. A single-channel texture is taken as a distance field.
    const Texture* texture = nullptr;
    bool additive = false;
    // For a distance field: the value at the shape's edge, and the change of the value over which the edge fades. It
    // fades over one pixel at least.
    float edge = 0.5F;
    float softness = 0;
};

// Takes a drawable's geometry, in world space. What one drawable adds is painted in the order given.
class DrawSink {
public:
    virtual ~DrawSink() = default;

    // The camera's axes, for whatever turns to face it.
    Vec3 viewRight{1, 0, 0};
    Vec3 viewUp{0, 1, 0};
    Vec3 viewForward{0, 0, 1};

    virtual void AddMesh(const Mesh& mesh, const Material& material, const Mat4& transform) = 0;
    virtual void AddTriangles(const TriangleStyle& style, std::span<const WorldVertex> vertices,
                              std::span<const uint32_t> indices) = 0;

    // The corners go around the quad.
    void AddQuad(const TriangleStyle& style, const std::array<WorldVertex, 4>& corners);
    // `right` and `up` reach from the centre to the edges. An empty sprite is a plain rectangle.
    void AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, bool additive);
};

struct BoundingSphere {
    Vec3 center{0};
    float radius = 0;
};

// The most that a transform stretches any of its axes.
float LargestScale(const Mat4& transform);

class Drawable : public Component {
public:
    // Among blended things, lower orders are painted first, and equal ones from far to near.
    int sortingOrder = 0;

    virtual void Draw(DrawSink& sink) const = 0;
    // False when it draws only sprites, which need neither depth nor multisampling.
    virtual bool HasHardEdges() const { return true; }
    // In the world, where it is known.
    virtual std::optional<BoundingSphere> Extent() const { return std::nullopt; }
};

}  // namespace Daub

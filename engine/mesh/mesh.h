// Triangles in memory. Meshes are shared: all objects that show one mesh with like materials are drawn in one go.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Daub {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    // (0, 0) is the texture's top left.
    Vec2 uv{0};
    Color color;
};

struct Mesh : Tracked {
    std::vector<MeshVertex> vertices;
    // Three for each triangle, clockwise as seen from its front.
    std::vector<uint32_t> indices;
    // Raised by whoever changes a mesh that may have been drawn.
    int revision = 0;

    // The exact box around the transformed vertices; a mesh without any yields its origin.
    Bounds ComputeBounds(const Mat4& transform = Mat4(1)) const;
};

inline std::shared_ptr<Mesh> Share(Mesh mesh) {
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace Daub

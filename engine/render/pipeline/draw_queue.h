// Collects the geometry of one pass and paints it in few calls: opaque meshes first, instanced and from near to far,
// then whatever is blended.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/pipeline/painter.h"

namespace Daub {

class DrawQueue final : private DrawSink {
public:
    DrawQueue(GpuResources& gpuResources, Painter& sharedPainter) : resources(gpuResources), painter(sharedPainter) {}

    // `opacity` fades everything in the pass as one body.
    void Begin(const View& passView, float opacity = 1);
    void Add(const Drawable& drawable);

    // Both paint over all that is in the picture. The world's blended things go from far to near, and an overlay's in
    // the order of their adding.
    void PaintWorld(const Rect& clip);
    void PaintInOverlay(const Rect& clip);
    // Says that other passes may have used the depth since the last PaintInOverlay.
    void ResetOverlayDepth() { freeDepthSlices = 0; }

private:
    struct SolidGroup {
        MeshBatch batch;
        float depthSum = 0;
        // Roughly, as a share of the picture.
        float cover = 0;
    };
    struct Solid {
        uint32_t group;
        MeshInstance instance;
    };
    // A mesh, or else a run of `indices`.
    struct Blended {
        int order = 0;
        float depth = 0;
        uint32_t sequence = 0;
        MeshBatch meshes;
        MeshInstance instance{};
        TriangleBatch triangles;
    };

    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& transform) override;
    void AddTriangles(const TriangleStyle& style, std::span<const WorldVertex> added,
                      std::span<const uint32_t> addedIndices) override;

    bool IsEmpty() const { return solids.empty() && blended.empty(); }
    bool IsInView(Vec3 center, float radius) const;
    // Roughly, the share of the picture that a sphere covers.
    float CoverOf(Vec3 center, float radius) const;
    float DepthOf(Vec3 point) const { return glm::dot(point, viewForward); }
    void IncludeDepth(float depth, float radius);
    uint32_t GroupFor(const MeshBatch& batch);
    Blended& NewBlended();

    void FitIntoDepthSlice();
    void ArrangeSolids();
    void ArrangeBlended();
    // With `solidsAhead` the solid part goes to the device before the blended part is issued, and also once before
    // that, as soon as what has been issued of it covers a tenth of the picture.
    void Paint(bool solidsAhead = false);

    GpuResources& resources;
    Painter& painter;
    TriangleBuffer triangleBuffer;

    View view;
    float alpha = 1;
    // Their normals point inward.
    std::array<Vec4, 6> frustum{};
    // What a unit at the distance of one takes of the picture's half width and half height, and the row of the
    // projection that gives that distance.
    Vec2 unitInClip{0};
    Vec4 clipDistance{0};
    float nearestDepth = 0;
    float farthestDepth = 0;
    int freeDepthSlices = 0;
    const Drawable* current = nullptr;
    // Where the current drawable's entries begin.
    size_t firstOwnBlended = 0;

    std::vector<SolidGroup> groups;
    std::vector<Solid> solids;
    std::vector<Blended> blended;
    std::vector<TriangleVertex> vertices;
    std::vector<uint32_t> indices;
    // In the order of painting.
    std::vector<MeshInstance> instances;
    std::vector<uint32_t> arrangedIndices;
};

}  // namespace Daub

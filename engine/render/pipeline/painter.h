// Issues the draw calls: instanced meshes, runs of unlit triangles and full-screen passes.
#pragma once

#include <array>
#include <span>

#include "engine/render/material.h"
#include "engine/render/overlay.h"
#include "engine/render/pipeline/draw_state.h"
#include "engine/render/pipeline/gpu_resources.h"
#include "engine/render/pipeline/render_target.h"
#include "engine/render/pipeline/shader_library.h"
#include "engine/render/pipeline/view.h"
#include "engine/render/screen_pass.h"

namespace Daub {

struct MeshInstance {
    // Of the world matrix.
    std::array<Vec4, 3> rows;
    Color tint;
};

// Instances that one call can draw. The material's colour is not used: each instance has its own.
struct MeshBatch {
    const GpuMesh* mesh = nullptr;
    const Material* material = nullptr;
    bool mirrored = false;
    uint32_t first = 0;
    uint32_t count = 0;
};

struct TriangleVertex {
    Vec3 position;
    Vec2 uv;
    // Premultiplied by alpha.
    Color color;
    // The FlatVertex mode, and a distance field's edge and softness.
    Vec3 parameters;
};

// Indices that one call can draw. A picture and a distance field are bound together, so that images and text mix
// freely.
struct TriangleBatch {
    const Texture* picture = nullptr;
    const Texture* field = nullptr;
    uint32_t first = 0;
    uint32_t count = 0;

    static TriangleBatch Of(const Texture* texture, uint32_t firstIndex, uint32_t indexCount);
    // Takes in a batch that follows on directly and needs no other textures.
    bool TryAppend(const TriangleBatch& next);
};

// Triangles on the device, replaced as a whole.
class TriangleBuffer {
public:
    void Upload(std::span<const TriangleVertex> vertices, std::span<const uint32_t> indices) const;
    void Bind() const;

private:
    GlObject vertexArray{GlObject::Kind::VERTEX_ARRAY};
    GlObject vertexBuffer{GlObject::Kind::BUFFER};
    GlObject indexBuffer{GlObject::Kind::BUFFER};
};

class Painter {
public:
    using Mode = PaintMode;
    // The world keeps to the far half of the depth range, so that overlays find the near half still clear.
    enum class DepthHalf { NEAR, FAR };

    Painter(GpuResources& gpuResources, const RenderTarget& renderTarget)
        : resources(gpuResources), target(renderTarget) {}

    void BeginFrame();
    int DrawCalls() const { return drawCalls; }

    void Clear(Color color);
    void UseDepth(DepthHalf half);
    // Costs nothing while the half in use is clear already.
    void ClearDepth();
    // In pixels. A clip that takes in the whole picture is none.
    void SetClip(const Rect& clip);
    void RemoveClip();

    // What the batches of the calls that follow count their instances in, for as long as those calls go on.
    void UseInstances(std::span<const MeshInstance> all) { instances = all; }
    void DrawMeshes(const View& view, const MeshBatch& batch, Mode mode);
    void DrawTriangles(const Mat4& viewProjection, const TriangleBuffer& buffer, const TriangleBatch& batch, Mode mode);
    // A pass whose shader is missing or broken draws nothing.
    void DrawScreenPass(const ScreenPass& pass, unsigned picture);
    bool CanDraw(const ScreenPass& pass) { return shaders.ForScreenPass(pass.shader) != nullptr; }
    // Sets the device to work on what has been issued, without waiting for it.
    static void Submit();
    void WarmUp(const std::string& shader);
    // Each state that a call has been drawn in, in the order of their first calls.
    const std::vector<DrawState>& StatesUsed() const { return statesUsed; }

private:
    void SetMode(Mode mode);
    // Answers the mesh shader's features.
    unsigned UseMaterial(const View& view, const Material& material);
    void Note(const DrawState& state);

    GpuResources& resources;
    const RenderTarget& target;
    ShaderLibrary shaders;
    std::span<const MeshInstance> instances;
    GlObject instanceBuffer{GlObject::Kind::BUFFER};
    GlObject emptyVertexArray{GlObject::Kind::VERTEX_ARRAY};
    const Material plainMaterial{};
    int drawCalls = 0;
    std::vector<DrawState> statesUsed;
    DepthHalf depthHalf = DepthHalf::FAR;
    bool nearIsClear = false;
    bool farIsClear = false;
};

}  // namespace Daub

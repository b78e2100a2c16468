/*
 * Gathers what drawables emit, drops meshes out of view, and turns the rest into few calls on the
 * painter. Begin must come first, since culling and depth measuring use its view; Add then has the
 * drawable call back into AddMesh or AddTriangles. Opaque meshes are counted into groups that
 * share a call, while blended things become entries in a list. Both paint methods end in Paint,
 * which packs the instances and indices in painting order, uploads them and issues the calls.
 * Packing rewrites the collected lists, so each Begin allows for one painting.
 */
#include "engine/render/pipeline/draw_queue.h"

#include <limits>
#include <tuple>
#include <utility>

#include <glm/matrix.hpp>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Daub {
namespace {

// Each run of 3D objects in an overlay gets a slice of the depth range in front of the run before, which saves
// clearing the depth for every one of them.
constexpr int DEPTH_SLICES = 128;
// The share of a slice left free at each end, so that rounding does not let neighbouring runs
// touch.
constexpr float DEPTH_SLICE_MARGIN = 0.01F;
constexpr size_t SIDE_PLANES = 4;
// A software driver takes long to issue meshes of many triangles. Once the solids cover this much of the picture, the
// rasterizer sets to work on them while the rest are issued; a further hand-over would cost it more than it saves.
constexpr float EARLY_SUBMIT_COVER = 0.1F;

// Leaves out the colour, which travels with each instance, so that meshes differing only in colour
// can share a call. The result holds references into the material and must not outlive it.
auto LookOf(const Material& m) {
    return std::tie(m.texture, m.textureScale, m.textureOffset, m.lit, m.gloss, m.shininess, m.rim, m.emission, m.blend,
                    m.doubleSided, m.fogged);
}

// The mesh is compared first: an entry of triangles has a null mesh and is refused before its
// material is looked into.
bool CanShareCall(const MeshBatch& a, const MeshBatch& b) {
    return a.mesh == b.mesh && a.mirrored == b.mirrored &&
           (a.material == b.material || LookOf(*a.material) == LookOf(*b.material));
}

}  // namespace

void DrawQueue::Begin(const View& passView, float opacity) {
    view = passView;
    alpha = opacity;
    viewRight = view.rotation * Vec3(1, 0, 0);
    viewUp = view.rotation * Vec3(0, 1, 0);
    viewForward = view.rotation * Vec3(0, 0, 1);
    const Mat4 rows = glm::transpose(view.viewProjection);
    for (int i = 0; i < static_cast<int>(frustum.size()); ++i) {
        // Clip space keeps what lies between -w and w on each axis. Even numbers give w + x, w + y
        // and w + z, odd ones w - x and so on, hence the order left, right, bottom, top, near,
        // far; IsInView relies on the sides coming first.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        // With normals of length one, the dot product in IsInView is a distance in world units and
        // can be compared with a radius.
        frustum[i] = plane / glm::length(Vec3(plane));
    }
    unitInClip = {glm::length(Vec3(rows[0])), glm::length(Vec3(rows[1]))};
    clipDistance = rows[3];
    // The range starts out inverted, so that the first IncludeDepth sets both ends.
    nearestDepth = std::numeric_limits<float>::max();
    farthestDepth = std::numeric_limits<float>::lowest();
    groups.clear();
    solids.clear();
    blended.clear();
    vertices.clear();
    indices.clear();
}

void DrawQueue::Add(const Drawable& drawable) {
    current = &drawable;
    // Triangles may only extend an entry made after this mark, because an entry has the sorting
    // order and depth of a single drawable.
    firstOwnBlended = blended.size();
    Log::Guarded([&] { drawable.Draw(*this); });
}

// Refuses a sphere only when it lies wholly outside one plane, so one near a corner may pass and
// still be out of sight. Without a depth limit, the near and far planes are not asked.
bool DrawQueue::IsInView(Vec3 center, float radius) const {
    const auto reaches = [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; };
    return std::all_of(frustum.begin(), view.limitsDepth ? frustum.end() : frustum.begin() + SIDE_PLANES, reaches);
}

float DrawQueue::CoverOf(Vec3 center, float radius) const {
    const float distance = glm::dot(clipDistance, Vec4(center, 1));
    // In perspective, a sphere that reaches the viewer may fill the picture.
    const bool inPerspective = Vec3(clipDistance) != Vec3(0);
    if (inPerspective && distance <= radius) return 1;
    // Without perspective the distance is the constant last term of the row. For example, with
    // unitInClip 1 by 1, a radius of 1 at distance 4 gives half extents of 0.25 and a cover of
    // about 0.05.
    const Vec2 halfExtent = glm::min(unitInClip * (radius / distance), 1.0F);
    // A circle in a picture that is two units on each side.
    return std::min(PI * halfExtent.x * halfExtent.y / 4, 1.0F);
}

void DrawQueue::IncludeDepth(float depth, float radius) {
    nearestDepth = std::min(nearestDepth, depth - radius);
    farthestDepth = std::max(farthestDepth, depth + radius);
}

uint32_t DrawQueue::GroupFor(const MeshBatch& batch) {
    // From the back, because neighbours in the tree tend to be alike.
    for (size_t i = groups.size(); i-- > 0;) {
        if (CanShareCall(groups[i].batch, batch)) return i;
    }
    groups.push_back({batch});
    return groups.size() - 1;
}

// Depth is taken at the object's position, not at the centre of its geometry. The sequence records
// the order of adding, to settle ties in sorting. The reference holds only until the next entry is
// added.
DrawQueue::Blended& DrawQueue::NewBlended() {
    blended.push_back(
        {current->sortingOrder, DepthOf(current->Object().Position()), static_cast<uint32_t>(blended.size())});
    return blended.back();
}

void DrawQueue::AddMesh(const Mesh& mesh, const Material& material, const Mat4& transform) {
    const bool opaque = material.blend == Blend::OPAQUE;
    // Alpha counts only for blended materials; an opaque one is drawn whatever its alpha.
    if (mesh.indices.empty() || (!opaque && material.color.a <= 0)) return;
    const GpuMesh& gpuMesh = resources.Get(mesh);
    const glm::mat3 axes(transform);
    const Vec3 center = TransformPoint(transform, gpuMesh.center);
    const float radius = gpuMesh.radius * LargestScale(transform);
    if (radius <= 0 || !IsInView(center, radius)) return;
    // Comes after culling, so that things out of view do not widen the range that
    // FitIntoDepthSlice squeezes into a slice.
    IncludeDepth(DepthOf(center), radius);

    const Mat4 rows = glm::transpose(transform);
    const MeshInstance instance{{rows[0], rows[1], rows[2]},
                                material.color.WithAlpha((opaque ? 1 : Clamp01(material.color.a)) * alpha)};
    // A negative determinant means a mirroring transform, such as a scale of -1 along one axis,
    // which reverses the winding of the triangles.
    const MeshBatch batch{&gpuMesh, &material, glm::determinant(axes) < 0};
    if (opaque) {
        solids.push_back({GroupFor(batch), instance});
        SolidGroup& group = groups[solids.back().group];
        ++group.batch.count;
        group.depthSum += DepthOf(center);
        group.cover += CoverOf(center, radius);
    } else {
        Blended& entry = NewBlended();
        entry.meshes = batch;
        entry.instance = instance;
    }
}

void DrawQueue::AddTriangles(const TriangleStyle& style, std::span<const WorldVertex> added,
                             std::span<const uint32_t> addedIndices) {
    if (addedIndices.empty()) return;
    const TriangleBatch batch = TriangleBatch::Of(style.texture, indices.size(), addedIndices.size());
    const bool continues =
        blended.size() > firstOwnBlended && !blended.back().meshes.mesh && blended.back().triangles.TryAppend(batch);
    if (!continues) NewBlended().triangles = batch;

    using Mode = FlatVertex::Mode;
    const Mode mode = batch.field ? Mode::DISTANCE_FIELD : (batch.picture ? Mode::TEXTURE : Mode::SOLID);
    const auto firstVertex = static_cast<uint32_t>(vertices.size());
    // Indices arrive counted from the first added vertex: with 10 vertices already stored, index 2
    // becomes 12.
    for (const uint32_t index : addedIndices) indices.push_back(firstVertex + index);
    for (const WorldVertex& vertex : added) {
        // The colour is premultiplied by its opacity. Half-opaque white in an unfaded pass becomes
        // 0.5 in all four channels; an additive one has alpha 0 instead, so that it adds light
        // without covering what is behind.
        const Color color = vertex.color.WithAlpha(style.additive ? 0 : 1) * (Clamp01(vertex.color.a) * alpha);
        vertices.push_back({vertex.position, vertex.uv, color, {static_cast<float>(mode), style.edge, style.softness}});
        IncludeDepth(DepthOf(vertex.position), 0);
    }
}

void DrawQueue::PaintWorld(const Rect& clip) {
    if (IsEmpty()) return;
    std::sort(blended.begin(), blended.end(), [](const Blended& a, const Blended& b) {
        // Lower orders come first; within one order the swapped depths put the farthest first. The
        // sequence decides between equals, because std::sort does not keep their order.
        return std::tie(a.order, b.depth, a.sequence) < std::tie(b.order, a.depth, b.sequence);
    });
    painter.UseDepth(Painter::DepthHalf::FAR);
    painter.ClearDepth();
    painter.SetClip(clip);
    // The world's solids cover most of the picture: the rasterizer fills them in while the blended things are issued.
    Paint(true);
}

void DrawQueue::PaintInOverlay(const Rect& clip) {
    if (IsEmpty()) return;
    painter.UseDepth(Painter::DepthHalf::NEAR);
    // Slices are handed out from the back: the first run after a clear gets number 127, the next
    // 126, nearer to the viewer. After number 0 the depth is cleared and the count starts again.
    // Runs without solids use up none.
    if (!solids.empty() && freeDepthSlices == 0) {
        painter.ClearDepth();
        freeDepthSlices = DEPTH_SLICES;
    }
    if (!solids.empty()) --freeDepthSlices;
    FitIntoDepthSlice();
    painter.SetClip(clip);
    Paint();
}

void DrawQueue::FitIntoDepthSlice() {
    const auto projected = [this](float depth) {
        const Vec4 clip = view.viewProjection * Vec4(viewForward * depth, 1);
        // A depth at or behind the viewer has no usable projection and counts as the near end.
        return clip.w > 0 ? clip.z / clip.w : -1;
    };
    const float nearest = projected(nearestDepth);
    // The lower limit avoids a division by zero when everything lies at one depth.
    const float span = std::max(projected(farthestDepth) - nearest, 1e-6F);
    const float sliceSize = 2.0F / DEPTH_SLICES;
    Mat4 fit(1);
    fit[2][2] = sliceSize * (1 - 2 * DEPTH_SLICE_MARGIN) / span;
    // The offset is multiplied by w and so survives the division by w unchanged. In slice 127,
    // nearestDepth lands at about 0.9845 and farthestDepth at about 0.9998, within the slice from
    // 0.9844 to 1.
    fit[3][2] = -1 + sliceSize * (static_cast<float>(freeDepthSlices) + DEPTH_SLICE_MARGIN) - nearest * fit[2][2];
    // Without anything solid the depth is not consulted, and need only stay within range.
    if (solids.empty()) fit[2][2] = fit[3][2] = 0;
    view.viewProjection = fit * view.viewProjection;
}

// A counting sort. The first pass turns counts into starts, so counts of 3 and 2 give starts 0 and
// 3; the second uses each count, reset to zero, as a cursor and thereby restores it.
void DrawQueue::ArrangeSolids() {
    uint32_t next = 0;
    for (SolidGroup& group : groups) {
        group.batch.first = next;
        next += std::exchange(group.batch.count, 0);
    }
    instances.resize(next);
    for (const Solid& solid : solids) {
        MeshBatch& batch = groups[solid.group].batch;
        instances[batch.first + batch.count++] = solid.instance;
    }
    const auto rank = [](const SolidGroup& group) {
        return std::pair(group.depthSum / static_cast<float>(group.batch.count), group.batch.first);
    };
    // Near groups go first by average depth, so that they hide what follows. From here on the
    // group numbers in solids no longer match, so the instances must be in place already.
    std::sort(groups.begin(), groups.end(),
              [&](const SolidGroup& a, const SolidGroup& b) { return rank(a) < rank(b); });
}

// Lays the entries' data out in the order of painting, and merges neighbours that can share a call.
void DrawQueue::ArrangeBlended() {
    arrangedIndices.clear();
    size_t kept = 0;
    // Works on a copy, because kept entries are written back into the same list, at or before the
    // place being read.
    for (Blended entry : blended) {
        Blended* previous = kept > 0 ? &blended[kept - 1] : nullptr;
        if (entry.meshes.mesh) {
            entry.meshes.first = instances.size();
            entry.meshes.count = 1;
            // Blended instances follow those of the solids, so ArrangeSolids, which sets the size
            // of the list, must have run before.
            instances.push_back(entry.instance);
            if (previous && CanShareCall(previous->meshes, entry.meshes)) {
                ++previous->meshes.count;
                continue;
            }
        } else {
            // Swaps the run's start in indices for its start in arrangedIndices. Runs collected
            // apart but painted one after the other thus become adjacent and can merge.
            const auto from = indices.begin() + std::exchange(entry.triangles.first, arrangedIndices.size());
            arrangedIndices.insert(arrangedIndices.end(), from, from + entry.triangles.count);
            if (previous && !previous->meshes.mesh && previous->triangles.TryAppend(entry.triangles)) continue;
        }
        blended[kept++] = entry;
    }
    blended.resize(kept);
}

void DrawQueue::Paint(bool solidsAhead) {
    using Mode = Painter::Mode;
    ArrangeSolids();
    ArrangeBlended();
    painter.UseInstances(instances);
    if (!vertices.empty()) triangleBuffer.Upload(vertices, arrangedIndices);

    // A faded body lays down its depth first, so that only its nearest surface shows.
    float issuedCover = 0;
    bool submittedEarly = !solidsAhead;
    for (size_t i = 0; i < groups.size(); ++i) {
        painter.DrawMeshes(view, groups[i].batch, alpha < 1 ? Mode::DEPTH_ONLY : Mode::SOLID);
        issuedCover += groups[i].cover;
        // After the last group there is nothing left to issue alongside, and the hand-over before
        // the blended part suffices.
        if (!submittedEarly && issuedCover >= EARLY_SUBMIT_COVER && i + 1 < groups.size()) {
            painter.Submit();
            submittedEarly = true;
        }
    }
    if (alpha < 1) {
        for (const SolidGroup& group : groups) painter.DrawMeshes(view, group.batch, Mode::BLENDED);
    }
    if (solidsAhead && !groups.empty() && !blended.empty()) painter.Submit();
    // With no solids in the queue there is no depth of its own to test against, and
    // FitIntoDepthSlice has flattened an overlay's depth.
    const Mode blendMode = solids.empty() ? Mode::ON_TOP : Mode::BLENDED;
    for (const Blended& entry : blended) {
        if (entry.meshes.mesh) {
            painter.DrawMeshes(view, entry.meshes, blendMode);
        } else {
            painter.DrawTriangles(view.viewProjection, triangleBuffer, entry.triangles, blendMode);
        }
    }
}

}  // namespace Daub

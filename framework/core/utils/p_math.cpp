/*
 * Measures an object by collecting corner points and vertices into one growing box, then derives
 * scales and positions from such boxes. GetBounds handles the object's own drawable and calls
 * itself for the children, and the fitting functions build on its result.
 */
#include "framework/core/utils/p_math.h"

#include <optional>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Daub::PMath {
namespace {

// Grows a box around whatever is drawn into it.
struct Measure final : DrawSink {
    std::optional<Bounds> box;

    void Include(Vec3 point) {
        // The first point founds the box. Starting from a default box could draw in a point that
        // belongs to nothing.
        if (!box) box = Bounds{point, point};
        box->Include(point);
    }
    void Include(const Bounds& other, const Mat4& transform = Mat4(1)) {
        // All eight corners are needed, since a rotation can make any of them the outermost. A
        // square of side 2 turned by 45 degrees gets a box about 2.83 wide.
        for (const float x : {other.min.x, other.max.x}) {
            for (const float y : {other.min.y, other.max.y}) {
                for (const float z : {other.min.z, other.max.z}) Include(TransformPoint(transform, {x, y, z}));
            }
        }
    }

    void AddMesh(const Mesh& mesh, const Material& /*material*/, const Mat4& transform) override {
        Include(mesh.ComputeBounds(), transform);
    }
    void AddTriangles(const TriangleStyle& /*style*/, std::span<const WorldVertex> vertices,
                      std::span<const uint32_t> /*indices*/) override {
        for (const WorldVertex& vertex : vertices) Include(vertex.position);
    }
};

}  // namespace

Bounds GetBounds(const SceneObject& target, bool superAccurate) {
    Measure measure;
    const auto* drawable = target.TryGet<Drawable>();
    if (const auto* renderer = dynamic_cast<const MeshRenderer*>(drawable); renderer && superAccurate) {
        measure.Include(renderer->WorldBounds());
    } else if (drawable && !dynamic_cast<const ParticleSystem*>(drawable)) {
        // Here the object draws itself into the measure instead of onto the screen. Mesh renderers
        // take this way too when superAccurate is off.
        drawable->Draw(measure);
    }

    for (const auto& child : target.Children()) {
        // Activity is checked for descendants only, so an inactive target is still measured.
        if (!child->IsActive()) continue;
        const Bounds childBox = GetBounds(*child, superAccurate);
        // A child with nothing drawn returns a point at its position, which must not stretch the
        // box.
        if (glm::length(childBox.Size()) > 0) measure.Include(childBox);
    }
    return measure.box.value_or(Bounds{target.Position(), target.Position()});
}

Vec3 GetFitScale(const SceneObject& source, const SceneObject& targetBoundsObject) {
    return source.LocalScale() * GetFitScaleMultiplier(GetBounds(source), GetBounds(targetBoundsObject));
}

float GetFitScaleMultiplier(const Bounds& source, const Bounds& target) {
    const Vec3 from = source.Size();
    const Vec3 to = target.Size();
    const float largest = std::max({from.x, from.y, from.z});
    // A source of 1 x 2 x 4 and a target of 8 x 6 x 10 give 6 / 4 = 1.5. A source without size is
    // divided by 1 to avoid a division by zero.
    return std::min({to.x, to.y, to.z}) / (largest == 0 ? 1 : largest);
}

Vec3 GetCenteredPosition(const SceneObject& source, Vec3 targetPosition) {
    // Shifts the position by what the centre lacks: at height 0 with its centre at 1, a target
    // height of 5 gives 4.
    return source.Position() + (targetPosition - GetBounds(source).Center());
}

}  // namespace Daub::PMath

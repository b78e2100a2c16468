#include "game/maze/wall_merging.h"

#include <algorithm>
#include <tuple>

#include "engine/mesh/mesh.h"
#include "engine/render/merged_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Daub {
namespace {

constexpr float HALF_BLOCK = 0.5F;
constexpr float TOLERANCE = 0.001F;
// Faces of unlike lengths share no corners, and only an overlap keeps the seam between them from showing specks.
constexpr float OVERLAP = 0.003F;

// A face that is stretched from one block's place to another's, both as x and z.
struct Run {
    const Mesh* face = nullptr;
    // Faces are ordered by this and not by their addresses, so that every start draws the same picture.
    size_t kind = 0;
    Vec2i first{0};
    Vec2i last{0};
};

Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

// Whether it reaches from one end of its block to the other, with the same cross-section all the way.
bool CanStretch(const Mesh& face, int axis) {
    return std::ranges::all_of(face.vertices, [axis](const MeshVertex& vertex) {
        return std::abs(std::abs(OnGround(vertex.position)[axis]) - HALF_BLOCK) < TOLERANCE;
    });
}

void CollectFaces(const SceneObject& object, Vec2i place, std::vector<const Mesh*>& kinds, std::vector<Run>& runs) {
    if (!object.IsActive()) return;
    if (const auto& renderer = object.Get<MeshRenderer>(); renderer.IsEnabled()) {
        const Mesh* face = renderer.mesh.get();
        const auto kind = static_cast<size_t>(std::ranges::find(kinds, face) - kinds.begin());
        if (kind == kinds.size()) kinds.push_back(face);
        runs.push_back({face, kind, place, place});
    }
    for (const auto& child : object.Children()) CollectFaces(*child, place, kinds, runs);
}

std::vector<Run> JoinAlong(int axis, std::vector<Run> runs) {
    const auto lane = [across = 1 - axis](const Run& run) {
        return std::tuple(run.kind, run.first[across], run.last[across]);
    };
    std::ranges::sort(runs, {}, [&](const Run& run) { return std::pair(lane(run), run.first[axis]); });
    std::vector<Run> joined;
    for (const Run& run : runs) {
        const bool follows =
            !joined.empty() && lane(joined.back()) == lane(run) && run.first[axis] <= joined.back().last[axis] + 1;
        if (follows && CanStretch(*run.face, axis)) {
            joined.back().last = run.last;
        } else {
            joined.push_back(run);
        }
    }
    return joined;
}

void Append(const Run& run, Mesh& mesh) {
    const Vec2 overlap = OVERLAP * Vec2(CanStretch(*run.face, 0), CanStretch(*run.face, 1));
    for (const uint32_t index : run.face->indices) mesh.indices.push_back(mesh.vertices.size() + index);
    for (MeshVertex vertex : run.face->vertices) {
        const auto isFarEnd = glm::greaterThan(OnGround(vertex.position), Vec2(0));
        const Vec2 shift = glm::mix(Vec2(run.first) - overlap, Vec2(run.last) + overlap, isFarEnd);
        vertex.position += Vec3(shift.x, 0, shift.y);
        // The texture is laid on from above, one repeat to a block.
        vertex.uv += Vec2(shift.x, -shift.y);
        mesh.vertices.push_back(vertex);
    }
}

}  // namespace

void MergeWalls(SceneObject& walls) {
    const SceneObject& origin = walls.ChildAt(0);
    std::vector<const Mesh*> kinds;
    std::vector<Run> runs;
    for (const auto& block : walls.Children()) {
        CollectFaces(*block, glm::round(OnGround(block->LocalPosition() - origin.LocalPosition())), kinds, runs);
    }
    const auto mesh = std::make_shared<Mesh>();
    for (const Run& run : JoinAlong(1, JoinAlong(0, std::move(runs)))) Append(run, *mesh);

    auto& merged = walls.Add<MergedRenderer>();
    merged.mesh = mesh;
    merged.material = origin.Get<MeshRenderer>().material;
    merged.transform = origin.WorldMatrix();
}

}  // namespace Daub

/*
 * Builds patches of a ball's skin and checks their geometry. Each triangle must face away from the
 * ball's center, and the edges that belong to one triangle only must form a single loop lying on
 * the outline that was asked for. The loop is found by counting edges by the position of their
 * ends. Its points are then unfolded from the sphere onto the plane of the outline, which is
 * measured in degrees.
 */
#include "game/scenes/skins/ball_painter.h"

#include <limits>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/meshes.h"

namespace Daub {
namespace {

// Gives vectors the strict order that the map and the sets need. It compares exactly, so points
// that differ by a rounding error count as two.
struct ByCoordinates {
    bool operator()(Vec3 a, Vec3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};
using Edge = std::pair<Vec3, Vec3>;
struct EdgeOrder {
    bool operator()(const Edge& a, const Edge& b) const {
        const ByCoordinates less;
        return less(a.first, b.first) || (a.first == b.first && less(a.second, b.second));
    }
};

// The points on the edge of a sheet: those of the edges that only one triangle has. A sheet without gaps or folds has
// them in one loop, which answers zero otherwise.
std::vector<Vec3> Rim(const Mesh& mesh) {
    std::map<Edge, int, EdgeOrder> uses;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            Vec3 a = mesh.vertices[mesh.indices[i + k]].position;
            Vec3 b = mesh.vertices[mesh.indices[i + (k + 1) % 3]].position;
            // Neighbouring triangles run along their common edge in opposite directions; sorting
            // the ends gives both the same key. Positions are used rather than indices, so
            // duplicated vertices do not split an edge.
            if (ByCoordinates()(b, a)) std::swap(a, b);
            ++uses[{a, b}];
        }
    }
    std::multimap<Vec3, Vec3, ByCoordinates> neighbours;
    for (const auto& [edge, count] : uses) {
        if (count > 2) return {};
        if (count == 2) continue;
        // Stored in both directions, so that the walk below can leave a point either way.
        neighbours.insert({edge.first, edge.second});
        neighbours.insert({edge.second, edge.first});
    }
    if (neighbours.empty()) return {};
    std::vector<Vec3> rim;
    std::set<Vec3, ByCoordinates> seen;
    // Collects the points that can be reached from the first one, with seen keeping the walk from
    // going round forever.
    for (std::vector<Vec3> open{neighbours.begin()->first}; !open.empty();) {
        const Vec3 point = open.back();
        open.pop_back();
        if (!seen.insert(point).second) continue;
        rim.push_back(point);
        for (auto [next, end] = neighbours.equal_range(point); next != end; ++next) open.push_back(next->second);
    }
    // In one simple loop each point has two neighbours. Five points reached and ten entries pass;
    // a hole of three edges would add six entries that the walk never reaches, and 10 is not 16.
    return 2 * rim.size() == neighbours.size() ? rim : std::vector<Vec3>{};
}

// How far, in degrees, a point of the face lies from an outline about its middle.
float DegreesOff(Vec3 point, const std::vector<Vec2>& outline) {
    const Vec3 unit = glm::normalize(point);
    const float degrees = Degrees(std::acos(unit.y));
    // Keeps the direction and makes the length equal the angle from the top: at 30 degrees the
    // flat length is 0.5, times 30 / 0.5 gives 30. The point must not be the very top, where this
    // divides zero by zero.
    const Vec2 flat = Vec2(unit.x, unit.z) * (degrees / std::sin(Radians(degrees)));
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // Clamped so that the nearest point stays on the side between a and b, not on the line
        // beyond it.
        const float along = std::clamp(glm::dot(flat - a, b - a) / glm::dot(b - a, b - a), 0.0F, 1.0F);
        nearest = std::min(nearest, glm::distance(flat, a + (b - a) * along));
    }
    return nearest;
}

// Or the ball beneath would show through it.
TEST(BallPainter, APatchIsOneSheetFacingOutwardWithinItsOutline) {
    const struct {
        const char* name;
        std::vector<Vec2> outline;
    } cases[] = {
        {"round", Meshes::PolygonOutline(42, 46)},
        {"pentagon", Meshes::PolygonOutline(5, 22)},
        {"star", Meshes::StarOutline(14, 32, 21)},
    };
    for (const auto& [name, outline] : cases) {
        SCOPED_TRACE(name);
        const std::shared_ptr<Mesh> patch =
            BallPainter().Patch(BallPainter::Face(0, 0), outline, Colors::WHITE).Build();
        for (size_t i = 0; i < patch->indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return patch->vertices[patch->indices[i + k]].position; };
            // The ball is centered on the origin, so a corner's position is itself the outward
            // direction.
            EXPECT_GT(glm::dot(FaceNormal(corner(0), corner(1), corner(2)), corner(0)), 0);
        }
        const std::vector<Vec3> rim = Rim(*patch);
        EXPECT_GE(rim.size(), outline.size()) << "one loop around";
        for (const Vec3 point : rim) EXPECT_LT(DegreesOff(point, outline), 0.05F);
    }
}

}  // namespace
}  // namespace Daub

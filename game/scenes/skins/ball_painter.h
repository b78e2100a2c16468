// Builds the model of a ball of diameter 1 as one mesh. Markings are thin shapes laid on the sphere, which stay sharp
// at any size and need no texture; each is drawn over those before it.
#pragma once

#include <functional>
#include <vector>

#include "engine/mesh/mesh_builder.h"

namespace Daub {

class BallPainter {
public:
    static constexpr float RADIUS = 0.5F;

    // Starts from a plain sphere of that colour.
    explicit BallPainter(Color base);
    // Starts from nothing, for a ball that is covered with Band and Segment.
    BallPainter() = default;

    // The point that the game's camera, which looks down, sees so many degrees right of and above the ball's middle.
    static Vec3 Face(float right, float up);
    // Evenly spread over the sphere.
    static std::vector<Vec3> Scatter(int count);

    // Sizes are in degrees of the sphere. An outline goes around `at`, which must see all of it.
    BallPainter& Patch(Vec3 at, const std::vector<Vec2>& outline, Color color, float turn = 0);
    BallPainter& Spot(Vec3 at, float radius, Color color) { return Oval(at, Vec2(radius), color); }
    BallPainter& Oval(Vec3 at, Vec2 radii, Color color, float turn = 0);
    // The path runs from 0 to 1.
    BallPainter& Stroke(const std::function<Vec3(float)>& path, float width, Color color, int steps = 48);
    // A part of a circle on the face, between two angles from the right.
    BallPainter& Arc(Vec2 center, float radius, Vec2 angles, float width, Color color);
    // Between two angles from the axis.
    BallPainter& Band(Vec3 axis, float from, float to, Color color);
    // The slice between two longitudes about the axis, wound `twist` degrees further from pole to pole.
    BallPainter& Segment(Vec3 axis, float from, float to, Color color, float twist = 0);
    // Stands a part on the surface with its y axis outward; the placement is relative to that.
    BallPainter& Stick(const Mesh& part, Vec3 at, const MeshPlacement& placement);
    // A pair of shiny eyes, mirrored about the face's middle.
    BallPainter& Eyes(Vec2 rightEye, float radius, Color color);

    // The following markings lie over the earlier ones. Until then they must not overlap.
    BallPainter& NextCoat();

    std::shared_ptr<Mesh> Build() const { return builder.Build(); }

private:
    // `direction` maps the unit square onto the sphere.
    BallPainter& Sheet(Vec2i steps, Color color, const std::function<Vec3(Vec2)>& direction);
    // A point of the coat that is being laid, the way `direction` points; answers its index.
    uint32_t AddPoint(Mesh& sheet, Vec3 direction, Color color) const;
    // Adds the sheet's triangles to the ball, each turned to face outward.
    BallPainter& Lay(Mesh& sheet);

    MeshBuilder builder;
    float coatRadius = RADIUS;
};

}  // namespace Daub

#include "game/camera/maze_framing.h"

#include <cmath>

#include "game/maze/decoration_layout.h"
#include "game/maze/maze_walls.h"

namespace Daub {
namespace {

constexpr float X_ROTATION = MazeFraming::X_ROTATION;
constexpr float EXTRA_DISTANCE = 5;
// The view is at least this many times as wide as the maze.
constexpr float WIDTH_FACTOR = 1.25F;

// The slab's border is a cell wide, and the foot of its rim reaches at most this much further.
constexpr float SLAB_BORDER = 1;
constexpr float SLAB_REACH = SLAB_BORDER + 0.6F;

// A point at the height h that lies z ahead of the point looked at appears at the height y of the view where
//     y * t * (d + z * cos(tilt) - h * sin(tilt)) = z * sin(tilt) + h * cos(tilt),
// with t the tangent of half the field of view. For a point of the maze, z is its own place less lookAt, so the
// condition is linear in d and lookAt: d * Line::d + lookAt * Line::lookAt = Line::rest.
struct Line {
    float d;
    float lookAt;
    float rest;
};

class Projection {
public:
    explicit Projection(const MazeView& view)
        : t(std::tan(Radians(view.fieldOfView / 2))),
          sinTilt(std::sin(Radians(X_ROTATION))),
          cosTilt(std::cos(Radians(X_ROTATION))),
          nearZ(-(view.size.y / 2 + SLAB_REACH)),
          farZ(view.size.y / 2 + SLAB_BORDER) {}

    float Lowest(MazeFraming framing) const {
        return HeightOf(nearZ - framing.lookAt, GROUND_HEIGHT, framing.distance);
    }
    float Highest(MazeFraming framing) const {
        return HeightOf(farZ - framing.lookAt, WALL_BODY_HEIGHT, framing.distance);
    }
    // The conditions that put the lowest and the highest point at the height y.
    Line LowestAt(float y) const { return Through(nearZ, GROUND_HEIGHT, y); }
    Line HighestAt(float y) const { return Through(farZ, WALL_BODY_HEIGHT, y); }

private:
    float HeightOf(float z, float h, float d) const {
        return (z * sinTilt + h * cosTilt) / (t * (d + z * cosTilt - h * sinTilt));
    }
    Line Through(float z, float h, float y) const {
        const float ahead = y * t * cosTilt - sinTilt;
        return {y * t, -ahead, h * (cosTilt + y * t * sinTilt) - ahead * z};
    }

    float t;
    float sinTilt;
    float cosTilt;
    float nearZ;
    float farZ;
};

float LookAtAlong(const Line& line, float distance) {
    return (line.rest - line.d * distance) / line.lookAt;
}

MazeFraming Meeting(const Line& a, const Line& b) {
    const float determinant = a.d * b.lookAt - a.lookAt * b.d;
    return {(a.rest * b.lookAt - a.lookAt * b.rest) / determinant, (a.d * b.rest - a.rest * b.d) / determinant};
}

}  // namespace

Vec3 MazeFraming::Position() const {
    const float tilt = Radians(X_ROTATION);
    return Vec3(0, 0, lookAt) + Vec3(0, std::sin(tilt), -std::cos(tilt)) * distance;
}

MazeFraming FrameMaze(const MazeView& view) {
    const float viewWidthPerDistance = 2 * view.aspect * std::tan(Radians(view.fieldOfView / 2));
    const float distance = view.size.y * std::cos(Radians(X_ROTATION)) +
                           view.size.x * WIDTH_FACTOR / viewWidthPerDistance + EXTRA_DISTANCE;
    const Projection projection(view);
    const MazeFraming centred{distance, 0};
    const bool sticksOutBelow = projection.Lowest(centred) < view.lowest;
    const bool sticksOutAbove = projection.Highest(centred) > view.highest;
    if (!sticksOutBelow && !sticksOutAbove) return centred;

    // Slid until the end that sticks out is clear, unless the other end then sticks out in turn.
    const Line bottom = projection.LowestAt(view.lowest);
    const Line top = projection.HighestAt(view.highest);
    const MazeFraming slid{distance, LookAtAlong(sticksOutBelow ? bottom : top, distance)};
    const bool fits =
        sticksOutBelow ? projection.Highest(slid) <= view.highest : projection.Lowest(slid) >= view.lowest;
    return fits ? slid : Meeting(bottom, top);
}

MazeSpan SpanOf(const MazeView& view, const MazeFraming& framing) {
    const Projection projection(view);
    return {projection.Lowest(framing), projection.Highest(framing)};
}

}  // namespace Daub

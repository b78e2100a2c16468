/*
 * Paints a ball by laying thin coloured sheets over a base sphere. Shapes are given as directions
 * from the centre, with the face's middle at +y and distances in degrees. AddPoint puts them at
 * the current coat's radius, Lay turns their triangles outward, and the builder collects the
 * result. Sheets of one coat lie at the same height, so overlapping shapes of different colours
 * need NextCoat between them.
 */
#include "game/scenes/skins/ball_painter.h"

#include "engine/core/run_state.h"
#include "engine/mesh/meshes.h"

namespace Daub {

namespace {

// A coat must be thicker than the sag of a flat piece of this many degrees.
constexpr float COAT_THICKNESS = 0.004F;
// At a radius of 0.5 a piece of 10 degrees sags by about 0.0019, well within a coat. At 20 degrees
// it would be 0.0076, and the coat below would show through.
constexpr float DEGREES_PER_STEP = 10;
constexpr float GOLDEN_ANGLE = 137.50776F;

// At least 1, so that an empty span still gives a valid grid. 25 degrees give 3 steps.
int StepsFor(float degrees) {
    return std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / DEGREES_PER_STEP)));
}

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// Turns the y axis to `direction` by the shortest way, so that the far side of the face stays the far side.
Quat Towards(Vec3 direction) {
    const Vec3 up(0, 1, 0);
    const Vec3 unit = glm::normalize(direction);
    const Vec3 axis = glm::cross(up, unit);
    const float degrees = Degrees(std::atan2(glm::length(axis), unit.y));
    // Straight up or down the cross product vanishes and cannot be normalized. Any level axis will
    // do there, so x is taken.
    return AngleAxis(degrees, glm::length(axis) > 1e-5F ? glm::normalize(axis) : Vec3(1, 0, 0));
}

// Longitude 0 points to the face's right, and 90 to its upper edge.
Vec3 Polar(float fromPole, float longitude) {
    const Vec2 offset = Heading(longitude) * fromPole;
    return BallPainter::Face(offset.x, offset.y);
}

// Compares each turn with the last one that was not zero, so straight corners do not count and the
// outline may run either way round.
bool IsConvex(const std::vector<Vec2>& outline) {
    float turns = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const float turn = Turn(outline[i], outline[(i + 1) % outline.size()], outline[(i + 2) % outline.size()]);
        if (turn * turns < 0) return false;
        if (turn != 0) turns = turn;
    }
    return true;
}

// Closes the band between two rings of points, each given once around, from their first points on.
void Zip(Mesh& sheet, const std::vector<uint32_t>& inner, const std::vector<uint32_t>& outer) {
    const auto next = [](const std::vector<uint32_t>& ring, size_t i) { return ring[(i + 1) % ring.size()]; };
    const auto share = [](size_t i, const std::vector<uint32_t>& ring) {
        return static_cast<float>(i + 1) / static_cast<float>(ring.size());
    };
    size_t i = 0;
    size_t j = 0;
    // Adds a triangle along the ring that lags behind as a share of the circle, so rings of
    // different counts stay level. Rings of 3 and 4 points take 7 steps.
    while (i < inner.size() || j < outer.size()) {
        const bool alongOuter = j < outer.size() && (i == inner.size() || share(j, outer) <= share(i, inner));
        const uint32_t from = inner[i % inner.size()];
        const uint32_t to = alongOuter ? next(outer, j) : next(inner, i);
        // A middle ring of one point has no next point, and its step would give a triangle without
        // area.
        if (from != to) sheet.indices.insert(sheet.indices.end(), {from, outer[j % outer.size()], to});
        (alongOuter ? j : i)++;
    }
}

}  // namespace

BallPainter::BallPainter(Color base) {
    const Mesh& sphere = OncePerRun([] { return Meshes::Geosphere(RADIUS - COAT_THICKNESS, 6); });
    builder.Add(sphere, {.color = base});
}

// Treats the face as a flat map around the top that keeps distance and heading: (90, 0) becomes
// (1, 0, 0), on the equator. The middle is handled apart to avoid dividing zero by zero.
Vec3 BallPainter::Face(float right, float up) {
    const float degrees = std::hypot(right, up);
    const float outward = degrees > 0 ? std::sin(Radians(degrees)) / degrees : 0;
    return {right * outward, std::cos(Radians(degrees)), up * outward};
}

std::vector<Vec3> BallPainter::Scatter(int count) {
    std::vector<Vec3> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Equal steps in height cut a sphere into equal areas. A count of 4 gives 0.75, 0.25,
        // -0.25 and -0.75, so no point falls on a pole.
        const float height = 1 - (2 * static_cast<float>(i) + 1) / static_cast<float>(count);
        points.push_back(Polar(Degrees(std::acos(height)), GOLDEN_ANGLE * static_cast<float>(i)));
    }
    return points;
}

uint32_t BallPainter::AddPoint(Mesh& sheet, Vec3 direction, Color color) const {
    const Vec3 normal = glm::normalize(direction);
    sheet.vertices.push_back({.position = normal * coatRadius, .normal = normal, .color = color});
    return static_cast<uint32_t>(sheet.vertices.size() - 1);
}

BallPainter& BallPainter::Lay(Mesh& sheet) {
    // Whichever way the triangles were laid out, their fronts must face outward.
    for (size_t i = 0; i < sheet.indices.size(); i += 3) {
        const auto corner = [&](size_t offset) { return sheet.vertices[sheet.indices[i + offset]].position; };
        if (glm::dot(FaceNormal(corner(0), corner(1), corner(2)), corner(0)) < 0) {
            std::swap(sheet.indices[i], sheet.indices[i + 1]);
        }
    }
    builder.Add(sheet);
    return *this;
}

// The function receives shares from 0 to 1 in both directions, and its result may have any length
// but zero. Both steps must be at least 1.
BallPainter& BallPainter::Sheet(Vec2i steps, Color color, const std::function<Vec3(Vec2)>& direction) {
    Mesh sheet;
    for (int row = 0; row <= steps.y; ++row) {
        for (int column = 0; column <= steps.x; ++column)
            AddPoint(sheet, direction(Vec2(column, row) / Vec2(steps)), color);
    }
    AddGridTriangles(sheet, 0, static_cast<uint32_t>(steps.x + 1));
    return Lay(sheet);
}

BallPainter& BallPainter::Patch(Vec3 at, const std::vector<Vec2>& outline, Color color, float turn) {
    // The turn comes first, about the patch's own middle, and then the patch is moved to its
    // place. Seen on the face, a positive turn is anticlockwise.
    const Quat frame = Towards(at) * AngleAxis(-turn, {0, 1, 0});
    float reach = 0;
    for (const Vec2 point : outline) reach = std::max(reach, glm::length(point));
    const auto corners = static_cast<float>(outline.size());
    // The first side sets the number of points for all of them, so the sides should be of similar
    // length. Ten sides of 12 degrees give 20 points.
    const int columns = static_cast<int>(outline.size()) * StepsFor(glm::distance(outline[0], outline[1]));
    const int rings = StepsFor(reach);
    Mesh sheet;
    const auto ring = [&](float out, int points) {
        std::vector<uint32_t> indices;
        for (int i = 0; i < points; ++i) {
            // Counts in corners: with 4 corners and 8 points, point 3 is at 1.5, halfway between
            // the second corner and the third.
            const float around = static_cast<float>(i) / static_cast<float>(points) * corners;
            const auto corner = static_cast<size_t>(around);
            const Vec2 edge = Lerp(outline[corner % outline.size()], outline[(corner + 1) % outline.size()],
                                   around - static_cast<float>(corner));
            indices.push_back(AddPoint(sheet, frame * Face(edge.x * out, edge.y * out), color));
        }
        return indices;
    };
    // Rings out from the middle. Within a convex outline a ring may cut corners, and need only have as many points
    // as keep them as far apart as the outline's.
    const bool convex = IsConvex(outline);
    std::vector<uint32_t> inner = ring(0, 1);
    for (int step = 1; step <= rings; ++step) {
        const float out = static_cast<float>(step) / static_cast<float>(rings);
        // With 20 points on the rim and 4 rings, a convex outline gets rings of 5, 10, 15 and 20.
        // Others keep all 20, so that their inward corners are followed on every ring.
        const int points =
            convex ? std::max(3, static_cast<int>(std::ceil(static_cast<float>(columns) * out))) : columns;
        std::vector<uint32_t> outer = ring(out, step == rings ? columns : points);
        Zip(sheet, inner, outer);
        inner = std::move(outer);
    }
    return Lay(sheet);
}

BallPainter& BallPainter::Oval(Vec3 at, Vec2 radii, Color color, float turn) {
    // Larger ovals get more corners to stay round: radii of 25 and 10 give 27.
    const int corners = 10 + static_cast<int>(std::max(radii.x, radii.y) * 0.7F);
    std::vector<Vec2> outline = Meshes::PolygonOutline(corners, 1);
    for (Vec2& point : outline) point *= radii;
    return Patch(at, outline, color, turn);
}

BallPainter& BallPainter::Stroke(const std::function<Vec3(float)>& path, float width, Color color, int steps) {
    // The path is also asked this far before 0 and after 1 to find its heading, so it must go on
    // beyond its ends.
    constexpr float AHEAD = 0.002F;
    return Sheet({steps, StepsFor(width)}, color, [&](Vec2 uv) {
        const Vec3 middle = glm::normalize(path(uv.x));
        const Vec3 side = glm::normalize(glm::cross(middle, path(uv.x + AHEAD) - path(uv.x - AHEAD)));
        // The tangent turns degrees into a length beside the middle. A width of 20 puts the edges
        // 10 degrees to either side.
        return middle + side * std::tan(Radians(width * (uv.y - 0.5F)));
    });
}

BallPainter& BallPainter::Arc(Vec2 center, float radius, Vec2 angles, float width, Color color) {
    const auto path = [&](float t) {
        const Vec2 point = center + Heading(Lerp(angles.x, angles.y, t)) * radius;
        return Face(point.x, point.y);
    };
    Stroke(path, width, color, StepsFor(angles.y - angles.x));
    // Rounds off both ends. The caps overlap the stroke in the same coat, which does not show
    // because the colour is the same.
    return Spot(path(0), width / 2, color).Spot(path(1), width / 2, color);
}

// Both limits are degrees from the axis: 80 to 100 is a belt around the middle, and 0 to 30 a cap.
BallPainter& BallPainter::Band(Vec3 axis, float from, float to, Color color) {
    const Quat frame = Towards(axis);
    return Sheet({StepsFor(360), StepsFor(to - from)}, color,
                 [&](Vec2 uv) { return frame * Polar(Lerp(from, to, uv.y), uv.x * 360); });
}

BallPainter& BallPainter::Segment(Vec3 axis, float from, float to, Color color, float twist) {
    const Quat frame = Towards(axis);
    // A twist makes the edges longer, and they need more steps: 18 without one, 26 with a twist of
    // 180.
    return Sheet({StepsFor(to - from), StepsFor(std::hypot(180.0F, twist))}, color,
                 [&](Vec2 uv) { return frame * Polar(uv.y * 180, Lerp(from, to, uv.x) + twist * uv.y); });
}

// The placement is relative to the surface at that point, with y pointing outward. Parts start
// from the ball's full radius, whatever coat is current. The rotations are joined as quaternions,
// because Euler angles cannot simply be added.
BallPainter& BallPainter::Stick(const Mesh& part, Vec3 at, const MeshPlacement& placement) {
    const Quat frame = Towards(at);
    MeshPlacement placed = placement;
    placed.position = frame * (placement.position + Vec3(0, RADIUS, 0));
    placed.rotation = ToEuler(frame * FromEuler(placement.rotation));
    builder.Add(part, placed);
    return *this;
}

// Mirrors the right eye to the left, but shifts both glints the same way, as from one light. The
// glints need a coat of their own, so what is laid afterwards is one coat higher too.
BallPainter& BallPainter::Eyes(Vec2 rightEye, float radius, Color color) {
    for (const float x : {-rightEye.x, rightEye.x}) Spot(Face(x, rightEye.y), radius, color);
    NextCoat();
    for (const float x : {-rightEye.x, rightEye.x}) {
        Spot(Face(x - radius * 0.3F, rightEye.y + radius * 0.35F), radius * 0.35F, Colors::WHITE);
    }
    return *this;
}

BallPainter& BallPainter::NextCoat() {
    coatRadius += COAT_THICKNESS;
    return *this;
}

}  // namespace Daub

#include "engine/render/ribbon.h"

namespace Daub {
namespace {

// Limits how far the outer corner of a sharp bend sticks out.
constexpr float SHARPEST_MITRE = 0.5F;

// Across a stretch of the band; zero when the camera looks along it.
Vec3 Across(Vec3 from, Vec3 to, Vec3 viewForward) {
    const Vec3 across = glm::cross(to - from, viewForward);
    const float length = glm::length(across);
    return length > 0 ? across / length : Vec3(0);
}

// The edge shared with a neighbouring stretch. Where the band doubles back, each stretch ends square.
Vec3 Mitre(Vec3 own, Vec3 neighbour) {
    const float closeness = 1 + glm::dot(own, neighbour);
    return closeness < SHARPEST_MITRE ? own : (own + neighbour) / closeness;
}

}  // namespace

void Ribbon::DrawKnots(DrawSink& sink) const {
    const auto across = [&](size_t i) {
        return i + 1 < knots.size() ? Across(knots[i].position, knots[i + 1].position, sink.viewForward) : Vec3(0);
    };
    const auto corner = [this](const Knot& knot, Vec3 side) {
        return WorldVertex{knot.position + side * (Lerp(startWidth, endWidth, knot.along) / 2), Vec2(0),
                           Lerp(startColor, endColor, knot.along)};
    };
    Vec3 previous{0};
    for (size_t i = 0; i + 1 < knots.size(); ++i) {
        const Vec3 own = across(i);
        const Vec3 start = Mitre(own, previous);
        const Vec3 end = Mitre(own, across(i + 1));
        sink.AddQuad({.additive = additive}, {corner(knots[i], start), corner(knots[i + 1], end),
                                              corner(knots[i + 1], -end), corner(knots[i], -start)});
        previous = own;
    }
}

}  // namespace Daub

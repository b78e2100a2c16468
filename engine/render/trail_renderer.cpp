/*
 * Records where its object has been and turns the record into a ribbon, newest point first.
 * LateUpdate drops expired points and adds new ones; Draw gives each knot its age as a share of
 * the lifetime and ends the band where that share reaches 1.
 */
#include "engine/render/trail_renderer.h"

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace Daub {
namespace {

constexpr size_t USUAL_POINT_COUNT = 64;

}  // namespace

void TrailRenderer::OnEnable() {
    Clear();
    points.reserve(USUAL_POINT_COUNT);
    knots.reserve(USUAL_POINT_COUNT);
}

void TrailRenderer::LateUpdate() {
    // One expired point stays, so that the tail can slide towards the next instead of jumping there.
    while (points.size() > 1 && Time::Now() - points[1].time >= lifetime) points.erase(points.begin());

    const Vec3 position = Object().Position();
    if (points.empty() || glm::distance(points.back().position, position) >= minPointDistance) {
        points.push_back({position, Time::Now()});
    } else if (points.size() == 1) {
        // While the object rests, its one point stays fresh, so the next movement starts a trail
        // from there.
        points.back().time = Time::Now();
    }
}

void TrailRenderer::Draw(DrawSink& sink) const {
    if (lifetime <= 0) return;
    knots.clear();
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        Knot knot{point->position, static_cast<float>(Time::Now() - point->time) / lifetime};
        if (knot.along >= 1) {
            if (knots.empty()) return;
            const Knot& newer = knots.back();
            // Places the end where the share is exactly 1: between shares of 0.8 and 1.2 that is
            // halfway.
            knots.push_back({Lerp(newer.position, knot.position, (1 - newer.along) / (knot.along - newer.along)), 1});
            break;
        }
        knots.push_back(knot);
    }
    DrawKnots(sink);
}

}  // namespace Daub

// The band that a moving object leaves behind. It starts at the object and tapers to its end width as it ages.
#pragma once

#include "engine/render/ribbon.h"

namespace Daub {

class TrailRenderer final : public Ribbon {
public:
    // How long a point of the trail lasts, in scaled seconds.
    float lifetime = 0.3F;
    // How far the object must move to leave another point.
    float minPointDistance = 0.05F;

    TrailRenderer() { endWidth = 0; }

    void Clear() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }

    void Draw(DrawSink& sink) const override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnEnable() override;
    void LateUpdate() override;

    // Oldest first.
    std::vector<Point> points;
};

}  // namespace Daub

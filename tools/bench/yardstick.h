// A bare GL loop of 300 lit cubes and 200 blended quads at 540x960 with 4x multisampling. Frame times are judged
// against it, so that the budgets hold on any machine.
#pragma once

#include "engine/render/pipeline/render_target.h"

namespace Daub {

inline const Vec2i BENCH_SIZE{540, 960};

class Yardstick {
public:
    Yardstick();

    // Draws one frame to the end, and answers its milliseconds.
    double RunFrame();

private:
    void DrawCubes() const;
    void DrawQuads() const;

    RenderTarget target;
    GlObject program{GlObject::Kind::PROGRAM};
    GlObject vertexArray{GlObject::Kind::VERTEX_ARRAY};
    GlObject vertexBuffer{GlObject::Kind::BUFFER};
    int transformLocation = 0;
    int colorLocation = 0;
};

}  // namespace Daub

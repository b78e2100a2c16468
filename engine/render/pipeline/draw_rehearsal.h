// Draws nothing, once in each state that it is given, so that the driver has compiled the code of each state before a
// scene first needs it. A software driver compiles at a state's first call and keeps the result on disk, where every
// other context finds it; rehearsed on a context of its own on another thread, the work is done while the start goes
// on.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/light.h"
#include "engine/render/pipeline/painter.h"

namespace Daub {

class DrawRehearsal {
public:
    // Needs a current context, which it uses until it is destroyed.
    DrawRehearsal();

    void Perform(const DrawState& state);

private:
    std::shared_ptr<const Texture> SampleOf(const TextureKind& kind);

    RenderTarget target;
    GpuResources resources;
    Painter painter{resources, target};
    TriangleBuffer triangles;
    Mesh point;
    Atmosphere fog;
    std::vector<std::pair<TextureKind, std::shared_ptr<const Texture>>> samples;
};

}  // namespace Daub

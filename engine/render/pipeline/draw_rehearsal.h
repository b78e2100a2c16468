// Draws nothing, once in each state that it is given, so that the driver has compiled the code of each state before a
// scene first needs it. A software driver compiles at a state's first call and keeps the result on disk, where every
// other context finds it; rehearsed on a context of its own on another thread, the work is done while the start goes
// on. Each context still makes its own copy at its first call in a state, which is quick once the code is on disk.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/light.h"
#include "engine/render/pipeline/painter.h"

namespace Daub {

class DrawRehearsal {
public:
    // Draws with that painter into its target, on the context that is current, which it uses until it is destroyed.
    DrawRehearsal(Painter& contextPainter, GpuResources& contextResources, RenderTarget& paintersTarget);

    // Leaves the target drawing into its plain or its multisampled picture, as the state has it.
    void Perform(const DrawState& state);

private:
    std::shared_ptr<const Texture> SampleOf(const TextureKind& kind);

    Painter& painter;
    GpuResources& resources;
    RenderTarget& target;
    TriangleBuffer triangles;
    Mesh point;
    Atmosphere fog;
    std::vector<std::pair<TextureKind, std::shared_ptr<const Texture>>> samples;
};

}  // namespace Daub

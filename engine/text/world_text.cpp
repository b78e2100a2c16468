#include "engine/text/world_text.h"

#include "engine/core/run_state.h"
#include "engine/scene/scene_object.h"

namespace Daub {
namespace {

// The size on screen is not known here. Assuming a large one leaves the smoothing of edges to the renderer.
constexpr float ASSUMED_PIXELS_PER_EM = 64;

struct Scratch {
    UiMesh mesh;
};

}  // namespace

void WorldText::Draw(DrawSink& sink) const {
    UiMesh& mesh = RunState<Scratch>().mesh;
    mesh.Clear();
    mesh.pixelsPerUnit = ASSUMED_PIXELS_PER_EM / fontSize;
    AppendText(mesh, cache.Get(text, *this, box), -box * 0.5F, color, *this);
    for (size_t first = 0; first < mesh.vertices.size(); first += 4) {
        std::array<WorldVertex, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            const FlatVertex& vertex = mesh.vertices[first + i];
            corners[i] = {Object().ToWorld({vertex.position, 0}), vertex.uv, vertex.color};
        }
        const FlatVertex& sample = mesh.vertices[first];
        sink.AddQuad({.texture = mesh.texture, .edge = sample.edge, .softness = sample.softness}, corners);
    }
}

}  // namespace Daub

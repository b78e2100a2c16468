#include "engine/ui/canvas_painter.h"

#include <limits>

namespace Daub {
namespace {

// Greyed things are also lifted towards white, so that they look pale and not dirty.
constexpr float GREY_LIFT = 0.18F;
// A cool grey sits better among bright colours than a neutral one.
constexpr Color GREY_TINT{0.95F, 0.96F, 1.24F};

void MakeGrey(FlatVertex& vertex) {
    const Color color = vertex.color;
    const float luma = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
    vertex.color = (Color{luma, luma, luma, color.a} * GREY_TINT).Lighter(GREY_LIFT);
    vertex.color.b = Clamp01(vertex.color.b);
    // A picture that is given a colour is white itself, and has none to lose.
    const bool ownColors = color.WithAlpha(1) == Colors::WHITE;
    if (ownColors && vertex.mode == FlatVertex::Mode::TEXTURE) vertex.mode = FlatVertex::Mode::GREY_TEXTURE;
}

}  // namespace

void CanvasPainter::Begin(OverlayList& target) {
    list = &target;
    pieces.clear();
    indices.clear();
    batches.clear();
}

UiMesh& CanvasPainter::NewMesh(const ScreenMapping& mapping) {
    mesh.Clear();
    mesh.pixelsPerUnit = mapping.PixelsPerUnit();
    return mesh;
}

void CanvasPainter::AddMesh(const CanvasState& state, const ScreenMapping& mapping) {
    if (mesh.indices.empty()) return;
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (FlatVertex& vertex : mesh.vertices) {
        vertex.position = mapping.ToScreen(vertex.position);
        vertex.color.a *= state.alpha;
        if (state.grey) MakeGrey(vertex);
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    if (!Overlap({min, max - min}, state.clip)) return;

    const Rect bounds = Intersection({min, max - min}, state.clip);
    const size_t batch = BatchFor(bounds, {.clip = state.clip, .texture = mesh.texture});
    batches[batch].indexCount += mesh.indices.size();
    pieces.push_back({bounds, batch, indices.size(), mesh.indices.size()});
    for (const uint32_t index : mesh.indices) indices.push_back(list->vertices.size() + index);
    list->vertices.insert(list->vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
}

void CanvasPainter::AddObject(const SceneObject& object, const CanvasState& state) {
    // Its extent is not known here, so nothing inside the clip may move past it.
    pieces.push_back({state.clip, batches.size()});
    batches.push_back({.clip = state.clip, .object = &object, .alpha = state.alpha});
}

size_t CanvasPainter::BatchFor(const Rect& bounds, const OverlayList::Item& kind) {
    size_t batch = 0;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (piece->batch > batch && Overlap(piece->bounds, bounds)) batch = piece->batch;
    }
    for (; batch < batches.size(); ++batch) {
        const OverlayList::Item& item = batches[batch];
        if (!item.object && item.texture == kind.texture && item.clip == kind.clip) return batch;
    }
    batches.push_back(kind);
    return batches.size() - 1;
}

void CanvasPainter::Finish() {
    size_t end = list->indices.size();
    for (OverlayList::Item& batch : batches) {
        batch.firstIndex = end;
        end += batch.indexCount;
    }
    list->items.insert(list->items.end(), batches.begin(), batches.end());
    list->indices.resize(end);
    for (const Piece& piece : pieces) {
        uint32_t& next = batches[piece.batch].firstIndex;
        std::copy_n(indices.data() + piece.firstIndex, piece.indexCount, list->indices.data() + next);
        next += piece.indexCount;
    }
}

}  // namespace Daub

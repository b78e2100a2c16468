/*
 * Sorts what a canvas paints into batches that can be drawn in one go, without changing what lies
 * over what. Between Begin and Finish, each mesh or object is placed in a batch according to the
 * bounds of the pieces before it. Meshes put their vertices into the list at once, but their
 * indices wait, since a batch may still grow. Finish then lays the indices out batch by batch and
 * writes the items.
 */
#include "engine/ui/canvas_painter.h"

#include <limits>

#include "engine/scene/scene_object.h"

namespace Daub {
namespace {

// Greyed things are also lifted towards white, so that they look pale and not dirty.
constexpr float GREY_LIFT = 0.18F;
// A cool grey sits better among bright colours than a neutral one.
constexpr Color GREY_TINT{0.95F, 0.96F, 1.24F};
// Long, thin lines would come out in uneven weights on whole pixels.
constexpr float THIN_PIXELS = 6;
constexpr float LONG_PIXELS = 48;
constexpr float UPRIGHT_TOLERANCE = 0.01F;

// Works on a copy of the colour, because the test for white below needs the one from before the
// change.
void MakeGrey(FlatVertex& vertex) {
    const Color color = vertex.color;
    const float luma = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
    vertex.color = (Color{luma, luma, luma, color.a} * GREY_TINT).Lighter(GREY_LIFT);
    // The tint raises only blue above 1: white would get 1.24.
    vertex.color.b = Clamp01(vertex.color.b);
    // A picture that is given a colour is white itself, and has none to lose.
    const bool ownColors = color.WithAlpha(1) == Colors::WHITE;
    if (ownColors && vertex.mode == FlatVertex::Mode::TEXTURE) vertex.mode = FlatVertex::Mode::GREY_TEXTURE;
}

// A sprite or a glyph brings its own soft outline, and an upright box looks well on whole pixels.
bool HasHardEdges(const UiMesh& mesh, Vec2 size) {
    if (mesh.texture) return mesh.cutsPicture;
    if (std::min(size.x, size.y) < THIN_PIXELS && std::max(size.x, size.y) > LONG_PIXELS) return true;
    // An edge is upright if it hardly changes in x or in y. Each half of an upright box has two
    // such edges and a diagonal, so fewer than two mean a tilted shape.
    const auto isUpright = [&mesh](size_t from, size_t to) {
        const Vec2 edge =
            glm::abs(mesh.vertices[mesh.indices[to]].position - mesh.vertices[mesh.indices[from]].position);
        return std::min(edge.x, edge.y) < UPRIGHT_TOLERANCE;
    };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        if (isUpright(i, i + 1) + isUpright(i + 1, i + 2) + isUpright(i + 2, i) < 2) return true;
    }
    return false;
}

}  // namespace

void CanvasPainter::Begin(OverlayList& target, const Mat4& canvasWorldToScreen) {
    list = &target;
    worldToScreen = canvasWorldToScreen;
    objects.clear();
    openModel.reset();
    pieces.clear();
    indices.clear();
    batches.clear();
}

// Hands out the one mesh that is used again and again, so it must be filled and added before the
// next call.
UiMesh& CanvasPainter::NewMesh(const ScreenMapping& mapping) {
    mesh.Clear();
    mesh.pixelsPerUnit = mapping.PixelsPerUnit();
    return mesh;
}

// Changes the mesh in place, from local units to pixels, so it can be added only once per filling.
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

    // The open model was painted earlier and must be among the pieces before this mesh looks for
    // overlaps.
    PlaceModel();
    const Rect bounds = Intersection({min, max - min}, state.clip);
    const size_t batch = BatchFor(bounds, {.clip = state.clip, .texture = mesh.texture});
    batches[batch].indexCount += mesh.indices.size();
    batches[batch].hasHardEdges |= HasHardEdges(mesh, max - min);
    pieces.push_back({bounds, batch, indices.size(), mesh.indices.size()});
    // Counts from the list's present end, so this must come before the vertices are inserted.
    for (const uint32_t index : mesh.indices) indices.push_back(list->vertices.size() + index);
    list->vertices.insert(list->vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
}

void CanvasPainter::AddObject(const SceneObject& object, const CanvasState& state) {
    // A model is placed by its first object's clip and alpha, so a change of either closes it.
    if (openModel && (objects.back().item.clip != state.clip || objects.back().item.alpha != state.alpha)) PlaceModel();
    OverlayList::Item item{.clip = state.clip, .object = &object, .alpha = state.alpha};
    for (const auto& component : object.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (!drawable || !drawable->IsEnabled()) continue;
        item.hasHardEdges |= drawable->HasHardEdges();
        const Rect bounds = ScreenBounds(*drawable, state.clip, worldToScreen);
        if (!openModel) openModel = Model{bounds, objects.size()};
        openModel->bounds = Union(openModel->bounds, bounds);
    }
    if (openModel) objects.push_back({item});
}

Rect CanvasPainter::ScreenBounds(const Drawable& drawable, const Rect& clip, const Mat4& worldToScreen) {
    const std::optional<BoundingSphere> extent = drawable.Extent();
    if (!extent) return clip;
    // The matrix's first row tells how many pixels one world unit covers. At 100, a radius of 0.5
    // becomes 50 pixels, used for both axes.
    const float radius = extent->radius * glm::length(Vec3(glm::transpose(worldToScreen)[0]));
    return {Vec2(TransformPoint(worldToScreen, extent->center)) - radius, Vec2(2 * radius)};
}

void CanvasPainter::PlaceModel() {
    if (!openModel) return;
    const auto [bounds, firstObject] = *std::exchange(openModel, std::nullopt);
    const size_t batch = BatchFor(bounds, objects[firstObject].item);
    // Has no indices. It only makes later pieces respect the model's bounds.
    pieces.push_back({bounds, batch});
    for (size_t i = firstObject; i < objects.size(); ++i) objects[i].batch = batch;
}

// Say a button's picture is in batch 0 and its label in 1. A second button elsewhere puts its
// picture into 0 as well, and its label, which overlaps only that picture, into 1. If its picture
// overlapped the first label, it would start from 1, find nothing alike and open batch 2.
size_t CanvasPainter::BatchFor(const Rect& bounds, const OverlayList::Item& kind) {
    size_t batch = 0;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        // Within a batch of objects the depth would decide, and not the order.
        const size_t earliest = piece->batch + (batches[piece->batch].object ? 1 : 0);
        if (earliest > batch && Overlap(piece->bounds, bounds)) batch = earliest;
    }
    for (; batch < batches.size(); ++batch) {
        const OverlayList::Item& item = batches[batch];
        // Meshes carry their alpha in the vertices, so here it separates only objects.
        const bool isAlike = !item.object == !kind.object && item.texture == kind.texture && item.alpha == kind.alpha;
        if (isAlike && item.clip == kind.clip) return batch;
    }
    batches.push_back(kind);
    return batches.size() - 1;
}

// With 30 indices in the list and batches of 12 and 6, the batches start at 30 and 42 and the list
// ends at 48.
void CanvasPainter::Finish() {
    PlaceModel();
    size_t end = list->indices.size();
    for (OverlayList::Item& batch : batches) {
        batch.firstIndex = end;
        end += batch.indexCount;
    }
    for (size_t batch = 0; batch < batches.size(); ++batch) {
        // Must copy the batch before the last loop, which moves firstIndex along as it writes.
        if (!batches[batch].object) list->items.push_back(batches[batch]);
        bool hasBegun = false;
        for (const PlacedObject& object : objects) {
            if (object.batch == batch)
                list->items.emplace_back(object.item).continuesRun = std::exchange(hasBegun, true);
        }
    }
    list->indices.resize(end);
    // Pieces come in painting order, so within a batch the later one stays on top.
    for (const Piece& piece : pieces) {
        uint32_t& next = batches[piece.batch].firstIndex;
        std::copy_n(indices.data() + piece.firstIndex, piece.indexCount, list->indices.data() + next);
        next += piece.indexCount;
    }
}

}  // namespace Daub

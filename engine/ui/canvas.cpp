/*
 * Fits root canvases to the screen and walks the objects below them for three purposes: to paint,
 * to find what a pointer hits and to report what is seen where. A root puts itself on a shared
 * list when it wakes, and fitting, hit testing and the survey go through that list. One walk, also
 * shared, hands over each object with its enabled elements, its inherited state and its mapping to
 * pixels. What comes later in the walk lies on top, so the last hit wins.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <limits>

#include "engine/core/display.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"

namespace Daub {
namespace {

// Root canvases in the order in which they woke. An entry may have become empty, so readers check
// it or drop it first.
struct Canvases {
    std::vector<Ref<Canvas>> all;
};

// Visits the shown objects below a canvas in painting order, each with the state that applies to it.
class CanvasWalk {
public:
    using Elements = std::span<const CanvasElement* const>;

    // The clip starts as the whole screen. Matrix and element list are members, so a visitor must
    // not start another run on the same walk.
    template <class Visit>
    void Run(const Canvas& canvas, const Visit& visit) {
        worldToScreen = canvas.WorldToScreen();
        Descend(canvas.Object(), {.clip = {Vec2(0), Vec2(Display::Current().size)}}, visit);
    }

private:
    // The state comes by value, so what an object's elements change reaches its children but not
    // its siblings. A disabled canvas ends the branch before the visitor sees it, while other
    // disabled elements are just left out. The visitor can end the branch too, by returning false.
    template <class Visit>
    void Descend(SceneObject& object, CanvasState state, const Visit& visit) {
        if (!object.IsActive()) return;
        const ScreenMapping mapping(worldToScreen * object.WorldMatrix());
        // Refilled for each object, so the span that the visitor gets holds only until it returns.
        elements.clear();
        for (const auto& component : object.Components()) {
            if (component.get() == object.TryGetRect()) continue;
            const auto* element = dynamic_cast<const CanvasElement*>(component.get());
            if (!element) continue;
            if (element->IsEnabled()) {
                element->Modify(state, mapping);
                elements.push_back(element);
            } else if (dynamic_cast<const Canvas*>(element)) {
                return;
            }
        }
        if (!visit(object, Elements(elements), state, mapping)) return;
        for (const auto& child : object.Children()) Descend(*child, state, visit);
    }

    Mat4 worldToScreen{1};
    std::vector<const CanvasElement*> elements;
};

// Each hit replaces the one before. The walk goes on below an object that the point misses, as a
// child may reach beyond its parent's rectangle.
SceneObject* TopmostHit(const Canvas& canvas, Vec2 point) {
    SceneObject* hit = nullptr;
    RunState<CanvasWalk>().Run(canvas, [&](SceneObject& object, CanvasWalk::Elements elements, const CanvasState& state,
                                           const ScreenMapping& mapping) {
        // A canvas group can turn blocksRaycasts off but not on again, so the whole branch is
        // skipped.
        if (!state.blocksRaycasts || !state.clip.Contains(point)) return false;
        const UiRect* rect = object.TryGetRect();
        if (rect && !mapping.IsCollapsed() && std::ranges::any_of(elements, &CanvasElement::CatchesPointer) &&
            rect->LocalRect().Contains(mapping.ToLocal(point))) {
            hit = &object;
        }
        return true;
    });
    return hit;
}

// Where a picture is at least this opaque, it is seen.
constexpr int SEEN_ALPHA = 32;

// Starts inside out, so that the first point sets both corners. The list must not be empty.
Rect BoundsOf(std::initializer_list<Vec2> points) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

// What is seen of a triangle: where a picture lies on it, only the part of it that is not clear.
Rect SeenOfTriangle(const Texture* texture, const FlatVertex& a, const FlatVertex& b, const FlatVertex& c) {
    const Rect whole = BoundsOf({a.position, b.position, c.position});
    const bool isPicture = a.mode == FlatVertex::Mode::TEXTURE || a.mode == FlatVertex::Mode::GREY_TEXTURE;
    if (!isPicture || !texture || texture->format != Texture::Format::RGBA || texture->pixels.empty()) return whole;
    const Rect uv = BoundsOf({a.uv, b.uv, c.uv});
    const Mat2 uvEdges(b.uv - a.uv, c.uv - a.uv);
    // Coordinates outside 0 to 1 would lead beyond the pixels, and edges without area in the
    // picture would leave the map below without an inverse.
    if (uv.min.x < 0 || uv.min.y < 0 || uv.Max().x > 1 || uv.Max().y > 1 ||
        std::abs(glm::determinant(uvEdges)) < 1e-12F) {
        return whole;
    }
    // Pixels run from the top left, as texture coordinates do.
    const Vec2 size(texture->size);
    // Rounds outwards to take in pixels that are partly covered: in a picture 64 wide, 0.26 to 0.5
    // gives the columns 16 to 31.
    const Vec2i from = glm::clamp(Vec2i(glm::floor(uv.min * size)), Vec2i(0), texture->size);
    const Vec2i to = glm::clamp(Vec2i(glm::ceil(uv.Max() * size)), Vec2i(0), texture->size);
    // The picture lies on the triangle as a linear map from texture coordinates to places.
    const Mat2 toPlace = Mat2(b.position - a.position, c.position - a.position) * glm::inverse(uvEdges);
    // Takes a pixel's corner to its place. Let a have uv (0, 0) and place (0, 0), b (1, 0) and
    // (100, 0), c (0, 1) and (0, 50): corner (5, 2) of a 10 by 10 picture then lands on (50, 10).
    const auto place = [&](int x, int y) { return a.position + toPlace * (Vec2(x, y) / size - a.uv); };
    std::optional<Rect> ink;
    for (int y = from.y; y < to.y; ++y) {
        const auto alpha = [&](int x) { return texture->pixels[(size_t(y) * texture->size.x + x) * 4 + 3]; };
        int first = from.x;
        while (first < to.x && alpha(first) < SEEN_ALPHA) ++first;
        if (first == to.x) continue;
        // The row has a pixel that is seen, so the search from the right stops there at the
        // latest.
        int last = to.x - 1;
        while (alpha(last) < SEEN_ALPHA) --last;
        // The run's four corners, wherever the map turns them.
        const Rect run = BoundsOf({place(first, y), place(last + 1, y), place(first, y + 1), place(last + 1, y + 1)});
        ink = ink ? Union(*ink, run) : run;
    }
    if (!ink) return {};
    // The rows cover the whole uv rectangle, also beyond the triangle's slanted side, so the
    // result is cut back.
    return Intersection(*ink, whole);
}

// In pixels, around what is seen of the graphic's triangles.
std::optional<Rect> SeenOfGraphic(const Graphic& graphic, UiMesh& mesh, const CanvasState& state,
                                  const ScreenMapping& mapping) {
    mesh.Clear();
    mesh.pixelsPerUnit = mapping.PixelsPerUnit();
    mesh.groupAlpha = state.alpha;
    graphic.BuildMesh(mesh);
    for (FlatVertex& vertex : mesh.vertices) vertex.position = mapping.ToScreen(vertex.position);
    std::optional<Rect> seen;
    // Adding to i, and not subtracting from the size, keeps an empty list from wrapping around.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto vertex = [&](size_t corner) -> const FlatVertex& { return mesh.vertices[mesh.indices[i + corner]]; };
        const Rect triangle = SeenOfTriangle(mesh.texture, vertex(0), vertex(1), vertex(2));
        if (triangle.size.x <= 0 || triangle.size.y <= 0) continue;
        seen = seen ? Union(*seen, triangle) : triangle;
    }
    return seen;
}

void SurveyCanvas(const Canvas& canvas, std::vector<PaintedPiece>& pieces) {
    UiMesh mesh;
    const Mat4 worldToScreen = canvas.WorldToScreen();
    const auto add = [&pieces](const SceneObject& object, const Graphic* graphic, const Rect& bounds, float alpha) {
        if (bounds.size.x > 0 && bounds.size.y > 0 && alpha > 0) pieces.push_back({&object, graphic, bounds, alpha});
    };
    RunState<CanvasWalk>().Run(canvas, [&](const SceneObject& object, CanvasWalk::Elements elements,
                                           const CanvasState& state, const ScreenMapping& mapping) {
        if (state.alpha <= 0 || state.clip.size.x <= 0 || state.clip.size.y <= 0) return false;
        // A collapsed mapping drops only the flat elements. The drawables below are measured
        // through the world and still count.
        for (const CanvasElement* element : mapping.IsCollapsed() ? CanvasWalk::Elements() : elements) {
            const auto* graphic = dynamic_cast<const Graphic*>(element);
            const std::optional<Rect> seen = graphic ? SeenOfGraphic(*graphic, mesh, state, mapping) : std::nullopt;
            if (seen) add(object, graphic, Intersection(*seen, state.clip), state.alpha * graphic->color.a);
        }
        for (const auto& component : object.Components()) {
            const auto* drawable = dynamic_cast<const Drawable*>(component.get());
            // Without an extent the bounds would be the whole clip, and the object would seem to
            // cover everything in it.
            if (!drawable || !drawable->IsEnabled() || !drawable->Extent()) continue;
            add(object, nullptr,
                Intersection(CanvasPainter::ScreenBounds(*drawable, state.clip, worldToScreen), state.clip),
                state.alpha);
        }
        return true;
    });
}

// Compares by camera first and by canvas second. A canvas without a camera gets the highest
// number, so {2, 5} lies below {max, 0}.
std::pair<int, int> Depth(const Canvas& canvas) {
    return {canvas.camera ? canvas.camera->order : std::numeric_limits<int>::max(), canvas.order};
}

}  // namespace

// Asks the parent first, so the outermost canvas wins over nearer ones.
Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return above ? above : object.TryGet<Canvas>();
}

// A canvas below another one stops here and stays off the list. The name is looked up only if no
// camera is set, and when nothing is found the canvas has none and lies on top. Fitting at once
// gives the rectangle its size before the next FitAll.
void Canvas::Awake() {
    if (RootOf(Object()) != this) return;
    if (!camera && !cameraName.empty()) {
        const SceneObject* holder = World::Current().FindActive(cameraName);
        camera = holder ? holder->TryGet<Camera>() : nullptr;
    }
    RunState<Canvases>().all.emplace_back(this);
    FitToScreen();
}

void Canvas::FitAll() {
    std::vector<Ref<Canvas>>& canvases = RunState<Canvases>().all;
    // The loop below uses each entry unchecked, so the empty ones must go first.
    std::erase(canvases, Ref<Canvas>());
    for (const Ref<Canvas>& canvas : canvases) canvas->FitToScreen();
}

// On a screen of 1920 by 1080 with 1.5 pixels per unit, the rectangle becomes 1280 by 720, scaled
// by 1.5 around (960, 540).
void Canvas::FitToScreen() {
    SceneObject& self = Object();
    const Vec2 screen(Display::Current().size);
    const CanvasScaler* scaler = self.TryGet<CanvasScaler>();
    const float pixelsPerUnit = scaler ? scaler->PixelsPerUnit(screen) : 1;
    const Vec2 size = screen / pixelsPerUnit;

    Vec3 position(screen * 0.5F, 0);
    Vec3 scale(pixelsPerUnit);
    if (camera) {
        position = camera->Object().Position() + camera->Object().Forward() * planeDistance;
        // The orthographic size is half the height of the view. With a size of 5 and a canvas 720
        // units high, the scale is 10 / 720, so the canvas fills the view from bottom to top.
        scale = Vec3(2 * camera->orthographicSize / size.y);
    }
    // Only on a change, since each of these makes the whole tree compute its matrices anew.
    UiRect& rect = self.TryGetRect() ? self.GetRect() : self.Add<UiRect>();
    const Quat rotation = camera ? camera->Object().Rotation() : NO_ROTATION;
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
    if (self.LocalScale() != scale) self.SetLocalScale(scale);
    if (self.Rotation() != rotation) self.SetRotation(rotation);
    if (self.Position() != position) self.SetPosition(position);
}

Mat4 Canvas::WorldToScreen() const {
    if (!camera) return Mat4(1);
    const Vec2 half = Vec2(Display::Current().size) * 0.5F;
    // Read from the right: into the camera's view, into the range -1 to 1, then into pixels. At a
    // width of 1920, -1 becomes 0, 0 becomes 960 and 1 becomes 1920.
    return ComposeMatrix({half, 0}, NO_ROTATION, {half, 1}) * camera->ProjectionMatrix() * camera->ViewMatrix();
}

bool Canvas::IsShownRoot() const {
    // The root is looked up anew, as the canvas may have been moved below another one since it
    // woke. This climbs the tree, so it comes last.
    return IsActiveAndEnabled() && (!camera || camera->IsActiveAndEnabled()) && RootOf(Object()) == this;
}

SceneObject* Canvas::Raycast(Vec2 screenPoint) {
    SceneObject* hit = nullptr;
    const Canvas* top = nullptr;
    for (const Ref<Canvas>& canvas : RunState<Canvases>().all) {
        // Only a canvas with a hit becomes the top, so one that is missed does not hide those
        // below it. At equal depth the later entry wins, as in Survey.
        if (!canvas || !canvas->IsShownRoot() || (top && Depth(*canvas) < Depth(*top))) continue;
        if (SceneObject* found = TopmostHit(*canvas, screenPoint)) {
            hit = found;
            top = canvas.Get();
        }
    }
    return hit;
}

std::vector<PaintedPiece> Canvas::Survey() {
    std::vector<const Canvas*> shown;
    for (const Ref<Canvas>& canvas : RunState<Canvases>().all) {
        if (canvas && canvas->IsShownRoot()) shown.push_back(canvas.Get());
    }
    // Must be stable: canvases of equal depth keep the order of the list, and Raycast relies on
    // the same order.
    std::ranges::stable_sort(shown, {}, [](const Canvas* canvas) { return Depth(*canvas); });
    std::vector<PaintedPiece> pieces;
    for (const Canvas* canvas : shown) SurveyCanvas(*canvas, pieces);
    return pieces;
}

// Everything between Begin and Finish goes into the painter that all canvases share, so each
// canvas must finish before the next begins.
void Canvas::AppendTo(OverlayList& list) const {
    if (!IsShownRoot()) return;
    CanvasPainter& painter = RunState<CanvasPainter>();
    painter.Begin(list, WorldToScreen());
    RunState<CanvasWalk>().Run(*this, [&painter](const SceneObject& object, CanvasWalk::Elements elements,
                                                 const CanvasState& state, const ScreenMapping& mapping) {
        if (state.alpha <= 0 || state.clip.size.x <= 0 || state.clip.size.y <= 0) return false;
        if (!mapping.IsCollapsed()) {
            for (const CanvasElement* element : elements) element->Paint(painter, state, mapping);
        }
        // Spares most objects the search for a drawable. A rectangle and an image make 2
        // components, which is not more than 1 + 1. A third one, or a disabled element, starts the
        // search.
        const bool hasOthers = object.Components().size() > elements.size() + (object.TryGetRect() ? 1 : 0);
        const Drawable* drawable = hasOthers ? object.TryGet<Drawable>() : nullptr;
        if (drawable && drawable->IsEnabled()) painter.AddObject(object, state);
        return true;
    });
    painter.Finish();
}

}  // namespace Daub

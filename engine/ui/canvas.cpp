#include "engine/ui/canvas.h"

#include <limits>

#include "engine/core/display.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/canvas_scaler.h"

namespace Daub {
namespace {

struct Canvases {
    std::vector<Ref<Canvas>> all;
};

// Visits the shown objects below a canvas in painting order, each with the state that applies to it.
class CanvasWalk {
public:
    using Elements = std::span<const CanvasElement* const>;

    template <class Visit>
    void Run(const Canvas& canvas, const Visit& visit) {
        worldToScreen = canvas.WorldToScreen();
        Descend(canvas.Object(), {.clip = {Vec2(0), Vec2(Display::Current().size)}}, visit);
    }

private:
    template <class Visit>
    void Descend(SceneObject& object, CanvasState state, const Visit& visit) {
        if (!object.IsActive()) return;
        const ScreenMapping mapping(worldToScreen * object.WorldMatrix());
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

SceneObject* TopmostHit(const Canvas& canvas, Vec2 point) {
    SceneObject* hit = nullptr;
    RunState<CanvasWalk>().Run(canvas, [&](SceneObject& object, CanvasWalk::Elements elements, const CanvasState& state,
                                           const ScreenMapping& mapping) {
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

std::pair<int, int> Depth(const Canvas& canvas) {
    return {canvas.camera ? canvas.camera->order : std::numeric_limits<int>::max(), canvas.order};
}

}  // namespace

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return above ? above : object.TryGet<Canvas>();
}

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
    std::erase(canvases, Ref<Canvas>());
    for (const Ref<Canvas>& canvas : canvases) canvas->FitToScreen();
}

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
    return ComposeMatrix({half, 0}, NO_ROTATION, {half, 1}) * camera->ProjectionMatrix() * camera->ViewMatrix();
}

bool Canvas::IsShownRoot() const {
    return IsActiveAndEnabled() && (!camera || camera->IsActiveAndEnabled()) && RootOf(Object()) == this;
}

SceneObject* Canvas::Raycast(Vec2 screenPoint) {
    SceneObject* hit = nullptr;
    const Canvas* top = nullptr;
    for (const Ref<Canvas>& canvas : RunState<Canvases>().all) {
        if (!canvas || !canvas->IsShownRoot() || (top && Depth(*canvas) < Depth(*top))) continue;
        if (SceneObject* found = TopmostHit(*canvas, screenPoint)) {
            hit = found;
            top = canvas.Get();
        }
    }
    return hit;
}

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
        const bool hasOthers = object.Components().size() > elements.size() + (object.TryGetRect() ? 1 : 0);
        const Drawable* drawable = hasOthers ? object.TryGet<Drawable>() : nullptr;
        if (drawable && drawable->IsEnabled()) painter.AddObject(object, state);
        return true;
    });
    painter.Finish();
}

}  // namespace Daub

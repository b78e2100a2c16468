#include "game/scenes/kit/safe_fit.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/common_ui/ad_bar.h"
#include "framework/core/ui/animated_ui_element.h"
#include "framework/core/ui/safe_area_ui_element.h"
#include "game/scenes/kit/theme.h"

namespace Daub {
namespace {

// Halving the range of scales this often finds the largest that fits to well within a canvas unit.
constexpr int SEARCH_STEPS = 12;

bool Fills(const SceneObject& object) {
    const UiRect* rect = object.TryGetRect();
    return rect && rect->AnchorMin() == Vec2(0) && rect->AnchorMax() == Vec2(1) && rect->OffsetMin() == Vec2(0) &&
           rect->OffsetMax() == Vec2(0);
}

// Light behind things and soft shadows may lie over or under anything.
bool IsContent(const SceneObject& object) {
    const std::string& name = object.Name();
    return object.TryGetRect() && object.TryGet<Graphic>() && name != "Rays" && name != "Glow" && name != "Shadow";
}

// Where the object's rectangle lies in `space`, one of its ancestors, when nothing is animated: pop-ins and the like
// own the scale and the turn of the object they are on, and leave it upright at scale 1 once they are done.
Mat4 ToSpaceAtRest(const SceneObject& object, const SceneObject& space) {
    Mat4 toSpace(1);
    for (const SceneObject* each = &object; each && each != &space; each = each->Parent()) {
        const bool animated = each->TryGet<AnimatedUiElement>() != nullptr;
        toSpace = ComposeMatrix(each->LocalPosition(), animated ? NO_ROTATION : each->LocalRotation(),
                                animated ? Vec3(each->LayoutScale()) : each->LocalScale() * each->LayoutScale()) *
                  toSpace;
    }
    return toSpace;
}

Rect AtRest(const SceneObject& object, const SceneObject& space) {
    const Mat4 toSpace = ToSpaceAtRest(object, space);
    const Rect local = object.GetRect().LocalRect();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 point(TransformPoint(toSpace, Vec3(local.min + local.size * corner, 0)));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

// A round button or a counter of the corner rows: placed at a top corner of something as wide as the canvas.
bool IsCornerWidget(const SceneObject& object) {
    const UiRect* rect = object.TryGetRect();
    const SceneObject* parent = object.Parent();
    if (!rect || !parent || !parent->TryGetRect() || rect->AnchorMin() != rect->AnchorMax()) return false;
    const Vec2 anchor = rect->AnchorMin();
    const Canvas* canvas = Canvas::RootOf(object);
    return anchor.y == 1 && (anchor.x == 0 || anchor.x == 1) && canvas &&
           parent->GetRect().Size().x >= canvas->Object().GetRect().Size().x - 1;
}

bool IsSeen(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return false;
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (const auto* group = each->TryGet<CanvasGroup>(); group && group->alpha <= 0) return false;
    }
    return true;
}

bool Meets(float aMin, float aMax, float bMin, float bMax) {
    return aMin < bMax && bMin < aMax;
}

}  // namespace

SafeFit::Fit SafeFit::Solve(const std::vector<Rect>& items, const Room& room) {
    if (items.empty()) return {};
    float top = -std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    for (const Rect& item : items) {
        top = std::max(top, item.Max().y);
        bottom = std::min(bottom, item.min.y);
    }
    // A part that its layout put nearer to a corner widget or the strip than the clearance may stay as near.
    const float bottomClearance = std::min(bottom - room.stripTopWithoutInset, CLEARANCE);
    // Written so that it leaves y exactly as it is at no drop and scale 1.
    const auto place = [top](float y, const Fit& fit) { return y - fit.drop + (1 - fit.scale) * (top - y); };
    // The least drop that clears the corners at that scale.
    const auto leastDrop = [&](float scale) {
        float drop = 0;
        for (const Rect& corner : room.corners) {
            const float cornerBottom = corner.min.y;
            for (const Rect& item : items) {
                if (!Meets(scale * item.min.x, scale * item.Max().x, corner.min.x, corner.Max().x)) continue;
                const float gapWithoutNotch = cornerBottom + room.cornersDrop - item.Max().y;
                const float highest = cornerBottom - std::min(gapWithoutNotch, CLEARANCE);
                drop = std::max(drop, place(item.Max().y, {0, scale}) - highest);
            }
        }
        return drop;
    };
    const auto fits = [&](const Fit& fit) { return place(bottom, fit) >= room.stripTop + bottomClearance; };
    if (const Fit plain{leastDrop(1), 1}; fits(plain)) return plain;
    float low = MIN_SCALE;
    float high = 1;
    if (const Fit smallest{leastDrop(low), low}; !fits(smallest)) return smallest;
    for (int step = 0; step < SEARCH_STEPS; ++step) {
        const float middle = (low + high) / 2;
        (fits({leastDrop(middle), middle}) ? low : high) = middle;
    }
    return {leastDrop(low), low};
}

void SafeFit::LateUpdate() {
    // Worked out as the screen begins to be seen, and so at rest, and only then again when anything that it depends on
    // has changed. The two lists keep their room, so that a frame allocates nothing.
    if (!IsSeen(Object())) return;
    if (!measured) Measure();
    const Display& display = Display::Current();
    situation.assign({static_cast<float>(display.size.x), static_cast<float>(display.size.y), display.safeInsets.top,
                      display.safeInsets.bottom, AdBar::HasBanner() ? 1.0F : 0.0F});
    for (const Ref<SceneObject>& widget : cornerWidgets) {
        situation.push_back(widget && IsSeen(*widget) ? widget->Position().y : -std::numeric_limits<float>::max());
    }
    if (situation == lastSituation) return;
    std::swap(situation, lastSituation);
    Apply(Solve(items, RoomNow()));
}

void SafeFit::Measure() {
    measured = true;
    const Canvas* canvas = Canvas::RootOf(Object());
    if (!canvas) return;
    const SceneObject& space = canvas->Object();
    CollectParts(Object(), space.GetRect().Size());
    for (const Rect& item : items) contentTop = std::max(contentTop, item.Max().y);
    for (const SafeAreaUiElement* element : space.FindAllInChildren<SafeAreaUiElement>(Search::ALL)) {
        SceneObject& holder = element->Object();
        if (IsCornerWidget(holder)) cornerWidgets.emplace_back(holder);
        for (const auto& child : holder.Children()) {
            if (IsCornerWidget(*child)) cornerWidgets.emplace_back(*child);
        }
    }
}

// A child that fills the screen is a backdrop where it is drawn, and otherwise a layer of more content.
void SafeFit::CollectParts(SceneObject& layer, Vec2 screen) {
    for (const auto& child : layer.Children()) {
        if (!child->TryGetRect() || child->TryGet<SafeAreaUiElement>()) continue;
        if (Fills(*child)) {
            if (!child->TryGet<Graphic>()) CollectParts(*child, screen);
            continue;
        }
        parts.push_back({*child, child->GetRect().AnchoredPosition(), Vec2(ToSpaceAtRest(*child, Object())[3])});
        child->ForEach(Search::ALL, [&](const SceneObject& each) {
            if (!IsContent(each)) return;
            // What fills the screen lies behind the rest.
            const Rect rect = AtRest(each, Object());
            if (rect.size.x < screen.x - 1 || rect.size.y < screen.y - 1) items.push_back(rect);
        });
    }
}

SafeFit::Room SafeFit::RoomNow() const {
    Room room;
    const Canvas* canvas = Canvas::RootOf(Object());
    if (!canvas) return room;
    const SceneObject& space = canvas->Object();
    const float height = space.GetRect().Size().y;
    const float scale = SafeAreaUiElement::GetCanvasScale(Object());
    const Margin insets = Display::Current().safeInsets;
    room.cornersDrop = insets.top * scale;
    room.stripTopWithoutInset = -height / 2 + (AdBar::HasBanner() ? Theme::AD_BAR_HEIGHT : 0);
    room.stripTop = room.stripTopWithoutInset + insets.bottom * scale;
    for (const Ref<SceneObject>& widget : cornerWidgets) {
        if (!widget || !IsSeen(*widget)) continue;
        // Its pictures may reach past its rectangle.
        std::optional<Rect> around;
        widget->ForEach(Search::ACTIVE, [&](const SceneObject& each) {
            if (!each.TryGet<Graphic>() || !each.TryGetRect()) return;
            const Rect rect = AtRest(each, space);
            around = around ? Union(*around, rect) : rect;
        });
        if (around && around->size.x > 0 && around->size.y > 0) room.corners.push_back(*around);
    }
    return room;
}

void SafeFit::Apply(const Fit& fit) {
    for (const Part& part : parts) {
        if (!part.object) continue;
        // Scaled about the content's top middle, and moved down.
        const Vec2 shift{-(1 - fit.scale) * part.origin.x, -fit.drop + (1 - fit.scale) * (contentTop - part.origin.y)};
        part.object->GetRect().SetAnchoredPosition(part.anchored + shift);
        part.object->SetLayoutScale(fit.scale);
    }
}

}  // namespace Daub

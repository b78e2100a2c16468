/*
 * Works out a rectangle's place and size from its anchors, pivot and size delta. The setters all
 * end in SetAnchoredPosition, which places the object and passes a change on to its children.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/scene_object.h"

namespace Daub {

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    FollowParent();
}

void UiRect::SetPivot(Vec2 value) {
    pivot = value;
    FollowParent();
}

void UiRect::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    FollowParent();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Corners at 10 and 30 with a pivot of 0.5 give a size delta of 20 and a position of 20.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Vec2 UiRect::AnchoredPosition() const {
    // Adds whatever the object was moved by since it was last placed.
    return anchoredPosition + (Vec2(Object().LocalPosition()) - placedAt);
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    SceneObject& self = Object();
    const UiRect* parentRect = self.Parent() ? self.Parent()->TryGetRect() : nullptr;
    const Rect area = parentRect ? parentRect->LocalRect() : Rect{};
    const Vec2 span = area.size * (anchorMax - anchorMin);

    anchoredPosition = value;
    placedAt = area.min + area.size * anchorMin + span * pivot + value;
    self.SetLocalPosition({placedAt, self.LocalPosition().z});
    size = span + sizeDelta;

    // Children depend on this local rectangle alone, so a mere move ends here.
    if (std::exchange(placedRect, LocalRect()) == LocalRect()) return;
    for (const auto& child : self.Children()) {
        if (UiRect* childRect = child->TryGetRect()) childRect->FollowParent();
    }
}

}  // namespace Daub

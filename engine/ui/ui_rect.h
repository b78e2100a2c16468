// The rectangle of a UI object, placed by anchors in its parent's rectangle. It keeps the object's local x and y, its
// own size and its children's rectangles up to date at every change.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Daub {

class UiRect final : public Component {
public:
    // Fractions of the parent's rectangle, from its bottom left. Setting them keeps the position and the size delta.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    // The fraction of the rectangle at which the object's origin lies.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    // The pivot's offset from the anchors. It follows when the object itself is moved.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    // The size beyond the span between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    // The same placement, as the lower left and upper right corners' offsets from their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return size; }
    // In the object's own space.
    Rect LocalRect() const { return {-size * pivot, size}; }

private:
    friend class SceneObject;

    void FollowParent() { SetAnchoredPosition(AnchoredPosition()); }

    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    Vec2 size{0};
    // What the last placement gave, to notice when the object has been moved since.
    Vec2 placedAt{0};
    Rect placedRect;
};

}  // namespace Daub

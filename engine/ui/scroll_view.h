// A window onto a larger child, which follows a drag, glides on afterwards and springs back from beyond its ends. Give
// the object a RectMask to clip it.
#pragma once

#include <string>

#include "engine/ui/canvas_element.h"
#include "engine/ui/pointer_handlers.h"

namespace Daub {

class ScrollView : public CanvasElement, public PressHandler, public DragHandler, public WheelHandler {
public:
    std::string contentName = "Content";
    // X or Y.
    Axis axis = Axis::Y;

    SceneObject& Content() const { return content && content->Parent() == &Object() ? *content : FindContent(); }
    // How far the view has moved from the content's top or left edge, in canvas units.
    float Offset() const;
    float MaxOffset() const;
    // These two stop any gliding.
    void SetOffset(float offset);
    // (0, 0) shows the content's lower left and (1, 1) its upper right. Lays the content out first.
    void SetNormalizedPosition(Vec2 position);

    bool CatchesPointer() const override { return true; }

protected:
    void OnDisable() override;
    void OnDragEnd(const PointerEvent& /*event*/) override { dragging = false; }
    void OnWheel(float notchesUp) override;
    // Moves the content for one frame in which it is not held.
    virtual void Glide(float seconds);
    void EaseTowards(float offset, float seconds);
    float ViewLength() const { return LocalRect().size[static_cast<int>(axis)]; }
    bool IsDragging() const { return dragging; }

    // Of the offset, in units a second.
    float velocity = 0;

private:
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& /*event*/) override { velocity = 0; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    SceneObject& FindContent() const { return *(content = Object().Child(contentName)); }
    void MoveTo(float offset) const;
    // The pointer's place along the axis, growing in the direction in which the offset does.
    float Along(Vec2 screenPoint) const;

    mutable Ref<SceneObject> content;
    bool dragging = false;
    float grabOffset = 0;
    float lastPointer = 0;
};

}  // namespace Daub

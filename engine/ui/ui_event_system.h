// Turns touches into the presses, clicks and drags of UI objects. It follows one finger at a time.
#pragma once

#include <optional>

#include "engine/input/input_devices.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_handlers.h"

namespace Daub {

class UiEventSystem {
public:
    // How many pixels a finger moves before a press becomes a drag.
    int dragThreshold = 10;

    static UiEventSystem& Current();

    // The topmost object that catches a pointer at that pixel, or null.
    static SceneObject* Raycast(Vec2 screenPoint);
    // The middle of a UI object's rectangle, in pixels.
    static Vec2 ScreenCenterOf(const SceneObject& object);
    static bool IsPointerOverUi();
    static bool IsFingerOverUi(int fingerId);

    // The control that was pressed last, until a press lands elsewhere or it is hidden.
    SceneObject* Selected() const;
    void Select(SceneObject* object) { selected = object; }

    // For the Engine.
    void Update();

private:
    void Press(const Touch& touch);
    void Move();
    void Release(bool mayClick);

    std::optional<int> finger;
    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    Ref<SceneObject> selected;
    bool dragging = false;
};

}  // namespace Daub

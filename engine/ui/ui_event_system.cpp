/*
 * Follows one finger from press to release and sends what it does to the handlers under it. Press
 * picks the targets, Move turns the press into a drag once it has gone far enough, and Release
 * decides on a click and ends both. The targets stay the same until the next press, wherever the
 * finger goes, and are held by references that are checked before each call. The wheel is served
 * separately and needs no finger.
 */
#include "engine/ui/ui_event_system.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace Daub {
namespace {

template <class Handler>
Handler* AsLive(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// Climbs from the hit object to the root. Disabled handlers are passed over, so an object with
// nothing else is skipped in favour of its ancestors.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsLive<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& target, void (Handler::*callback)(Parameter), const Argument& argument) {
    // By index, since a handler may add components or destroy the object.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        // Liveness is tested again for each component, since an earlier handler may have disabled
        // a later one.
        if (Handler* handler = AsLive<Handler>(*target->Components()[i])) {
            Log::Guarded([&] { (handler->*callback)(argument); });
        }
    }
}

}  // namespace

UiEventSystem& UiEventSystem::Current() {
    return RunState<UiEventSystem>();
}

SceneObject* UiEventSystem::Raycast(Vec2 screenPoint) {
    return Canvas::Raycast(screenPoint);
}

Vec2 UiEventSystem::ScreenCenterOf(const SceneObject& object) {
    return ScreenMapping::Of(object).ToScreen(object.TryGetRect() ? object.GetRect().LocalRect().Center() : Vec2(0));
}

bool UiEventSystem::IsPointerOverUi() {
    return Raycast(InputDevices::Current().PointerPosition()) != nullptr;
}

bool UiEventSystem::IsFingerOverUi(int fingerId) {
    return std::ranges::any_of(InputDevices::Current().Touches(), [fingerId](const Touch& touch) {
        return touch.fingerId == fingerId && Raycast(touch.position);
    });
}

SceneObject* UiEventSystem::Selected() const {
    return selected && selected->IsActiveInHierarchy() ? selected.Get() : nullptr;
}

void UiEventSystem::Update() {
    const InputDevices& input = InputDevices::Current();
    // Forgets a hidden control for good; otherwise it would be selected again on being shown.
    if (!Selected()) selected = nullptr;
    if (input.Scroll() != 0) {
        Send(NearestWith<WheelHandler>(Raycast(input.PointerPosition())), &WheelHandler::OnWheel, input.Scroll());
    }
    for (const Touch& touch : input.Touches()) {
        // While a finger is being followed, the touches of others match neither branch.
        if (!finger && touch.phase == TouchPhase::BEGAN) {
            Press(touch);
        } else if (finger == touch.fingerId) {
            event.position = touch.position;
            // Comes before the release, so that movement in the finger's last frame still counts.
            if (touch.IsDown() || touch.deltaPosition != Vec2(0)) Move();
            if (!touch.IsDown()) Release(touch.phase == TouchPhase::ENDED);
        }
    }
}

void UiEventSystem::Press(const Touch& touch) {
    finger = touch.fingerId;
    event = {touch.position, touch.position};
    SceneObject* hit = Raycast(touch.position);
    SceneObject* control = NearestWith<Control>(hit);
    selected = control && control->Get<Control>().IsInteractable() ? control : nullptr;
    // The two may be different objects: on a button inside a scroll view, the button is pressed
    // and the view is dragged.
    pressed = NearestWith<PressHandler>(hit);
    dragged = NearestWith<DragHandler>(hit);
    Send(pressed, &PressHandler::OnPointerDown, event);
}

void UiEventSystem::Move() {
    if (!dragged) return;
    if (!dragging) {
        if (glm::distance(event.position, event.pressPosition) < static_cast<float>(dragThreshold)) return;
        dragging = true;
        // Clearing the target makes Release send it neither a second OnPointerUp nor a click. An
        // object that handles both stays pressed during its drag.
        if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
        Send(dragged, &DragHandler::OnDragBegin, event);
    }
    Send(dragged, &DragHandler::OnDrag, event);
}

void UiEventSystem::Release(bool mayClick) {
    finger.reset();
    // A button that shrinks under the finger must not slip away from a press at its edge.
    const bool stayed = glm::distance(event.position, event.pressPosition) < static_cast<float>(dragThreshold);
    // Decided before any handler runs, since OnPointerUp may move, hide or destroy the object.
    bool isClick = false;
    if (mayClick && pressed) {
        const Vec2 center = ScreenCenterOf(*pressed);
        constexpr float EDGE_ALLOWANCE = 0.15F;
        const auto isOver = [this](Vec2 point) { return NearestWith<PressHandler>(Raycast(point)) == pressed.Get(); };
        // The second try shifts the point 15% of the way to the object's centre: 100 pixels away
        // becomes 85.
        isClick = isOver(event.position) || (stayed && isOver(Lerp(event.position, center, EDGE_ALLOWANCE)));
    }
    Send(pressed, &PressHandler::OnPointerUp, event);
    if (isClick) Send(pressed, &PressHandler::OnPointerClick, event);
    // The flag is cleared before the handlers are called, and OnDragEnd comes after the click.
    if (std::exchange(dragging, false)) Send(dragged, &DragHandler::OnDragEnd, event);
}

}  // namespace Daub
